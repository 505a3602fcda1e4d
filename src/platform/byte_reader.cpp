/*
 * Decodes integers and byte runs from a buffer the reader views without owning, and appends
 * little-endian integers to a string. The reads and skip() go through take(), which checks the
 * room before pos_ moves; seek() makes its own check. So pos_ never passes the end of the buffer,
 * and a failed call leaves it where it was.
 */
#include "platform/byte_reader.h"

#include <limits>

namespace kenmo {

void ByteReader::fail() {
  // Later failures keep the offset of the first one.
  if (!failed_) {
    failed_ = true;
    errorOffset_ = pos_;
  }
}

bool ByteReader::take(std::size_t n) {
  if (failed_) return false;
  // Subtracting cannot wrap because pos_ <= size; testing pos_ + n could overflow for a huge n.
  if (n > bytes_.size() - pos_) {
    fail();
    return false;
  }
  return true;
}

std::uint8_t ByteReader::u8() {
  if (!take(1)) return 0;
  return bytes_[pos_++];
}

std::uint16_t ByteReader::u16le() {
  if (!take(2)) return 0;
  std::uint16_t v = static_cast<std::uint16_t>(bytes_[pos_] | (bytes_[pos_ + 1] << 8));
  pos_ += 2;
  return v;
}

std::uint32_t ByteReader::u32le() {
  if (!take(4)) return 0;
  std::uint32_t v = 0;
  // Starts at the last byte: 78 56 34 12 gives 0x12345678.
  for (int i = 3; i >= 0; --i) v = (v << 8) | bytes_[pos_ + i];
  pos_ += 4;
  return v;
}

std::uint16_t ByteReader::u16be() {
  if (!take(2)) return 0;
  std::uint16_t v = static_cast<std::uint16_t>((bytes_[pos_] << 8) | bytes_[pos_ + 1]);
  pos_ += 2;
  return v;
}

std::uint32_t ByteReader::u32be() {
  if (!take(4)) return 0;
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = (v << 8) | bytes_[pos_ + i];
  pos_ += 4;
  return v;
}

std::span<const std::uint8_t> ByteReader::bytes(std::size_t n) {
  if (!take(n)) return {};
  auto s = bytes_.subspan(pos_, n);
  pos_ += n;
  return s;
}

void ByteReader::skip(std::size_t n) {
  if (take(n)) pos_ += n;
}

void ByteReader::seek(std::size_t offset) {
  if (failed_) return;
  if (offset > bytes_.size()) {
    fail();
    return;
  }
  pos_ = offset;
}

bool checkedMultiply(std::size_t count, std::size_t size, std::size_t& product) {
  // Dividing first detects overflow before it happens; a zero size skips the division. On false,
  // product is left untouched.
  if (size != 0 && count > std::numeric_limits<std::size_t>::max() / size) return false;
  product = count * size;
  return true;
}

void putU8(std::string& out, std::uint8_t v) { out.push_back(static_cast<char>(v)); }

void putU16le(std::string& out, std::uint16_t v) {
  out.push_back(static_cast<char>(v & 0xFF));
  out.push_back(static_cast<char>(v >> 8));
}

void putU32le(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace kenmo
