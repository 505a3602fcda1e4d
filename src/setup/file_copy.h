// Copying one file from the distribution folder into the temporary directory.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

namespace kenmo::setup {

inline constexpr std::size_t kCopyBlockSize = 32000;

// Copies `source` to `target`, expanding SZDD data, in blocks of kCopyBlockSize bytes up to the
// source's expanded size, and gives the target the source's modification time. The target is
// created afresh: an existing file or link of that name is removed first, so the copy can never
// land in a file someone else placed there. Its mode is the source's permission bits for the
// owner only, with read permission and `ownerBits` added (less the umask): what the
// distribution lets others read is never opened to them in the temporary directory. A source
// that is a link is not opened. False when the source cannot be opened or anything fails later;
// a partly written target is then removed, so a damaged or short source never leaves a
// truncated copy behind.
bool copyExpanded(const std::string& source, const std::string& target, mode_t ownerBits = 0);

}  // namespace kenmo::setup
