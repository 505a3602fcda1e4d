/*
 * Feeds short hand-written ANSYS plots to the renderer and compares what it reports and draws with
 * literal expectations. draw() runs the bytes against a recording canvas and a scripted host, then
 * gathers the result, extents, messages and the recorded calls as text lines. Most tests look at
 * body(), which strips the fixed set-up and clean-up, while others search the whole list with
 * has(). Coordinates are three letters in base 16 counted from 'A', so PPP is 15 * 256 + 15 * 16 +
 * 15 = 4095.
 */
#include "render/ansys_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "platform/recording.h"
#include "scripted_host.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

struct Plot {
  // Starts at -1, a value the tests never expect, so a result that was not assigned cannot pass as
  // 0 or 1.
  int result = -1;
  Extents extents;
  std::vector<std::string> calls;
  std::vector<int> messages;
};

// The host is taken by value, so its messages are copied into the Plot; a caller's own host object
// does not receive them.
Plot draw(std::string_view file, testing::ScriptedHost host = {}, TraceLog* trace = nullptr) {
  RecordingCanvas canvas;
  Plot plot;
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(file.data()),
                                      file.size());
  plot.result = drawAnsysPlotBytes(canvas, bytes, plot.extents, host, trace);
  std::istringstream lines(canvas.take().dump());
  for (std::string line; std::getline(lines, line);) plot.calls.push_back(line);
  plot.messages = host.messages;
  return plot;
}

bool has(const Plot& plot, const std::string& call) {
  return std::find(plot.calls.begin(), plot.calls.end(), call) != plot.calls.end();
}

// The calls after the set-up (pen, font, alignment, background mode) and before the clean-up.
std::vector<std::string> body(const Plot& plot) {
  // Needs at least eight recorded calls, four of set-up and four of clean-up; with fewer, the two
  // iterators would cross.
  return {plot.calls.begin() + 4, plot.calls.end() - 4};
}

constexpr std::string_view kFrame = "(AAAAA";

TEST(AnsysRenderer, OneLineFileDrawsTheDiagonal) {
  Plot plot = draw("(AAAAA.AAAAAA-PPPPPP");
  EXPECT_EQ(plot.result, 1);
  EXPECT_TRUE(plot.messages.empty());
  // The extents stay at 4095 by 3080 although the line runs up to 4095; they do not follow what is
  // drawn.
  EXPECT_EQ(plot.extents, (Extents{0, 0, 4095, 3080}));
  EXPECT_EQ(body(plot), (std::vector<std::string>{"moveTo 0 0", "lineTo 4095 4095"}));
}

TEST(AnsysRenderer, SetsUpPenFontAlignmentAndRestoresThem) {
  Plot plot = draw("(AAAAA");
  EXPECT_EQ(
      std::vector<std::string>(plot.calls.begin(), plot.calls.begin() + 4),
      (std::vector<std::string>{"selectPen solid 1 0,0,0", "selectFont 100 0 weight 400 pf 0x31",
                                "setTextAlign left bottom", "setBackgroundMode transparent"}));
  EXPECT_EQ(std::vector<std::string>(plot.calls.end() - 2, plot.calls.end()),
            (std::vector<std::string>{"setTextAlign left top", "setBackgroundMode opaque"}));
}

// The missing frame turns the result to 0 only after the commands have run, so the line is still
// recorded.
TEST(AnsysRenderer, PlotWithoutAFrameIsRefused) {
  Plot plot = draw(".AAAAAA-PPPPPP");
  EXPECT_EQ(plot.result, 0);
  EXPECT_EQ(plot.messages, std::vector<int>{19});
  EXPECT_TRUE(has(plot, "lineTo 4095 4095"));  // what was drawn stays in the recording
  EXPECT_EQ(plot.extents, (Extents{0, 0, 4095, 3080}));
}

