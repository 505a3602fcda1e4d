/*
 * Checks the conversions between Windows-1252 bytes and UTF-8 in both directions, with a question
 * mark standing for what cannot be converted.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

namespace kenmo {
namespace {

TEST(Cp1252, ConvertsTheSpecialRangeAndLatin1) {
  EXPECT_EQ(cp1252ToUtf8("caf\xE9 \x80 \x93x\x94"), "caf\u00e9 \u20ac \u201cx\u201d");
  EXPECT_EQ(utf8ToCp1252("caf\u00e9 \u20ac \u201cx\u201d"), "caf\xE9 \x80 \x93x\x94");
}

TEST(Cp1252, EveryByteSurvivesARoundTrip) {
  std::string all;
  // Starts at 1, so the zero byte is not part of the round trip.
  for (int b = 1; b < 256; ++b) all.push_back(static_cast<char>(b));
  EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252, CharactersOutsideTheSetAreReplaced) {
  EXPECT_EQ(utf8ToCp1252("\u4e2d\u6587 ok"), "?? ok");
  EXPECT_EQ(utf8ToCp1252("bad \xC3"), "bad ?");  // cut sequence
  EXPECT_EQ(unicodeToCp1252(0x0100), -1);
}

}  // namespace
}  // namespace kenmo
