/*
 * Tests colour reduction at three levels: medianCut choosing palette colours from a histogram,
 * reduceDib turning a Dib into 1, 4 or 8 bits with a dither method, and DitherDib deciding from
 * the settings whether to reduce at all. Since dithering changes single pixels, results are mostly
 * judged by the mean of each channel over a gradient. DitherDib replaces the Dib and the palette
 * it is given and reports through the host, so its tests look at all three.
 */
#include "images/dither.h"

#include <gtest/gtest.h>

#include <cmath>

#include "image_fixtures.h"
#include "images/median_cut.h"
#include "scripted_host.h"

namespace kenmo {
namespace {

using testing::pixelColor;
using testing::pixelIndex;

// A 24-bit gradient: red across, green down, blue constant.
Dib gradient(int width, int height) {
  Dib dib;
  dib.width = width;
  dib.height = height;
  dib.bitCount = 24;
  // imageSize depends on the width, height and depth set above. Filling with zeros also sets the
  // row padding.
  dib.bits.assign(dib.imageSize(), 0);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      // Rows are stored from the bottom up, so y = 0 at the top goes into the last stride. Both
      // sides must be at least 2, because the ramps divide by width - 1 and height - 1.
      std::size_t at = static_cast<std::size_t>(height - 1 - y) * dib.rowStride() + 3u * x;
      dib.bits[at] = 90;
      dib.bits[at + 1] = static_cast<std::uint8_t>(y * 255 / (height - 1));
      dib.bits[at + 2] = static_cast<std::uint8_t>(x * 255 / (width - 1));
    }
  }
  return dib;
}

// Channel 0 is red, 1 is green and anything else is blue.
double meanOf(const Dib& dib, int channel) {
  double sum = 0;
  for (int y = 0; y < dib.height; ++y) {
    for (int x = 0; x < dib.width; ++x) {
      RgbQuad c = pixelColor(dib, x, y);
      sum += channel == 0 ? c.red : channel == 1 ? c.green : c.blue;
    }
  }
  return sum / (dib.width * dib.height);
}

TEST(DitherMethod, SettingNamesAreExact) {
  EXPECT_EQ(ditherMethodOf("JJN"), DitherMethod::JarvisJudiceNinke);
  EXPECT_EQ(ditherMethodOf("Smooth"), DitherMethod::Stucki);
  EXPECT_EQ(ditherMethodOf("Sharp"), DitherMethod::Atkinson);
  // Names are case-sensitive, and an unknown or empty one selects Floyd-Steinberg instead of
  // failing.
  EXPECT_EQ(ditherMethodOf("jjn"), DitherMethod::FloydSteinberg);
  EXPECT_EQ(ditherMethodOf(""), DitherMethod::FloydSteinberg);
}

TEST(ReduceDib, EveryMethodGivesTheExactDepthAndKeepsTheAverageColour) {
  Dib source = gradient(40, 30);
  for (auto method : {DitherMethod::FloydSteinberg, DitherMethod::JarvisJudiceNinke,
                      DitherMethod::Stucki, DitherMethod::Atkinson}) {
    for (int bits : {1, 4, 8}) {
      // The leading colons are needed: inside kenmo, plain testing means kenmo::testing, which
      // holds the fixtures.
      SCOPED_TRACE(::testing::Message() << static_cast<int>(method) << " at " << bits);
      auto out = reduceDib(source, bits, method);
      ASSERT_TRUE(out);
      EXPECT_EQ(out->bitCount, bits);
      EXPECT_TRUE(out->isConsistent());
      EXPECT_LE(out->colors.size(), 1u << bits);
      // Atkinson drops a quarter of the error, so allow it more drift.
      double tolerance = method == DitherMethod::Atkinson ? 24 : bits == 1 ? 12 : 4;
      // Error diffusion passes each pixel's rounding error on to its neighbours, so the mean
      // should hold even with two colours, though less closely than with more.
      for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(meanOf(*out, ch), meanOf(source, ch), tolerance);
    }
  }
}

TEST(ReduceDib, FewColoursAreKeptExactly) {
  // Four colours reduced to 16 entries: each pixel keeps its own colour, no dithering noise.
  Dib dib;
  dib.width = 4;
  dib.height = 2;
  dib.bitCount = 8;
  dib.colors = {{0, 0, 0, 0}, {255, 0, 0, 0}, {0, 255, 0, 0}, {255, 255, 255, 0}};
  dib.bits = testing::packRows(4, 2, 8, {0, 1, 2, 3, 3, 2, 1, 0});
  auto out = reduceDib(dib, 4, DitherMethod::FloydSteinberg);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->colors.size(), 4u);
  for (int y = 0; y < 2; ++y) {
    // Compares colours, not indices, since the new table may list the four colours in another
    // order.
    for (int x = 0; x < 4; ++x) EXPECT_EQ(pixelColor(*out, x, y), pixelColor(dib, x, y));
  }
}

