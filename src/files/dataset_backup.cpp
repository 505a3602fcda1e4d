/*
 * Derives a backup name from a path by string work alone, without touching the disk.
 */
#include "files/dataset_backup.h"

#include "platform/ascii_case.h"

namespace kenmo {

std::string backupPathFor(std::string_view path) {
  constexpr std::string_view kDuv = ".duv";
  const std::size_t nameStart = path.find_last_of("/\\") + 1;  // 0 without a directory
  const std::string_view name = path.substr(nameStart);
  // Strictly longer, so a file named just ".duv" becomes ".duv.bak", not ".bak".
  if (name.size() > kDuv.size() &&
      equalsIgnoringAsciiCase(name.substr(name.size() - kDuv.size()), kDuv)) {
    return std::string(path.substr(0, path.size() - kDuv.size())) + ".bak";
  }
  return std::string(path) + ".bak";
}

}  // namespace kenmo
