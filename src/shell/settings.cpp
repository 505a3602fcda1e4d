/*
 * Describes the program's INI keys in one constant table and reads typed values through it. The
 * integer and string readers look a key up for its default or length limit, then ask the
 * ProfileFile for the value. readSettingText chooses between them by the key's type, and
 * readOptions fills the options record through the integer reader. The file is only read here,
 * never changed.
 */
#include "shell/settings.h"

#include <array>

#include "platform/ascii_case.h"

namespace kenmo {
namespace {

// An integer row has length limit 0, so reading it with readStringSetting would pass a buffer size
// of 1.
constexpr SettingKey integer(std::string_view section, std::string_view key, int fallback) {
  return {section, key, false, fallback, "", 0};
}
constexpr SettingKey text(std::string_view section, std::string_view key, int maxLength) {
  return {section, key, true, 0, "", maxLength};
}

constexpr std::string_view O = kOptionsSection;
constexpr std::string_view T = kToolbarSection;
constexpr std::string_view R = kRecentFilesSection;

// The first eleven defaults repeat the initialisers in Options, so change both together.
constexpr std::array kKeys = std::to_array<SettingKey>({
    integer(O, "Case", 1),
    integer(O, "Trace", 0),
    integer(O, "ShowBackground", 1),
    integer(O, "ShowForeground", 1),
    integer(O, "ShowSecondaries", 1),
    integer(O, "ConfirmMultiple", 1),
    integer(O, "DefaultFont", 528),
    integer(O, "DefaultLayout", 37),
    integer(O, "DefaultAColors", 259),
    integer(O, "DefaultWidth", 510),
    integer(O, "DefaultHeight", 455),
    integer(O, "ConfigSavePrompt", 1),
    integer(O, "BlackboardSavePrompt", 1),
    integer(O, "TruncateEntriesWarning", 1),
    integer(O, "TruncateValuesWarning", 1),
    integer(O, "StackWarning", 1),
    integer(O, "UseISVBFilters", 0),
    integer(O, "Undocumented", 0),
    integer(O, "MaxBits", 24),
    text(O, "Dither", 31),
    // Not one of the old program's keys: the most pixels a raster background may have
    // (16384 x 16384); larger images are refused before they are decoded.
    integer(O, "MaxImagePixels", 268435456),
    text(T, "Close", 127),
    integer(T, "Search", 0),
    integer(T, "Details", 1),
    integer(T, "Snapshot", 1),
    integer(T, "Plus&Minus", 1),
    integer(T, "Backtrack", 1),
    integer(T, "Launch", 0),
    integer(T, "Status", 1),
    text(T, "MenuObject", 255),
    text(R, "File1", 255),
    text(R, "File2", 255),
    text(R, "File3", 255),
    text(R, "File4", 255),
});

std::int16_t option(const ProfileFile& ini, std::string_view key) {
  // The record holds 16-bit fields, so larger values wrap: 40000 would be stored as -25536.
  return static_cast<std::int16_t>(readIntSetting(ini, kOptionsSection, key));
}

}  // namespace

std::span<const SettingKey> settingKeys() { return kKeys; }

// Section and key must both match. The result points into the constant table, so it never dangles
// and must not be freed.
const SettingKey* findSettingKey(std::string_view section, std::string_view key) {
  for (const SettingKey& k : kKeys) {
    if (equalsIgnoringAsciiCase(k.section, section) && equalsIgnoringAsciiCase(k.key, key)) return &k;
  }
  return nullptr;
}

int readIntSetting(const ProfileFile& ini, std::string_view section, std::string_view key) {
  const SettingKey* k = findSettingKey(section, key);
  // A key without a table row is still read, with 0 as its default.
  return ini.readInt(section, key, k ? k->intDefault : 0);
}

std::string readStringSetting(const ProfileFile& ini, std::string_view section,
                              std::string_view key) {
  const SettingKey* k = findSettingKey(section, key);
  // The size includes one place beyond the limit: 128 for "Close", whose limit is 127. A key
  // without a row gets 256, the same as a limit of 255.
  std::size_t buffer = k ? static_cast<std::size_t>(k->maxLength) + 1 : 256;
  return ini.readString(section, key, k ? k->stringDefault : "", buffer);
}

// Only the type is taken from the row passed in. The readers look the key up again by name, so a
// row that is not in the table does not get its own default.
std::string readSettingText(const ProfileFile& ini, const SettingKey& key) {
  if (key.isString) return readStringSetting(ini, key.section, key.key);
  return std::to_string(readIntSetting(ini, key.section, key.key));
}

// Each field is assigned here, so a new one needs a line here and a row in kKeys; without the row
// its default would be 0.
Options readOptions(const ProfileFile& ini) {
  Options o;
  o.caseSensitive = option(ini, "Case");
  o.trace = option(ini, "Trace");
  o.showBackground = option(ini, "ShowBackground");
  o.showForeground = option(ini, "ShowForeground");
  o.showSecondaries = option(ini, "ShowSecondaries");
  o.confirmMultiple = option(ini, "ConfirmMultiple");
  o.defaultFont = option(ini, "DefaultFont");
  o.defaultLayout = option(ini, "DefaultLayout");
  o.defaultAColors = option(ini, "DefaultAColors");
  o.defaultWidth = option(ini, "DefaultWidth");
  o.defaultHeight = option(ini, "DefaultHeight");
  return o;
}

}  // namespace kenmo
