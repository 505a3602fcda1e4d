// Sequential input for the binary dataset reader: the bytes of a buffer, or of a file read in
// pieces through one small window, so that a large file is never held whole in memory.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

namespace kenmo {

class ChunkedInput {
 public:
  // The largest piece one take() may ask for.
  static constexpr std::size_t kWindow = 1 << 16;

  explicit ChunkedInput(std::span<const std::uint8_t> bytes);
  // Reads `file` (not owned) from its current position to the size it has now.
  ChunkedInput(std::FILE* file, std::uint64_t size);

  bool ok() const { return !failed_; }
  // The last failure was memory for takeRest() running out.
  bool outOfMemory() const { return outOfMemory_; }
  // Bytes not yet taken; 0 once a take has failed.
  std::uint64_t remaining() const { return failed_ ? 0 : size_ - taken_; }
  bool atEnd() const { return remaining() == 0; }

  // The next `n` bytes (n <= kWindow), valid until the next call; empty, and failed from then
  // on, when fewer remain or the file cannot be read.
  std::span<const std::uint8_t> take(std::size_t n);

  // The CRC-32C of every byte handed out by take() so far.
  std::uint32_t takenCrc() const { return crc_; }

  // Every byte not yet taken, in one piece valid until the next call; empty and failed when the
  // file cannot be read to its end or memory runs out.
  std::span<const std::uint8_t> takeRest();

 private:
  std::span<const std::uint8_t> fail();

  std::span<const std::uint8_t> memory_;
  std::FILE* file_ = nullptr;
  std::vector<std::uint8_t> window_;
  std::vector<std::uint8_t> rest_;
  std::size_t windowStart_ = 0;  // unread bytes of the window: [windowStart_, windowEnd_)
  std::size_t windowEnd_ = 0;
  std::uint64_t size_ = 0;
  std::uint64_t taken_ = 0;
  std::uint32_t crc_ = 0;
  bool failed_ = false;
  bool outOfMemory_ = false;
};

}  // namespace kenmo
