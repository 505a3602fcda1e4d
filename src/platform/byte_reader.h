// Bounded reader over a byte buffer, shared by every binary format.
//
// Every read is checked against the bytes that remain. A failed read sets a sticky error
// (remembering the offset where it happened) and returns zero, so a parser can read a whole
// record and check `ok()` once. Multi-byte values are decoded explicitly in the stated byte order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace kenmo {

class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool ok() const { return !failed_; }
  // Offset of the first read that failed; meaningful only when !ok().
  std::size_t errorOffset() const { return errorOffset_; }
  std::size_t offset() const { return pos_; }
  std::size_t size() const { return bytes_.size(); }
  std::size_t remaining() const { return failed_ ? 0 : bytes_.size() - pos_; }
  bool atEnd() const { return remaining() == 0; }

  std::uint8_t u8();
  std::uint16_t u16le();
  std::uint32_t u32le();
  std::int16_t i16le() { return static_cast<std::int16_t>(u16le()); }
  std::int32_t i32le() { return static_cast<std::int32_t>(u32le()); }
  std::uint16_t u16be();
  std::uint32_t u32be();
  std::int16_t i16be() { return static_cast<std::int16_t>(u16be()); }
  std::int32_t i32be() { return static_cast<std::int32_t>(u32be()); }

  // The next `n` bytes; an empty span (and the sticky error) when fewer remain.
  std::span<const std::uint8_t> bytes(std::size_t n);
  // Skips `n` bytes; fails like bytes() when fewer remain.
  void skip(std::size_t n);
  // Moves to an absolute offset (0..size()); fails beyond the end.
  void seek(std::size_t offset);
  // Next byte without consuming it; 0 and no error when at the end.
  std::uint8_t peek() const { return remaining() ? bytes_[pos_] : 0; }

  // Marks the reader failed at the current offset (for checks the caller makes itself).
  void fail();

 private:
  bool take(std::size_t n);

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  bool failed_ = false;
  std::size_t errorOffset_ = 0;
};

// Overflow-checked count * size, false when the product does not fit in size_t.
bool checkedMultiply(std::size_t count, std::size_t size, std::size_t& product);

// Little-endian encoders for writers.
void putU8(std::string& out, std::uint8_t v);
void putU16le(std::string& out, std::uint16_t v);
void putU32le(std::string& out, std::uint32_t v);
inline void putI16le(std::string& out, std::int16_t v) { putU16le(out, static_cast<std::uint16_t>(v)); }
inline void putI32le(std::string& out, std::int32_t v) { putU32le(out, static_cast<std::uint32_t>(v)); }

}  // namespace kenmo
