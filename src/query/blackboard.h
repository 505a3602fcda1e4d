// The blackboard: an ordered list of pairs (each at most once) that queries read through "?",
// and its copy in section "Blackboard Pairs" of KENMO.INI that outlives the dataset.
//
// The section has one key per name; its value lists that name's blackboard values in blackboard
// order, each in double quotes, separated by commas: Material="steel","brass".
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile_file.h"
#include "query/query_context.h"

namespace kenmo {

inline constexpr std::string_view kBlackboardSection = "Blackboard Pairs";

bool isOnBlackboard(const Dataset& ds, std::int32_t pair);

// Appends `pair` to the end of the blackboard unless it is on it already; false when it was, or
// when no list cell could be had.
bool appendToBlackboard(Dataset& ds, std::int32_t pair);

// Replaces the blackboard by `pairs`, in that order (the Blackboard dialog's OK).
void setBlackboard(Dataset& ds, std::span<const std::int32_t> pairs);

// The Blackboard dialog's entry of a pair: the name cut to 20 characters, " : ", the value cut to
// 80, padded to 110 characters, then the pair's index in lower-case hexadecimal.
std::string blackboardEntry(const Dataset& ds, std::int32_t pair);
std::vector<std::string> blackboardEntries(const Dataset& ds);

// What "Add to Pairs" of the Blackboard dialog did with a name and value that passed the
// dialog's character check.
struct BlackboardAddition {
  std::int32_t pair = 0;  // 0: nothing added (the memory message shown)
  bool newName = false;   // the name was made: add it to the names box
  bool newPair = false;   // the pair was made as a spare pair: add the value to the values box
  bool listed = false;    // the pairs list has the pair already: add no entry
  std::string entry;      // the pair's entry for the pairs list
};

// Finds the name exactly or makes it, finds or makes the value and the pair (each made
// interactively, marking the dataset modified). `listedEntries` are the pairs list's entries.
BlackboardAddition addBlackboardPair(QueryContext& ctx, std::string_view name,
                                     std::string_view value,
                                     std::span<const std::string> listedEntries);

// Rewrites the section from the blackboard, after asking whether to keep it (never, when
// "BlackboardSavePrompt" is 0: then the section is only deleted). A name whose values reach 900
// characters leaves the further values out (message 105).
void saveBlackboardToIni(QueryContext& ctx, ProfileFile& ini);

// Adds the section's pairs to the end of the blackboard, creating names, values and spare pairs
// as needed; pairs on the blackboard already are skipped. Messages 104/105 (lists cut to 900
// characters), 94 (characters replaced), 44 (a field of 899 characters) and the store's memory
// messages; a name that cannot be made stops the loading, a value or pair the key's list.
void loadBlackboardFromIni(QueryContext& ctx, const ProfileFile& ini);

// The fields of one INI value list: a field starting with a double quote runs to the next one
// (commas included), any other to the next comma; blanks and a quote left at either end are
// removed, empty fields dropped. `tooLong` marks a field of 899 characters (message 44).
struct BlackboardField {
  std::string text;
  bool tooLong = false;
};
std::vector<BlackboardField> splitBlackboardValues(std::string_view list);

}  // namespace kenmo
