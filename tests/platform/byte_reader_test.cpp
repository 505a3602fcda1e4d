/*
 * Exercises ByteReader, which walks over a byte buffer it is given, together with the overflow
 * check for multiplied sizes and the encoders that append to a string.
 */
#include "platform/byte_reader.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace kenmo {
namespace {

TEST(ByteReader, DecodesBothByteOrders) {
  const std::vector<std::uint8_t> data{0x01, 0x02, 0x03, 0x04, 0xFF, 0xFE};
  ByteReader r(data);
  EXPECT_EQ(r.u32le(), 0x04030201u);
  // FF FE read low byte first is 0xFEFF, and 65279 - 65536 = -257.
  EXPECT_EQ(r.i16le(), -257);
  r.seek(0);
  EXPECT_EQ(r.u16be(), 0x0102);
  EXPECT_EQ(r.u32be(), 0x0304FFFEu);
  EXPECT_TRUE(r.ok());
  EXPECT_TRUE(r.atEnd());
}

TEST(ByteReader, AShortReadFailsStickilyAtItsOffset) {
  const std::vector<std::uint8_t> data{1, 2, 3};
  ByteReader r(data);
  r.u16le();
  EXPECT_EQ(r.u32le(), 0u);
  EXPECT_FALSE(r.ok());
  // The failed read began at offset 2, after u16le; the end of the data at 3 is not what is
  // reported.
  EXPECT_EQ(r.errorOffset(), 2u);
  EXPECT_EQ(r.u8(), 0);  // sticky: later reads give nothing even when a byte remains
  EXPECT_TRUE(r.bytes(1).empty());
  EXPECT_EQ(r.remaining(), 0u);
}

TEST(ByteReader, MultiplicationOverflowIsDetected) {
  std::size_t product = 0;
  EXPECT_TRUE(checkedMultiply(1000, 16, product));
  EXPECT_EQ(product, 16000u);
  EXPECT_FALSE(checkedMultiply(std::numeric_limits<std::size_t>::max() / 2, 3, product));
}

TEST(ByteReader, EncodersWriteLittleEndian) {
  std::string out;
  putI16le(out, -2);
  putU32le(out, 0x11223344);
  EXPECT_EQ(out, std::string("\xFE\xFF\x44\x33\x22\x11", 6));
}

}  // namespace
}  // namespace kenmo