TEST(AnsysRenderer, UnrecognisedCommandEndsThePlotWithMessage19AndATraceRecord) {
  testing::TempDir dir;
  TraceLog trace;
  trace.setEnabled(true);
  trace.setStartDirectory(dir.path().string());
  Plot plot = draw("(AAAAA.AAAAAA#-PPPPPP", {}, &trace);
  EXPECT_EQ(plot.result, 0);
  EXPECT_EQ(plot.messages, std::vector<int>{19});
  EXPECT_FALSE(has(plot, "lineTo 4095 4095"));
  // The trace gives the offending byte in decimal: '#' is 35.
  EXPECT_EQ(testing::TempDir::read(dir.path() / "r-trace.txt"), "ANSYS unrecognised 35\r\n");
}

TEST(AnsysRenderer, EndCharactersStopThePlotQuietly) {
  // The second entry passes its length of 14 because the literal holds a zero byte, at which a
  // length taken from the pointer would stop.
  for (std::string_view end :
       {std::string_view("(AAAAA)-PPPPPP"), std::string_view("(AAAAA\0-PPPPPP", 14),
        std::string_view("(AAAAA\xFF-PPPPPP"), std::string_view("(AAAAA\x1A-PPPPPP")}) {
    Plot plot = draw(end);
    EXPECT_EQ(plot.result, 1) << end;
    EXPECT_FALSE(has(plot, "lineTo 4095 4095")) << end;
  }
}

TEST(AnsysRenderer, LineFeedsInsideFieldsAreSkipped) {
  // Carriage returns are skipped as well: the second P and the third are parted by both bytes.
  Plot plot = draw("(AA\nAAA-PP\r\nPP\nPP");
  EXPECT_EQ(plot.result, 1);
  EXPECT_TRUE(has(plot, "lineTo 4095 4095"));
}

TEST(AnsysRenderer, FieldValuesComeFromRawBytes) {
  // 'Q' is one past 'P': (16 * 16 + 0) * 16 + 0 = 4096 for "QAA".
  Plot plot = draw("(AAAAA-QAAAAB");
  EXPECT_TRUE(has(plot, "lineTo 4096 1"));
}

TEST(AnsysRenderer, DotAndRectangleCommands) {
  // The star marks (1, 2) with a line one unit long; the '0' command takes two opposite corners,
  // (1, 2) and (3, 4), and goes round back to the first.
  Plot plot = draw("(AAAAA*AABAAC0AABAACAADAAE");
  EXPECT_EQ(body(plot),
            (std::vector<std::string>{"moveTo 1 2", "lineTo 2 2", "moveTo 1 2", "lineTo 3 2",
                                      "lineTo 3 4", "lineTo 1 4", "lineTo 1 2"}));
}

TEST(AnsysRenderer, CutFieldMakesItsCommandDoNothing) {
  Plot plot = draw("(AAAAA-PPP");
  EXPECT_EQ(plot.result, 1);
  EXPECT_EQ(body(plot), std::vector<std::string>{});
}

// Builds n copies of the point (1, 1), AAB being 1 in each field.
std::string points(int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += "AABAAB";
  return out;
}

TEST(AnsysRenderer, PolygonOfTenPointsIsCutToEightWithMessage45) {
  // The count letter K is 10. Two points exceed the limit of eight and must still be consumed, or
  // their letters would be taken for commands.
  Plot plot = draw(std::string(kFrame) + "+K" + points(10) + "-AACAAC");
  EXPECT_EQ(plot.result, 1);
  EXPECT_EQ(plot.messages, std::vector<int>{45});
  EXPECT_TRUE(has(plot, "polygon 8 1,1 1,1 1,1 1,1 1,1 1,1 1,1 1,1"));
  EXPECT_TRUE(has(plot, "lineTo 2 2"));  // the dropped points were read
}

