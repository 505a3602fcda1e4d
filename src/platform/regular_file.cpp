#include "platform/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kenmo {

namespace {

constexpr int kNamedFileNotFound = 2;  // "The named file cannot be found."

}  // namespace

OpenFile openRegularFile(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    errno = EINVAL;
    return nullptr;
  }
  // Reads of a regular file never block; the flag only mattered for the open.
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) ::close(fd);
  return OpenFile(f);
}

bool isIrregularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
}

bool refuseIrregularFile(Host& host, const std::string& path) {
  if (!isIrregularFile(path)) return false;
  host.reportFileMessage(kNamedFileNotFound, path);
  return true;
}

}  // namespace kenmo
