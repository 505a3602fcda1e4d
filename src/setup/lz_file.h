// A source file opened for copying: plain bytes, or SZDD data expanded while it is read.
#pragma once

#include <sys/stat.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "setup/szdd_expander.h"

namespace kenmo::setup {

class LzFile {
 public:
  LzFile() = default;
  ~LzFile();
  LzFile(const LzFile&) = delete;
  LzFile& operator=(const LzFile&) = delete;

  // Opens `path` for reading. False when it cannot be opened, is a link or not a regular file, or
  // starts with the SZDD signature but its header is short or of an unknown mode.
  bool open(const std::string& path);

  bool compressed() const { return compressed_; }
  // The stored last character of the original name (0 when none or not compressed).
  std::uint8_t lastChar() const { return header_.lastChar; }
  // The number of bytes the file expands to: the header's figure, or the plain file's size.
  std::uint64_t expandedSize() const { return expandedSize_; }
  const struct stat& status() const { return status_; }

  // Reads up to out.size() expanded bytes. Fewer come back only at the end of the data or after
  // a read error (then failed() is true).
  std::size_t read(std::span<std::uint8_t> out);
  bool failed() const { return failed_; }

 private:
  bool fill();

  int fd_ = -1;
  struct stat status_ {};
  bool compressed_ = false;
  bool failed_ = false;
  bool atEnd_ = false;
  SzddHeader header_;
  std::uint64_t expandedSize_ = 0;
  SzddDecoder decoder_;
  std::array<std::uint8_t, 4096> buffer_{};
  std::span<const std::uint8_t> pending_;  // bytes of buffer_ not yet expanded
};

}  // namespace kenmo::setup
