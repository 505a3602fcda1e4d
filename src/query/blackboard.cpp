#include "query/blackboard.h"

#include <map>

#include "query/list_entry.h"
#include "shell/message_table.h"
#include "store/attributes.h"
#include "store/collation.h"
#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/pairs.h"
#include "store/records.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

constexpr std::size_t kIniListLimit = 900;  // key list and each value list
constexpr std::size_t kLongField = 899;
constexpr std::size_t kEntryNameWidth = 20;
constexpr std::size_t kEntryValueWidth = 80;
constexpr std::size_t kEntryWidth = 110;
constexpr int kMessageStringTruncated = 44;
constexpr int kMessageTooManyNames = 104;
constexpr int kMessageTooManyValues = 105;
constexpr std::string_view kRetainQuestion =
    "Do you want to retain the current blackboard contents ?";

std::string_view trimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

bool isOnBlackboard(const Dataset& ds, std::int32_t pair) {
  return findItem(ds, ds.blackboard, pair) != 0;
}

bool appendToBlackboard(Dataset& ds, std::int32_t pair) {
  if (isOnBlackboard(ds, pair)) return false;
  std::int32_t cell = newListNode(ds, pair);
  if (cell == 0) return false;
  ds.blackboard = listAppend(ds, cell, ds.blackboard);
  return true;
}

void setBlackboard(Dataset& ds, std::span<const std::int32_t> pairs) {
  freeList(ds, ds.blackboard);
  for (std::int32_t pair : pairs) appendToBlackboard(ds, pair);
}

std::string blackboardEntry(const Dataset& ds, std::int32_t pair) {
  std::string text(attText(ds, ds.pairs[pair].name).substr(0, kEntryNameWidth));
  text += " : ";
  text += attText(ds, ds.pairs[pair].value).substr(0, kEntryValueWidth);
  text.resize(kEntryWidth, ' ');
  // Same hexadecimal tail as the 72-character entries, after a wider text.
  return text + listEntry("", pair).substr(kEntryTextWidth);
}

std::vector<std::string> blackboardEntries(const Dataset& ds) {
  std::vector<std::string> entries;
  forEachCell(ds, ds.blackboard, [&](std::int32_t cell) {
    entries.push_back(blackboardEntry(ds, ds.lists[cell].item));
  });
  return entries;
}

BlackboardAddition addBlackboardPair(QueryContext& ctx, std::string_view name,
                                     std::string_view value,
                                     std::span<const std::string> listedEntries) {
  Dataset& ds = ctx.dataset;
  BlackboardAddition added;
  std::int32_t nameAtt = treeFindKey(ds, kNamesTree, name, 0);
  if (nameAtt == 0) {
    nameAtt = findOrCreateName(ds, name, false, true);
    added.newName = nameAtt != 0;
  }
  std::int32_t valueAtt = nameAtt == 0 ? 0 : findOrCreateValue(ds, value, true, true);
  std::int32_t pair = valueAtt == 0 ? 0 : findPair(ds, nameAtt, valueAtt);
  if (valueAtt != 0 && pair == 0) {
    pair = createPair(ds, nameAtt, valueAtt, 0, true);
    added.newPair = pair != 0;
    if (pair != 0) ds.modified = 1;
  }
  if (pair == 0) return added;  // the store has reported the memory message
  added.pair = pair;
  added.entry = blackboardEntry(ds, pair);
  // The pairs list compares entry texts (without the index) ignoring case.
  std::string_view text = std::string_view(added.entry).substr(0, kEntryWidth);
  for (const std::string& e : listedEntries) {
    if (!added.newPair && e.size() >= kEntryWidth &&
        collateEqualIgnoringCase(std::string_view(e).substr(0, kEntryWidth), text))
      added.listed = true;
  }
  return added;
}

void saveBlackboardToIni(QueryContext& ctx, ProfileFile& ini) {
  Dataset& ds = ctx.dataset;
  ini.deleteSection(kBlackboardSection);
  if (ds.blackboard == 0 || !ctx.options.blackboardSavePrompt) return;
  if (ctx.host().ask(BoxKind::Question, kPromptTitle, kRetainQuestion) != Answer::Yes) return;
  // What has been written for each name so far in this save.
  std::map<std::int32_t, std::string> lines;
  forEachCell(ds, ds.blackboard, [&](std::int32_t cell) {
    const Pair& pair = ds.pairs[ds.lists[cell].item];
    std::string& line = lines[pair.name];
    std::string quoted = "\"" + std::string(attText(ds, pair.value)) + "\"";
    if (line.size() + quoted.size() >= kIniListLimit) {
      ctx.host().reportMessage(kMessageTooManyValues);
      return;
    }
    std::string longer = line + quoted;
    // The profile reader drops one matching pair of quotes around a value, which would leave a
    // single value with a comma (or a comma in the first or last value) split in two; one more
    // pair around the list makes it read back exactly as written.
    if (!ini.writeString(kBlackboardSection, attText(ds, pair.name), "\"" + longer + "\"")) return;
    line = longer + ",";
  });
}

std::vector<BlackboardField> splitBlackboardValues(std::string_view list) {
  std::vector<BlackboardField> fields;
  std::size_t i = 0;
  while (i < list.size()) {
    while (i < list.size() && (list[i] == ' ' || list[i] == '\t')) ++i;
    std::size_t end;
    if (i < list.size() && list[i] == '"') {
      std::size_t close = list.find('"', i + 1);
      end = close == std::string_view::npos ? list.size() : close + 1;
    } else {
      end = std::min(list.find(',', i), list.size());
    }
    std::string_view raw = list.substr(i, end - i);
    std::string_view field = trimBlanks(raw);
    if (field.starts_with('"')) field.remove_prefix(1);
    if (field.ends_with('"')) field.remove_suffix(1);
    if (!field.empty()) fields.push_back({std::string(field), raw.size() >= kLongField});
    // Whatever stands between a closing quote and the next comma is not part of any field.
    std::size_t comma = list.find(',', end);
    i = comma == std::string_view::npos ? list.size() : comma + 1;
  }
  return fields;
}

void loadBlackboardFromIni(QueryContext& ctx, const ProfileFile& ini) {
  Dataset& ds = ctx.dataset;
  Host& host = ctx.host();
  ProfileFile::KeyList keys = ini.readKeys(kBlackboardSection, kIniListLimit);
  if (keys.truncated) host.reportMessage(kMessageTooManyNames);
  for (const std::string& key : keys.keys) {
    // Read one character more than fits, to see whether the list was cut.
    std::string list = ini.readString(kBlackboardSection, key, "", kIniListLimit + 1);
    if (list.size() >= kIniListLimit) {
      list.resize(kIniListLimit - 1);
      host.reportMessage(kMessageTooManyValues);
    }
    // A name, value or pair that cannot be made has had its memory message from the store.
    std::int32_t name = findOrCreateName(ds, key, true, false);
    if (name == 0) return;
    for (BlackboardField& field : splitBlackboardValues(list)) {
      if (field.tooLong) host.reportMessage(kMessageStringTruncated);
      std::int32_t value = findOrCreateValue(ds, field.text, true, false);
      std::int32_t pair = value == 0 ? 0 : findPair(ds, name, value);
      if (value != 0 && pair == 0) pair = createPair(ds, name, value, 0, true);
      if (pair == 0) break;
      appendToBlackboard(ds, pair);
    }
  }
}

}  // namespace kenmo
