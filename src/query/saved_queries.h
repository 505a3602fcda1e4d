// Queries kept by name in section "Saved Queries" of KENMO.INI: the text in double quotes, with
// \" \\ and \n escapes, so that any query text comes back as it was saved.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "platform/profile_file.h"

namespace kenmo {

inline constexpr std::string_view kSavedQueriesSection = "Saved Queries";
// A stored value longer than this would be cut when it is read back.
inline constexpr std::size_t kMaxSavedQueryForm = 900;

// The stored form of `text` and back; nothing for a form that is not one.
std::string savedQueryForm(std::string_view text);
std::optional<std::string> savedQueryText(std::string_view form);

// Saves `text` under `name`; false, with a message saying why, for an empty name or a text whose
// stored form is too long, or when the file cannot be written.
bool saveQuery(ProfileFile& ini, std::string_view name, std::string_view text, Host& host);
// The query saved under `name` (names compare without regard to case).
std::optional<std::string> savedQuery(const ProfileFile& ini, std::string_view name);
// The names saved, in file order.
std::vector<std::string> savedQueryNames(const ProfileFile& ini);

}  // namespace kenmo