// A fill code is two letters in base 16: CB is 2 * 16 + 1 = 33, giving brush 33 / 16 = 2, while AC
// is 2 and gives brush 2 + 3 = 5. Only the first case switches the outline off, so only there must
// the pen be selected again afterwards.
TEST(AnsysRenderer, FillCodesPickBrushAndOutline) {
  struct Case {
    const char* name;
    const char* code;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"above_15_fills_with_c_div_16_and_no_outline",
       "CB",
       {"selectPen null 1 0,0,0", "selectBrush solid 255,255,255", "polygon 1 1,1",
        "selectBrush solid 255,255,255", "selectPen solid 1 0,0,0"}},
      {"up_to_15_fills_with_c_plus_3_inside_the_pen",
       "AC",
       {"selectBrush solid 192,192,192", "polygon 1 1,1", "selectBrush solid 255,255,255"}},
      {"default_code_1_fills_with_brush_4",
       "",
       {"selectBrush solid 128,128,128", "polygon 1 1,1", "selectBrush solid 255,255,255"}},
      {"codes_13_to_15_have_no_brush_and_stay_unfilled",
       "AN",
       {"selectBrush null", "polygon 1 1,1", "selectBrush solid 255,255,255"}},
  };
  for (const Case& c : cases) {
    std::string file =
        std::string(kFrame) + (*c.code ? std::string("<") + c.code : "") + "+B" + points(1);
    EXPECT_EQ(body(draw(file)), c.calls) << c.name;
  }
}

TEST(AnsysRenderer, TextSitsTwentyNineUnitsBelowItsPoint) {
  // The point is AAK = 10 and ABM = 16 + 12 = 28, so the text lands at 28 - 29 = -1. The length AD
  // is 3 and does not count the line feed.
  Plot plot = draw(std::string(kFrame) + "$AAKABMAD" + "AB\nC");
  EXPECT_TRUE(has(plot, "text 10 -1 \"ABC\""));
}

TEST(AnsysRenderer, TextLongerThan900CharactersIsCutWithMessage44) {
  // "zz" reads as 122 * 16 + 122 - 1105 = 969 characters.
  Plot plot = draw(std::string(kFrame) + "$AAAAAA" + "zz" + std::string(969, 'x') + "-AABAAB");
  EXPECT_EQ(plot.messages, std::vector<int>{44});
  EXPECT_TRUE(has(plot, "text 0 -29 \"" + std::string(900, 'x') + "\""));
  EXPECT_TRUE(has(plot, "lineTo 1 1"));
}

TEST(AnsysRenderer, PenColourAndLineStyle) {
  testing::TempDir dir;
  TraceLog trace;
  trace.setEnabled(true);
  trace.setStartDirectory(dir.path().string());
  // Colour and style are kept apart: ",B" changes the style in the current colour, and "=AZ", code
  // 25, falls to black while staying dotted. Only line type 2 leaves a trace record.
  Plot plot = draw(std::string(kFrame) + "=AC,B=AZ,C", {}, &trace);
  EXPECT_EQ(body(plot),
            (std::vector<std::string>{"selectPen solid 1 0,0,192", "selectPen dot 1 0,0,192",
                                      "selectPen dot 1 0,0,0", "selectPen dashdot 1 0,0,0"}));
  EXPECT_EQ(testing::TempDir::read(dir.path() / "r-trace.txt"), "ANSYS line type 2\r\n");
}

TEST(AnsysRenderer, EscapeEndsThePlotKeepingIt) {
  testing::ScriptedHost host;
  // The stop comes after the move and before the line; it counts as a normal end, with result 1.
  host.stopAfterPolls = 1;
  Plot plot = draw("(AAAAA.AAAAAA-PPPPPP", host);
  EXPECT_EQ(plot.result, 1);
  EXPECT_EQ(body(plot), std::vector<std::string>{"moveTo 0 0"});
}

TEST(AnsysRenderer, MissingFileGivesZeroWithoutMessage) {
  RecordingCanvas canvas;
  testing::ScriptedHost host;
  Extents extents;
  EXPECT_EQ(drawAnsysPlot(canvas, "/nonexistent/x.p33", extents, host, nullptr), 0);
  EXPECT_TRUE(host.messages.empty());
  // The fixed extents are written even when the file cannot be opened.
  EXPECT_EQ(extents, (Extents{0, 0, 4095, 3080}));
}

}  // namespace
}  // namespace kenmo
