#include "setup/file_copy.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "setup/lz_file.h"

namespace kenmo::setup {
namespace {

bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    ssize_t put = ::write(fd, data, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    data += put;
    size -= static_cast<std::size_t>(put);
  }
  return true;
}

// Moves the expanded data in blocks until the expanded size is reached or a block comes back
// short; true only when every byte the source promised was written.
bool moveData(LzFile& in, int out) {
  std::vector<std::uint8_t> block(kCopyBlockSize);
  std::uint64_t left = in.expandedSize();
  while (left > 0) {
    std::size_t want = left < kCopyBlockSize ? static_cast<std::size_t>(left) : kCopyBlockSize;
    std::size_t got = in.read(std::span(block).first(want));
    if (!writeAll(out, block.data(), got)) return false;
    left -= got;
    if (got < want) return false;
  }
  return true;
}

}  // namespace

bool copyExpanded(const std::string& source, const std::string& target, mode_t ownerBits) {
  LzFile in;
  if (!in.open(source)) return false;
  const mode_t mode = ((in.status().st_mode | S_IRUSR | ownerBits) & S_IRWXU);

  if (::unlink(target.c_str()) != 0 && errno != ENOENT) return false;
  int out = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (out < 0) return false;

  bool ok = moveData(in, out);
  const struct timespec times[2] = {{0, UTIME_OMIT}, in.status().st_mtim};
  ok = ok && ::futimens(out, times) == 0;
  ok = ::close(out) == 0 && ok;
  if (!ok) ::unlink(target.c_str());
  return ok;
}

}  // namespace kenmo::setup
