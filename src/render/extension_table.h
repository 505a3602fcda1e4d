// The extension table: which file-type dialog entry a file name suggests.
#pragma once

#include <string_view>

namespace kenmo {

// The dialog index 0..16 for `path`'s extension: the text from the last '.' of the file's own
// name (directories do not count) to its end, compared without regard to case. ".HP" is a prefix
// rule (.HPG, .HPGL, .HP2 ...); every other rule is whole-extension equality. No dot, or an
// unlisted extension, gives 0.
int typeIndexFromExtension(std::string_view path);

}  // namespace kenmo
