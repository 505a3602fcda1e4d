// A character stream over a text file's bytes, read by lines or by scanf-style items, as the text
// index reader and the comma-delimited import need.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kenmo {

class TextStream {
 public:
  explicit TextStream(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool atEnd() const { return pos_ >= bytes_.size(); }
  // Bytes read so far.
  std::size_t position() const { return pos_; }

  // The next line without its line end (LF or CR LF) into `line`; false at the end of the file.
  // A line is seen only up to a NUL byte, like a C string. One longer than `maxLength` is cut
  // there (its remainder skipped) and `cut` is set.
  bool readLine(std::string& line, std::size_t maxLength, bool& cut);

  // Moves just past the next `c`; false (at the end) when there is none.
  bool skipPast(char c);

  // A decimal integer as scanf's %d reads it: white space (line ends included) skipped, one sign,
  // digits; false when no digit follows. Saturates at the 32-bit range.
  bool readInt(std::int32_t& value);

  // A real as scanf's %f reads it (sign, digits, '.', digits, exponent); false when none follows.
  bool readReal(double& value);

  // The characters up to the next `c` (consumed, not returned), at most `maxLength` of them kept;
  // false when the file ends first.
  bool readUntil(char c, std::size_t maxLength, std::string& text);

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace kenmo