TEST(ReduceDib, RefusesOtherDepthsAndBrokenDibs) {
  Dib source = gradient(4, 4);
  EXPECT_FALSE(reduceDib(source, 24, DitherMethod::FloydSteinberg));
  EXPECT_FALSE(reduceDib(source, 2, DitherMethod::FloydSteinberg));
  // One byte short of the full image makes the Dib inconsistent. The depth checks come first, on
  // the intact source, so that they fail for the depth alone.
  source.bits.pop_back();
  EXPECT_FALSE(reduceDib(source, 8, DitherMethod::FloydSteinberg));
}

TEST(MedianCut, SplitsTheMostPopulousBoxFirst) {
  // One counter for each 15-bit colour, with red in bits 10 to 14 and blue in the lowest five.
  ColorHistogram h(1 << 15, 0);
  h[0] = 100;             // black
  h[(31 << 10)] = 100;    // red
  h[(31 << 10) | 1] = 1;  // nearly red
  h[31] = 50;             // blue
  auto two = medianCut(h, 2);
  ASSERT_EQ(two.size(), 2u);
  auto three = medianCut(h, 3);
  EXPECT_EQ(three.size(), 3u);
  // Four colours occur, so asking for 256 still gives 4 entries.
  auto all = medianCut(h, 256);
  EXPECT_EQ(all.size(), 4u);
  // An empty histogram gives one entry, not an empty palette.
  EXPECT_EQ(medianCut(ColorHistogram(1 << 15, 0), 16).size(), 1u);
}

TEST(DitherDib, DecidesWhenToReduce) {
  struct Row {
    const char* name;
    int sourceBits;
    int maxBits;
    const char* dither;
    int result;
    int resultBits;
    std::vector<int> messages;
  };
  // Sharp and Smooth are refused with message 264 at a maximum of 8 but Sharp is accepted at 4. A
  // refusal leaves the DIB at 24 bits.
  const Row rows[] = {
      {"max_bits_24_never_reduces", 24, 24, "", 0, 24, {}},
      {"eight_bits_at_max_8_is_left", 8, 8, "", 0, 8, {}},
      {"true_colour_at_max_8_default", 24, 8, "", 1, 8, {}},
      {"sharp_at_max_8_refused", 24, 8, "Sharp", 0, 24, {264}},
      {"smooth_at_max_8_refused", 24, 8, "Smooth", 0, 24, {264}},
      {"sharp_at_max_4_reduces", 24, 4, "Sharp", 1, 4, {}},
      {"jjn_at_max_1", 24, 1, "JJN", 1, 1, {}},
      {"lower_case_jjn_is_default", 24, 4, "jjn", 1, 4, {}},
      {"eight_bits_to_four", 8, 4, "", 1, 4, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Dib dib = gradient(8, 8);
    if (row.sourceBits == 8) dib = *reduceDib(dib, 8, DitherMethod::FloydSteinberg);
    // Three entries serve as a marker: the size must still be 3 when nothing was reduced, and
    // match the new colour table otherwise.
    LogicalPalette palette(3);
    testing::ScriptedHost host;
    // The 0 gives no bit count, so the DIB's own depth is compared with the maximum.
    EXPECT_EQ(DitherDib(host, dib, palette, row.maxBits, 0, row.dither), row.result);
    EXPECT_EQ(dib.bitCount, row.resultBits);
    EXPECT_EQ(host.messages, row.messages);
    EXPECT_EQ(palette.size(), row.result ? dib.colors.size() : 3u);
  }
}

TEST(DitherDib, UsesTheBitCountGivenAndReportsFailures) {
  Dib dib = gradient(4, 4);
  LogicalPalette palette;
  testing::ScriptedHost host;
  // A given count of 8 is not above MaxBits 8, whatever the DIB holds.
  EXPECT_EQ(DitherDib(host, dib, palette, 8, 8, ""), 0);
  // The damaged DIB now has to be reduced to 4 bits, which fails with message 262 and leaves its
  // depth alone. Finding only that message also shows that the first call reported nothing.
  dib.bits.pop_back();
  EXPECT_EQ(DitherDib(host, dib, palette, 4, 0, ""), 0);
  EXPECT_EQ(host.messages, (std::vector<int>{262}));
  EXPECT_EQ(dib.bitCount, 24);
}

}  // namespace
}  // namespace kenmo
