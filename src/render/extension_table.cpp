/*
 * Turns a path into a dialog index by cutting out the extension and walking a constant rule table,
 * with no allocation and no state kept.
 */
#include "render/extension_table.h"

#include <array>

namespace kenmo {
namespace {

struct ExtensionRule {
  std::string_view extension;  // with the dot, upper case
  int index;
  // When set, the lengths need not agree, so longer extensions that begin with this one match too.
  bool prefix = false;
};

// Tested in order; the first rule that matches wins.
constexpr auto kRules = std::to_array<ExtensionRule>({
    {".OK", 1},   {".AP", 2},   {".BAT", 2},  {".C", 2},    {".H", 2},    {".INI", 2},
    {".DUV", 2},  {".TXT", 2},  {".BMP", 3},  {".DIB", 3},  {".P33", 4},  {".HP", 5, true},
    {".PLT", 5},  {".HGL", 5},  {".DOC", 6},  {".EXE", 7},  {".PD", 8},   {".WMF", 9},
    {".AI", 10},  {".EPS", 10}, {".CH3", 10}, {".SY3", 10}, {".DRW", 10}, {".DXF", 10},
    {".PIC", 10}, {".PCT", 10}, {".RND", 10}, {".WPG", 10}, {".JPG", 11}, {".PCD", 11},
    {".PCX", 12}, {".TGA", 13}, {".TIF", 14}, {".GIF", 15}, {".WRI", 16},
    // Today's picture formats, which the built-in image filter reads.
    {".PNG", 11}, {".JPEG", 11}, {".WEBP", 11},
});

// Folds a to z whatever the locale; other bytes pass unchanged.
char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Only `text` is folded, so `upperPrefix` must already be upper case: a lower-case letter in the
// table would never match.
bool startsWithIgnoringCase(std::string_view text, std::string_view upperPrefix) {
  if (text.size() < upperPrefix.size()) return false;
  for (std::size_t i = 0; i < upperPrefix.size(); ++i) {
    if (upper(text[i]) != upperPrefix[i]) return false;
  }
  return true;
}

}  // namespace

int typeIndexFromExtension(std::string_view path) {
  std::size_t slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return 0;
  std::string_view extension = name.substr(dot);
  for (const ExtensionRule& rule : kRules) {
    // Without the length test ".C" would claim ".CH3" and return 2, as it stands before that
    // entry, whose index is 10.
    bool sameLength = extension.size() == rule.extension.size();
    if ((rule.prefix || sameLength) && startsWithIgnoringCase(extension, rule.extension)) {
      return rule.index;
    }
  }
  return 0;
}

}  // namespace kenmo
