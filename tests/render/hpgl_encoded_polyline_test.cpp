#include "render/hpgl_encoded_polyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kenmo {
namespace {

std::vector<EncodedStep> decode(const std::string& text) {
  return decodeEncodedPolyline({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

using Kind = EncodedStep::Kind;

TEST(HpglEncodedPolyline, SignsBasesFlagsAndFractions) {
  // -1000: 2001 = 17 + 31 x 64 -> 'P' 222; 1: 2 -> 193; 0: 191.
  auto steps = decode("P\xDE\xC1 <=\xBF\xBF");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].kind, Kind::Draw);
  EXPECT_FALSE(steps[0].absolute);
  EXPECT_EQ(steps[0].x, -1000);
  EXPECT_EQ(steps[0].y, 1);
  EXPECT_EQ(steps[1].kind, Kind::Move);
  EXPECT_TRUE(steps[1].absolute);

  // Base 32 after '7': 5 = 10 -> 95 + 10; -3 = 7 -> 102.
  steps = decode("7if");
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_EQ(steps[0].x, 5);
  EXPECT_EQ(steps[0].y, -3);

  // A pen number, then two fractional bits: 1 -> 0.25, 5 -> 1.25.
  steps = decode(":\xC3>\xC3\xC1\xC9");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].kind, Kind::SelectPen);
  EXPECT_EQ(steps[0].pen, 2);
  EXPECT_DOUBLE_EQ(steps[1].x, 0.25);
  EXPECT_DOUBLE_EQ(steps[1].y, 1.25);
}

TEST(HpglEncodedPolyline, ValuesCutByTheEndAreDroppedAndLongOnesStayBounded) {
  EXPECT_TRUE(decode("\xC1").empty());   // x without y
  EXPECT_TRUE(decode("\xC1O").empty());  // y without its last digit
  EXPECT_EQ(decode("\xC1\xC1\xC1").size(), 1u);
  // Forty digits: the value keeps its first ten, nothing overflows.
  auto steps = decode(std::string(40, '~') + "\xFE\xBF");
  ASSERT_EQ(steps.size(), 1u);
  EXPECT_TRUE(std::isfinite(steps[0].x));
}

}  // namespace
}  // namespace kenmo
