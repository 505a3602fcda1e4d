/*
 * Carries a literal's type inside its text and reads it back: the integer 12 becomes a quote, the
 * digit 1 and then 12, and untaggedText cuts those first two characters off again.
 */
#include "query/query_selections.h"

namespace kenmo {

std::string tagValue(ValueTag tag, std::string_view text) {
  std::string tagged;
  if (tag != ValueTag::None) {
    tagged += '"';
    // The enumerator's value is the digit character itself, so the cases in valueTag must match
    // it.
    tagged += static_cast<char>(tag);
  }
  tagged += text;
  return tagged;
}

ValueTag valueTag(std::string_view value) {
  if (value.size() < 2 || value[0] != '"') return ValueTag::None;
  switch (value[1]) {
    case '1':
      return ValueTag::Integer;
    case '2':
      return ValueTag::Date;
    case '3':
      return ValueTag::Real;
    default:
      return ValueTag::None;
  }
}

std::string_view untaggedText(std::string_view value) {
  return valueTag(value) == ValueTag::None ? value : value.substr(2);
}

}  // namespace kenmo
