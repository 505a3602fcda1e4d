/*
 * Builds S7K plots in memory in both record layouts, draws them on a recording canvas and compares
 * the recorded calls, extents, messages and result. The DOS layout is little-endian with 16-bit
 * codes and arguments, 12 bytes a record; the Unix one is big-endian with four 32-bit fields, 16
 * bytes a record. The tests pass records through dosFile or unixFile and then through draw, which
 * uses a new canvas and host on each call. The last tests call the float decoder and the rounding
 * function directly.
 */
#include "render/s7k_renderer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/byte_reader.h"
#include "platform/recording.h"
#include "scripted_host.h"

namespace kenmo {
namespace {

// One record for both writers. With code 1, argument 3 moves to the point and 2 draws a line to
// it; code 2 selects the pen given by the argument.
struct Rec {
  std::uint32_t code;
  float x;
  float y;
  std::uint32_t argument;
};

std::string dosFile(const std::vector<Rec>& records) {
  std::string out;
  for (const Rec& r : records) {
    putU16le(out, static_cast<std::uint16_t>(r.code));
    putU32le(out, std::bit_cast<std::uint32_t>(r.x));
    putU32le(out, std::bit_cast<std::uint32_t>(r.y));
    putU16le(out, static_cast<std::uint16_t>(r.argument));
  }
  return out;
}

void putU32be(std::string& out, std::uint32_t v) {
  // The shift is signed so that the loop can end when it drops to -8.
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

std::string unixFile(const std::vector<Rec>& records) {
  std::string out;
  for (const Rec& r : records) {
    putU32be(out, r.code);
    putU32be(out, std::bit_cast<std::uint32_t>(r.x));
    putU32be(out, std::bit_cast<std::uint32_t>(r.y));
    putU32be(out, r.argument);
  }
  return out;
}

struct Plot {
  int result = -1;
  Extents extents;
  std::vector<std::string> calls;
  std::vector<int> messages;
};

// The default extents are inverted, left above right and top above bottom, so the first point can
// replace both sides when the extents grow by minimum and maximum. The renderer changes
// plot.extents in place.
Plot draw(const std::string& file, bool unixForm, Extents extents = {10000, 10000, 0, 0}) {
  RecordingCanvas canvas;
  testing::ScriptedHost host;
  Plot plot;
  plot.extents = extents;
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(file.data()),
                                      file.size());
  plot.result = drawS7kPlotBytes(canvas, bytes, plot.extents, unixForm, host);
  // The dump has one call to a line. Index 0 is the initial pen selection, so the first move is at
  // index 1, and the last entry puts the old pen back.
  std::istringstream lines(canvas.take().dump());
  for (std::string line; std::getline(lines, line);) plot.calls.push_back(line);
  plot.messages = host.messages;
  return plot;
}

// DOS coordinates are multiplied by 10000, so 0.1 becomes 1000. The point after the 999 record
// must leave no call, and the page is 0 to 10000 even though empty extents are passed in.
TEST(S7kRenderer, DosPlotScalesByTenThousandAndKeepsItsPage) {
  Plot plot = draw(dosFile({{1, 0.1f, 0.2f, 3},
                            {2, 0, 0, 3},
                            {1, 0.5f, 0.25f, 2},
                            {0, 0, 0, 999},
                            {1, 0.9f, 0.9f, 2}}),
                   false, {});
  EXPECT_EQ(plot.result, 1);
  EXPECT_EQ(plot.extents, (Extents{0, 0, 10000, 10000}));
  EXPECT_EQ(plot.calls, (std::vector<std::string>{"selectPen solid 1 0,0,0", "moveTo 1000 2000",
                                                  "selectPen solid 1 0,96,0", "lineTo 5000 2500",
                                                  "selectPen solid 1 0,0,0"}));
}

TEST(S7kRenderer, DosFileWithoutA999RecordEndsAtTheEndOfTheFile) {
  std::string file = dosFile({{1, 0.1f, 0.1f, 3}, {1, 0.2f, 0.2f, 2}});
  file += "\x01\x00";  // a partial record at the end
  // Leftover bytes too few for a record count as a normal end: the result is still 1 and no
  // message is shown.
  Plot plot = draw(file, false);
  EXPECT_EQ(plot.result, 1);
  EXPECT_EQ(plot.calls.at(2), "lineTo 2000 2000");
  EXPECT_TRUE(plot.messages.empty());
}

TEST(S7kRenderer, UnknownCodeRefusesThePlotWithTheFormsMessage) {
  Plot dos = draw(dosFile({{1, 0.1f, 0.1f, 3}, {7, 0, 0, 0}, {1, 0.2f, 0.2f, 2}}), false);
  EXPECT_EQ(dos.result, 0);
  // The message number depends on the layout: 28 for DOS, 29 for Unix.
  EXPECT_EQ(dos.messages, std::vector<int>{28});
  EXPECT_EQ(dos.calls.back(), "selectPen solid 1 0,0,0");  // the pen is restored

  Plot unix = draw(unixFile({{7, 0, 0, 0}}), true);
  EXPECT_EQ(unix.result, 0);
  EXPECT_EQ(unix.messages, std::vector<int>{29});
}

TEST(S7kRenderer, UnixExtentsGrowFromThePointsWithAThreePercentMargin) {
  // Unix coordinates are multiplied by 1000. The margin of 60 comes from the x span of 2000 and is
  // applied to y as well, although y spans only 1000: 500 - 60 = 440 and 1500 + 60 = 1560.
  Plot plot = draw(
      unixFile({{1, 0.1f, 0.5f, 3}, {1, 2.1f, 1.5f, 2}, {1, 0.0f, 1.0f, 2}, {0, 0, 0, 999}}), true);
  EXPECT_EQ(plot.result, 1);
  // x 100..2100 (0 never lowers the left edge), y 500..1500; margin trunc(0.03 * 2000) = 60.
  EXPECT_EQ(plot.extents, (Extents{40, 440, 2160, 1560}));
  EXPECT_EQ(plot.calls.at(1), "moveTo 100 500");
  EXPECT_EQ(plot.calls.at(3), "lineTo 0 1000");
}

TEST(S7kRenderer, UnixCodeTopBitAndHighWordAreIgnored) {
  // The code reduces to 1 and the argument to 3, so the record is an ordinary move.
  Plot plot =
      draw(unixFile({{0x00030001 | 0x80000000u, 1.0f, 1.0f, 0x00010003}, {1, 2, 2, 2}}), true);
  EXPECT_EQ(plot.result, 1);
  EXPECT_EQ(plot.calls.at(1), "moveTo 1000 1000");
}

TEST(S7kRenderer, UnixByte0xFFInACodeOrArgumentFieldEndsTheFile) {
  // The 0xFF byte is tried in the first, second and last byte of the field.
  for (std::uint32_t field : {0xFF000001u, 0x00FF0001u, 0x000000FFu}) {
    std::string file = unixFile({{1, 1, 1, 3}});
    std::string bad = unixFile({{1, 2, 2, 2}});
    std::string badCode = bad, badArgument = bad;
    // Bytes 0 to 3 hold the code and bytes 12 to 15 the argument; replacing just those leaves the
    // rest of the record valid.
    badCode.replace(0, 4, unixFile({{field, 0, 0, 0}}).substr(0, 4));
    badArgument.replace(12, 4, unixFile({{field, 0, 0, 0}}).substr(0, 4));
    for (const std::string& tail : {badCode, badArgument}) {
      // A valid record follows the bad one, so a reader that merely skipped the bad record would
      // add a fourth call.
      Plot plot = draw(file + tail + unixFile({{1, 3, 3, 2}}), true);
      EXPECT_EQ(plot.result, 1);
      EXPECT_EQ(plot.calls.size(), 3u) << std::hex << field;  // pen, move, pen restored
    }
  }
}

TEST(S7kRenderer, UnixFloatsDecodeEveryExponentIncludingZero) {
  EXPECT_DOUBLE_EQ(decodeS7kUnixFloat(0x3F800000), 1.0);
  EXPECT_DOUBLE_EQ(decodeS7kUnixFloat(0xC0000000), -2.0);
  // The exponent has a bias of 127 and the leading 1 is implied even when the exponent is 0, so
  // all-zero bits give 2^-127 instead of zero. Likewise exponent 255 gives 2^128, where IEEE 754
  // has infinity. Rounding brings the tiny value back to coordinate 0.
  EXPECT_DOUBLE_EQ(decodeS7kUnixFloat(0x00000000), std::ldexp(1.0, -127));
  EXPECT_DOUBLE_EQ(decodeS7kUnixFloat(0x7F800000), std::ldexp(1.0, 128));
  EXPECT_EQ(roundS7kCoordinate(1000 * decodeS7kUnixFloat(0)), 0);
}

TEST(S7kRenderer, CoordinatesRoundHalfAwayFromZeroAndClampAt32000) {
  struct Case {
    const char* name;
    double value;
    std::int32_t expected;
  };
  // NaN needs a defined result of its own, because converting it to an integer is undefined in
  // C++.
  const Case cases[] = {
      {"half_up", 1.5, 2},
      {"below_half", 1.49, 1},
      {"negative_half", -1.5, -2},
      {"zero", 0.0, 0},
      {"above_limit", 32000.4, 32000},
      {"far_above", 1e30, 32000},
      {"far_below", -1e30, -32000},
      {"not_a_number", std::numeric_limits<double>::quiet_NaN(), 0},
  };
  for (const Case& c : cases) EXPECT_EQ(roundS7kCoordinate(c.value), c.expected) << c.name;
}

TEST(S7kRenderer, UnixMarginStaysWithinSixteenBits) {
  // The points land on -32000 and 32000, so the margin is 0.03 * 64000 = 1920. Adding it gives
  // 33920, beyond what 16 bits hold, so the edges stop at the 16-bit limits and not at the 32000
  // used for coordinates.
  Plot plot = draw(unixFile({{1, -32.0f, 1, 3}, {1, 32.0f, 1, 2}}), true);
  EXPECT_EQ(plot.extents.left, -32768);
  EXPECT_EQ(plot.extents.right, 32767);
}

}  // namespace
}  // namespace kenmo
