// Every key the program reads from or writes to KENMO.INI, with its type, default and length
// limit, and the options record read from them.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/profile_file.h"
#include "shell/options.h"

namespace kenmo {

inline constexpr std::string_view kOptionsSection = "Options";
inline constexpr std::string_view kToolbarSection = "Toolbar";
inline constexpr std::string_view kRecentFilesSection = "Recent Files";

struct SettingKey {
  std::string_view section;
  std::string_view key;
  bool isString;
  int intDefault;                  // integer keys
  std::string_view stringDefault;  // string keys
  int maxLength;                   // string keys: characters kept (the buffer holds one more)
};

// All keys of "Options", "Toolbar" and "Recent Files", in that order and in table order.
std::span<const SettingKey> settingKeys();
// The table entry for a key (case-insensitive), or nullptr.
const SettingKey* findSettingKey(std::string_view section, std::string_view key);

// A key's value from the file with its default; string keys are cut to their length limit.
int readIntSetting(const ProfileFile& ini, std::string_view section, std::string_view key);
std::string readStringSetting(const ProfileFile& ini, std::string_view section,
                              std::string_view key);
// The effective value of any key of the table as text (integers in decimal).
std::string readSettingText(const ProfileFile& ini, const SettingKey& key);

// The options record as read at start-up (each key with its default).
Options readOptions(const ProfileFile& ini);

}  // namespace kenmo
