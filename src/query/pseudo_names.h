// The pseudo names "_foreground", "_background" and "_description": attribute names that stand
// for fields of the object record when no stored name of that text exists.
#pragma once

#include <cstdint>
#include <string_view>

namespace kenmo {

// The kind numbers the store's objectsWhere takes.
enum class PseudoName : int { None = 0, Foreground = 1, Background = 2, Description = 3 };

// By the first five characters, ignoring case: "_fore", "_back", "_desc".
PseudoName pseudoNameKind(std::string_view text);

// The text of each pseudo name and the index its list-box entry carries (-1, -2, -3).
std::string_view pseudoNameText(PseudoName kind);
std::int32_t pseudoNameIndex(PseudoName kind);

}  // namespace kenmo
