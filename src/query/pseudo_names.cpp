/*
 * Maps between a typed name, a pseudo name's kind and its list-box index by searching one small
 * table; text or a kind that is not in it yields None, empty text or 0.
 */
#include "query/pseudo_names.h"

#include <array>

namespace kenmo {
namespace {

struct PseudoNameInfo {
  PseudoName kind;
  std::string_view prefix;
  std::string_view text;
  std::int32_t index;
};

// Prefixes must be in lower case, since the comparison lowers the typed text and not the prefix:
// "_FORE" and "_forest" both give Foreground. Each index must stay the negated kind number,
// because the filter's step label converts it back that way.
constexpr std::array<PseudoNameInfo, 3> kPseudoNames{{
    {PseudoName::Foreground, "_fore", "_foreground", -1},
    {PseudoName::Background, "_back", "_background", -2},
    {PseudoName::Description, "_desc", "_description", -3},
}};

char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (lower(text[i]) != prefix[i]) return false;
  return true;
}

}  // namespace

PseudoName pseudoNameKind(std::string_view text) {
  for (const PseudoNameInfo& p : kPseudoNames)
    if (startsWithIgnoringCase(text, p.prefix)) return p.kind;
  return PseudoName::None;
}

std::string_view pseudoNameText(PseudoName kind) {
  for (const PseudoNameInfo& p : kPseudoNames)
    if (p.kind == kind) return p.text;
  return {};
}

std::int32_t pseudoNameIndex(PseudoName kind) {
  for (const PseudoNameInfo& p : kPseudoNames)
    if (p.kind == kind) return p.index;
  return 0;
}

}  // namespace kenmo
