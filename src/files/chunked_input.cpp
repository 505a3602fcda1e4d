/*
 * Hands out a source front to back, either a buffer already in memory or a file seen through a
 * window that fread refills. take() serves bounded pieces and folds them into a running CRC-32C,
 * while takeRest() ends the sequence with one block that the checksum does not cover. Both measure
 * against the size given at construction, and a failure sticks, so later calls return nothing.
 */
#include "files/chunked_input.h"

#include <algorithm>
#include <new>

#include "platform/crc32c.h"

namespace kenmo {

ChunkedInput::ChunkedInput(std::span<const std::uint8_t> bytes)
    : memory_(bytes), size_(bytes.size()) {}

ChunkedInput::ChunkedInput(std::FILE* file, std::uint64_t size)
    : file_(file), window_(2 * kWindow), size_(size) {}

std::span<const std::uint8_t> ChunkedInput::fail() {
  failed_ = true;
  return {};
}

std::span<const std::uint8_t> ChunkedInput::take(std::size_t n) {
  // taken_ never exceeds size_, so the subtraction cannot wrap.
  if (failed_ || n > kWindow || n > size_ - taken_) return fail();
  if (!file_) {
    auto piece = memory_.subspan(static_cast<std::size_t>(taken_), n);
    taken_ += n;
    crc_ = crc32c(crc_, piece);
    return piece;
  }
  if (windowEnd_ - windowStart_ < n) {
    // Keep the unread tail, then fill the window as far as the file's size allows.
    std::size_t kept = windowEnd_ - windowStart_;
    std::copy(window_.begin() + windowStart_, window_.begin() + windowEnd_, window_.begin());
    windowStart_ = 0;
    windowEnd_ = kept;
    // The kept bytes have left the file but are not yet counted in taken_. With 200000 bytes,
    // 120000 taken and 11072 kept, the window has room for 120000 but only 68928 are still to be
    // read.
    std::uint64_t wanted = std::min<std::uint64_t>(window_.size() - kept, size_ - taken_ - kept);
    std::span<std::uint8_t> free = std::span(window_).subspan(kept);
    std::size_t got = std::fread(free.data(), 1, static_cast<std::size_t>(wanted), file_);
    windowEnd_ += got;
    if (windowEnd_ < n) return fail();  // the file shrank or cannot be read
  }
  auto piece = std::span<const std::uint8_t>(window_).subspan(windowStart_, n);
  windowStart_ += n;
  taken_ += n;
  crc_ = crc32c(crc_, piece);
  return piece;
}

std::span<const std::uint8_t> ChunkedInput::takeRest() {
  if (failed_) return {};
  const std::uint64_t n = size_ - taken_;
  if (!file_) {
    taken_ = size_;
    return memory_.subspan(memory_.size() - static_cast<std::size_t>(n));
  }
  try {
    rest_.resize(static_cast<std::size_t>(n));
  } catch (const std::bad_alloc&) {
    outOfMemory_ = true;
    return fail();
  }
  const std::size_t buffered = windowEnd_ - windowStart_;
  // The file position is already past the buffered bytes, so they go first.
  std::copy(window_.begin() + windowStart_, window_.begin() + windowEnd_, rest_.begin());
  windowStart_ = windowEnd_ = 0;
  std::span<std::uint8_t> unread = std::span(rest_).subspan(buffered);
  if (std::fread(unread.data(), 1, unread.size(), file_) != unread.size()) return fail();
  taken_ = size_;
  return rest_;
}

}  // namespace kenmo
