#include "setup/lz_file.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace kenmo::setup {
namespace {

// read() that retries interruptions; -1 on error.
ssize_t readSome(int fd, std::uint8_t* data, std::size_t size) {
  ssize_t got;
  do {
    got = ::read(fd, data, size);
  } while (got < 0 && errno == EINTR);
  return got;
}

// Reads until `out` is full or the file ends; the count, or -1 on error.
ssize_t readFull(int fd, std::span<std::uint8_t> out) {
  std::size_t total = 0;
  while (total < out.size()) {
    ssize_t got = readSome(fd, out.data() + total, out.size() - total);
    if (got < 0) return -1;
    if (got == 0) break;
    total += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(total);
}

}  // namespace

LzFile::~LzFile() {
  if (fd_ >= 0) ::close(fd_);
}

bool LzFile::open(const std::string& path) {
  // Callers hand over paths with every link resolved; a link here was put in their place since.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd_ < 0) return false;
  if (fstat(fd_, &status_) != 0 || !S_ISREG(status_.st_mode)) return false;

  std::array<std::uint8_t, kSzddHeaderSize> start{};
  ssize_t got = readFull(fd_, start);
  if (got < 0) return false;
  switch (readSzddHeader(std::span(start).first(static_cast<std::size_t>(got)), header_)) {
    case SzddKind::kDamaged:
      return false;
    case SzddKind::kCompressed:
      compressed_ = true;
      expandedSize_ = header_.expandedSize;
      return true;
    case SzddKind::kPlain:
      header_ = {};
      expandedSize_ = static_cast<std::uint64_t>(status_.st_size);
      // The bytes taken for the signature test are the start of the data.
      std::copy(start.begin(), start.begin() + got, buffer_.begin());
      pending_ = std::span(buffer_).first(static_cast<std::size_t>(got));
      return true;
  }
  return false;
}

bool LzFile::fill() {
  if (atEnd_ || failed_) return false;
  ssize_t got = readSome(fd_, buffer_.data(), buffer_.size());
  if (got < 0) failed_ = true;
  if (got <= 0) {
    atEnd_ = true;
    return false;
  }
  pending_ = std::span(buffer_).first(static_cast<std::size_t>(got));
  return true;
}

std::size_t LzFile::read(std::span<std::uint8_t> out) {
  std::size_t total = 0;
  while (total < out.size()) {
    // The decoder may still owe bytes of a reference when no input is left, so it is asked
    // first; it returns short only once the pending input is used up.
    std::span<std::uint8_t> rest = out.subspan(total);
    if (compressed_) {
      total += decoder_.expand(pending_, rest);
    } else {
      std::size_t n = std::min(rest.size(), pending_.size());
      std::copy(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n), rest.begin());
      pending_ = pending_.subspan(n);
      total += n;
    }
    if (total < out.size() && !fill()) break;
  }
  return total;
}

}  // namespace kenmo::setup
