/*
 * Feeds HP-GL and HP-GL/2 text to the plot renderer and compares the recorded canvas calls,
 * extents and messages with literal values. draw() runs one plot from memory, and drawn(), pens()
 * and only() cut its call list down to the part a test is about. Plot units are halved on the way
 * to the canvas, so PD1000,0 appears as lineTo 500 0, and the extents get a margin of a thirtieth
 * of the drawn size. A good plot returns 1; a malformed or flat one returns 0 with message 18.
 */
#include "render/hpgl_renderer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/recording.h"
#include "scripted_host.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

struct Plot {
  // Starts at -1, so that a result which was not assigned differs from both 0 and 1.
  int result = -1;
  Extents extents;
  std::vector<std::string> calls;  // the recorded calls, one per entry
  std::vector<int> messages;
};

// The extents passed in before drawing. A refused plot must leave them as they are, so tests can
// compare against this value.
constexpr Extents kCardContent{0, 0, 8079, 5520};

// Takes the host by value: a scripted stop set by the caller is honoured, but the messages come
// back only through the returned Plot.
Plot draw(std::string_view hpgl, testing::ScriptedHost host = {}, TraceLog* trace = nullptr) {
  RecordingCanvas canvas;
  Plot plot;
  plot.extents = kCardContent;
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(hpgl.data()),
                                      hpgl.size());
  plot.result = drawHpglBytes(canvas, bytes, plot.extents, host, trace);
  std::istringstream lines(canvas.take().dump());
  for (std::string line; std::getline(lines, line);) plot.calls.push_back(line);
  plot.messages = host.messages;
  return plot;
}

// The drawing calls only: moves, lines, arcs and text.
std::vector<std::string> drawn(const Plot& plot) {
  // Polylines, polygons and the set calls are left out, so shapes recorded that way have to be
  // looked up with only().
  std::vector<std::string> out;
  for (const std::string& c : plot.calls) {
    if (c.starts_with("moveTo") || c.starts_with("lineTo") || c.starts_with("arc") ||
        c.starts_with("text")) {
      out.push_back(c);
    }
  }
  return out;
}

// The pens selected after set-up (the plot's own choices), without the restore at the end.
std::vector<std::string> pens(const Plot& plot) {
  std::vector<std::string> out;
  // Entry 0 is the set-up pen and the last three calls restore pen, font and text colour. Writing
  // i + 3 < size, not i < size - 3, avoids unsigned wrap-around when fewer than three calls were
  // recorded.
  for (std::size_t i = 1; i + 3 < plot.calls.size(); ++i) {
    if (plot.calls[i].starts_with("selectPen")) out.push_back(plot.calls[i]);
  }
  return out;
}

using Lines = std::vector<std::string>;

// The recorded calls that start with one of `prefixes`.
Lines only(const Plot& plot, std::initializer_list<std::string_view> prefixes) {
  Lines out;
  for (const std::string& c : plot.calls) {
    for (std::string_view p : prefixes) {
      if (c.starts_with(p)) {
        out.push_back(c);
        // Without the break, a call that matches two prefixes would be listed twice.
        break;
      }
    }
  }
  return out;
}

bool has(const Plot& plot, std::string_view call) {
  return std::find(plot.calls.begin(), plot.calls.end(), call) != plot.calls.end();
}

TEST(HpglRenderer, DrawsTwoLinesAndWidensBoundsByOneThirtieth) {
  Plot plot = draw("IN;SP1;PU0,0;PD1000,0,1000,1000;");
  EXPECT_EQ(plot.result, 1);
  // The drawing spans 0 to 500, and 500 / 30 gives a whole margin of 16 on each side.
  EXPECT_EQ(plot.extents, (Extents{-16, -16, 516, 516}));
  EXPECT_TRUE(plot.messages.empty());
  // The first two calls are set-up, the next two come from SP1, and the last three restore the
  // canvas. Other tests rely on these positions when they index into the calls.
  EXPECT_EQ(plot.calls, (Lines{
                            "selectPen solid 1 0,0,0",
                            "selectFont 111 84 weight 400 pf 0x31",
                            "selectPen solid 1 0,0,0",
                            "setTextColor 0,0,0",
                            "moveTo 0 0",
                            "lineTo 500 0",
                            "lineTo 500 500",
                            "selectPen solid 1 0,0,0",
                            "selectFont 0 0 weight 400 pf 0x00",
                            "setTextColor 0,0,0",
                        }));
}

TEST(HpglRenderer, ReadsSpaceSeparatedPairAndHalvesIt) {
  Plot plot = draw("PA100 200;PD300,400;");
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 50 100", "lineTo 150 200"}));
}

TEST(HpglRenderer, ParameterTextDropsControlBytesAndEndsAfter899Kept) {
  // Control bytes vanish instead of separating numbers, so the 2 and the 00 around the tab join
  // into 200, which halves to 100.
  EXPECT_EQ(drawn(draw("PA100\r\n,2\t00;PD0,0;")), (Lines{"moveTo 50 100", "lineTo 0 0"}));
  // 897 spaces and "10" fill the text: x = 5, y kept; the ",20" left over is skipped.
  Plot plot = draw("PU0,8;PA" + std::string(897, ' ') + "10,20;PD0,0;");
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 0 4", "moveTo 5 4", "lineTo 0 0"}));
}

TEST(HpglRenderer, LoneNumberKeepsThePreviousPairsY) {
  // PD300 replaces x alone; y stays at 100 from the PU before it and is drawn as 50.
  Plot plot = draw("PU0,100;PD300;");
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 0 50", "lineTo 150 50"}));
}

TEST(HpglRenderer, RoundsCoordinatesByAddingAHalfAndTruncating) {
  // 3 -> 1.5 -> 2; -3 -> -1.5 -> -1 (toward zero after adding 0.5); bounds truncate: 1 and -1.
  Plot plot = draw("PU3,-3;PD-3,3;");
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 2 -1", "lineTo -1 2"}));
}

TEST(HpglRenderer, ClampsCoordinatesTo32000) {
  // -32000 + 0.5 truncates to -31999.
  Plot plot = draw("PU0,0;PD99999999,-99999999;");
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 0 0", "lineTo 32000 -31999"}));
}

TEST(HpglRenderer, RelativeModeAddsToThePosition) {
  // PR makes later pairs offsets: 100 + 10 gives 110, then 120, halved to 55 and 60. PA returns to
  // absolute pairs while the pen stays down, so the final PA0,0 draws a line.
  Plot plot = draw("PA100,100;PR10,0;PD10,10;PA0,0;");
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 50 50", "moveTo 55 50", "lineTo 60 55", "lineTo 0 0"}));
}

TEST(HpglRenderer, CircleIsAFullArcAndThePenStaysAtTheCentre) {
  // The arc gets its bounding box and then the same point (75, 50) as start and end, which stands
  // for the full circle. The relative move then counts from the centre: 50 + 5 = 55.
  Plot plot = draw("PA100,100;CI50;PR10,0;");
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 50 50", "arc 25 25 75 75 75 50 75 50", "moveTo 55 50"}));
}

TEST(HpglRenderer, CircleWithoutRadiusDrawsNothing) {
  Plot plot = draw("PA0,0;CI;PA100,100;");
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 0 0", "moveTo 50 50"}));
}

TEST(HpglRenderer, SelectsPenColoursAndLineStyles) {
  struct Case {
    const char* name;
    const char* hpgl;
    Lines pens;
  };
  // Colour and line style are separate states, and changing one selects a pen that combines it
  // with the other; the last two rows show both directions. A negative line type counts by its
  // size, so LT-4 is the same as LT4.
  const Case cases[] = {
      {"sp0_is_white", "SP0;", {"selectPen solid 1 255,255,255"}},
      {"sp12_is_black", "SP12;", {"selectPen solid 1 0,0,0"}},
      {"sp3_is_green", "SP3;", {"selectPen solid 1 0,192,0"}},
      {"lt_without_number_is_solid", "LT;", {"selectPen solid 1 0,0,0"}},
      {"lt0_is_invisible", "LT0;", {"selectPen null 1 0,0,0"}},
      {"lt_negative_uses_magnitude", "LT-4;", {"selectPen dashdot 1 0,0,0"}},
      {"lt3_is_dash", "LT3;", {"selectPen dash 1 0,0,0"}},
      {"lt6_is_dashdotdot", "LT6;", {"selectPen dashdotdot 1 0,0,0"}},
      {"lt_keeps_pen_colour", "SP3;LT1;", {"selectPen solid 1 0,192,0", "selectPen dot 1 0,192,0"}},
      {"sp_keeps_line_style", "LT2;SP4;", {"selectPen dash 1 0,0,0", "selectPen dash 1 0,96,0"}},
  };
  for (const Case& c : cases) {
    // The added line gives the plot a width and a height, without which it would be refused.
    std::string hpgl = std::string(c.hpgl) + "PU0,0;PD10,10;";
    EXPECT_EQ(pens(draw(hpgl)), c.pens) << c.name;
  }
}

TEST(HpglRenderer, PenSelectionAlsoSetsTheTextColour) {
  Plot plot = draw("SP3;PU0,0;PD10,10;");
  // Index 3 follows the set-up pen, the set-up font and the pen chosen by SP3.
  EXPECT_EQ(plot.calls[3], "setTextColor 0,192,0");
}

TEST(HpglRenderer, RefusesPlotsWithoutExtent) {
  struct Case {
    const char* name;
    const char* hpgl;
  };
  // A plot needs extent on both axes: the horizontal line has a width but no height and is refused
  // like an empty file.
  const Case cases[] = {
      {"pen_only", "SP1;"},         {"lower_case_is_not_an_instruction", "pa100,100;pd200,200;"},
      {"single_point", "PA10,10;"}, {"horizontal_line_only", "PA0,0;PD100,0;"},
      {"empty_file", ""},
  };
  for (const Case& c : cases) {
    Plot plot = draw(c.hpgl);
    EXPECT_EQ(plot.result, 0) << c.name;
    EXPECT_EQ(plot.messages, std::vector<int>{18}) << c.name;
    EXPECT_EQ(plot.extents, kCardContent) << c.name << ": extents left alone";
  }
  EXPECT_TRUE(drawn(draw("pa100,100;")).empty());
}

TEST(HpglRenderer, UnknownInstructionEndsThePlotWithExtentsWritten) {
  Plot plot = draw("PA0,0;PD100,100;ZZ;PD0,300;");
  EXPECT_EQ(plot.result, 0);
  EXPECT_EQ(plot.messages, std::vector<int>{18});
  // Unlike a plot refused for lack of extent, this one writes the extents of what was drawn before
  // the error: 0 to 50 with a margin of 50 / 30 = 1.
  EXPECT_EQ(plot.extents, (Extents{-1, -1, 51, 51}));
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 0 0", "lineTo 50 50"}));
  // The pen and font are restored even after the error.
  EXPECT_EQ(plot.calls.back(), "setTextColor 0,0,0");
}

TEST(HpglRenderer, ParseErrors) {
  // Each plot starts with a valid line, so the failure can only come from its tail: a lower-case
  // second letter, an unknown pair, a bad device control, or an end in the middle of an
  // instruction.
  const char* cases[] = {"PA0,0;PD100,100;Pa",     "PA0,0;PD100,100;QQ", "PA0,0;PD100,100;\x1b.*",
                         "PA0,0;PD100,100;\x1b.C", "PA0,0;PD100,100;P",  "PA0,0;PD100,100;\x1b"};
  for (const char* hpgl : cases) {
    Plot plot = draw(hpgl);
    EXPECT_EQ(plot.result, 0) << hpgl;
    EXPECT_EQ(plot.messages, std::vector<int>{18}) << hpgl;
  }
}

TEST(HpglRenderer, SkipsListedInstructionsAndDeviceControl) {
  // Device controls stand before, between and after the instructions, and SA and VS are known but
  // draw nothing here. The lines must come out as if none of them were there.
  Plot plot = draw("\x1b.(\x1b.I81;;17:\x1b.A,SA;VS10;PA0,0;PD100,100;\x1b.Z");
  EXPECT_EQ(plot.result, 1);
  EXPECT_TRUE(plot.messages.empty());
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 0 0", "lineTo 50 50"}));
}

TEST(HpglRenderer, DeviceControlTextIsALabelToo) {
  // The text after the escape is 900 digits long, one past the 899 that a label may keep, so it
  // raises the label's message while the plot goes on.
  Plot plot = draw("\x1b.A" + std::string(900, '1') + ",PA0,0;PD100,100;");
  EXPECT_EQ(plot.result, 1);
  EXPECT_EQ(plot.messages, std::vector<int>{44});
}

TEST(HpglRenderer, ByteFFEndsThePlot) {
  // The byte acts as the end of the file: the result is still 1 and the instruction behind it is
  // not drawn.
  Plot plot = draw("PA0,0;PD100,100;\xffPD300,0;");
  EXPECT_EQ(plot.result, 1);
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 0 0", "lineTo 50 50"}));
}

TEST(HpglRenderer, PageSizeEnlargesExtents) {
  // The extents are the union of the page and the drawing with its margin. Here the drawing lies
  // inside the page, so the page decides.
  Plot plot = draw("PS4;PA2000,2000;PD4000,4000;");
  EXPECT_EQ(plot.result, 1);
  EXPECT_EQ(plot.extents, (Extents{603, 521, 10603, 7721}));
  Plot beyond = draw("PS4;PA0,0;PD4000,4000;");
  // The drawing starts at 0 and its margin is 2000 / 30 = 66, so the low sides come from the
  // drawing and the high sides from the page.
  EXPECT_EQ(beyond.extents, (Extents{-66, -66, 10603, 7721}));
  Plot a0 = draw("PS0;PA0,0;PD40000,40000;");
  EXPECT_EQ(a0.extents, (Extents{-666, -666, 20666, 20666}));
}

TEST(HpglRenderer, PageSizeOutOfRangeDoesNothing) {
  Plot plot = draw("PS128;PA1000,1000;PD2000,2000;");
  // The page is ignored and the drawing alone counts: 500 to 1000 with a margin of 500 / 30 = 16.
  EXPECT_EQ(plot.extents, (Extents{484, 484, 1016, 1016}));
}

TEST(HpglRenderer, InputP1P2SetsAHalvedPage) {
  Plot plot = draw("IP0,0,5001,3001;PA1000,1000;PD2000,2000;");
  // The corners halve to 2500.5 and 1500.5 and lose the fraction. The drawing and its margin lie
  // within, so they do not show.
  EXPECT_EQ(plot.extents, (Extents{0, 0, 2500, 1500}));
  // Corners beyond the drawn range are kept (an A0 page).
  Plot a0 = draw("IP0,0,46800,33100;PA1000,1000;PD2000,2000;");
  EXPECT_EQ(a0.extents, (Extents{0, 0, 23400, 16550}));
  // Equal corners on an axis: the page stays the card's, but counts as explicit.
  Plot same = draw("IP0,0,0,0;PA1000,1000;PD2000,2000;");
  EXPECT_EQ(same.extents, (Extents{0, 0, 8079, 5520}));
}

TEST(HpglRenderer, LabelsAreDrawnAboveThePenAndAdvanceIt) {
  // y + 0.15 x 110.728 = 16.6 -> 17; advance 2 x 84.15 x 1.4925 = 251.2.
  Plot plot = draw("PA0,0;LBAB\x03PD0,100;");
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 0 0", "text 0 17 \"AB\"", "lineTo 0 50"}));
  // The label counts by its advance, although no line goes that far: 251 / 30 = 8, giving -8 and
  // 251 + 8 = 259.
  EXPECT_EQ(plot.extents, (Extents{-8, -1, 259, 51}));
}

TEST(HpglRenderer, TerminatorAndBufferedLabel) {
  // DT makes @ the terminator, BL stores a label without drawing it, and PB prints it. After DF
  // the second PB prints nothing and ETX ends labels again. Z starts at 251, where XY left the
  // pen.
  Plot plot = draw("DT@;BLXY@PA0,0;PB;DF;PB;LBZ\x03PD100,100;");
  EXPECT_EQ(drawn(plot),
            (Lines{"moveTo 0 0", "text 0 17 \"XY\"", "text 251 17 \"Z\"", "lineTo 50 50"}));
}

TEST(HpglRenderer, SemicolonTerminatorFallsBackToEtx) {
  // A semicolon straight after DT ends the instruction and is not taken as the terminator, so the
  // one inside the label is kept as text.
  Plot plot = draw("DT;LBA;B\x03PA0,0;PD10,10;");
  EXPECT_EQ(drawn(plot)[0], "text 0 17 \"A;B\"");
}

TEST(HpglRenderer, LongLabelIsCutWithMessage44) {
  std::string hpgl = "PA0,0;LB" + std::string(1000, 'A') + "\x03PD0,100;";
  Plot plot = draw(hpgl);
  EXPECT_EQ(plot.messages, std::vector<int>{44});
  EXPECT_EQ(drawn(plot)[1], "text 0 17 \"" + std::string(899, 'A') + "\"");
}

TEST(HpglRenderer, CharacterSizeReplacesTheFont) {
  // SI0.2,0.3: halved 0.1, 0.15 -> width 59.06, height 88.58.
  Plot plot = draw("SI0.2,0.3;PA0,0;PD10,10;SC;SC1,1;");
  // Two set-up calls come first, so index 2 is the font chosen by the size instruction.
  EXPECT_EQ(plot.calls[2], "selectFont 89 59 weight 400 pf 0x31");
  // With nothing between SC and its semicolon, the numbers that follow are taken as a character
  // size and give the same font as SI.
  Plot scaled = draw("SC;0.2,0.3;PA0,0;PD10,10;");
  EXPECT_EQ(scaled.calls[2], "selectFont 89 59 weight 400 pf 0x31");
}

TEST(HpglRenderer, EscapeStopsThePlotAsIfTheFileEnded) {
  testing::ScriptedHost host;
  host.stopAfterPolls = 2;
  Plot plot = draw("PA0,0;PD100,100;PD200,0;PD0,0;", host);
  // Stopping is no error: the result is 1, and of the four instructions only the last is left
  // undrawn.
  EXPECT_EQ(plot.result, 1);
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 0 0", "lineTo 50 50", "lineTo 100 0"}));
}

TEST(HpglRenderer, MissingFileReturnsZeroSilently) {
  RecordingCanvas canvas;
  testing::ScriptedHost host;
  Extents extents = kCardContent;
  EXPECT_EQ(drawHpglPlot(canvas, "/nonexistent/plot.hpg", extents, host), 0);
  EXPECT_TRUE(host.messages.empty());
  // Nothing at all is recorded, not even the set-up, so a missing file leaves the canvas as it
  // was.
  EXPECT_TRUE(canvas.recording().empty());
}

TEST(HpglRenderer, DrawsAFile) {
  testing::TempDir dir;
  std::string path = dir.write("PLAN.HPG", "IN;PU0,0;PD1000,0,1000,1000;");
  RecordingCanvas canvas;
  testing::ScriptedHost host;
  Extents extents = kCardContent;
  EXPECT_EQ(drawHpglPlot(canvas, path, extents, host), 1);
  EXPECT_EQ(extents, (Extents{-16, -16, 516, 516}));
}

// --- HP-GL/2 and plots wrapped for printers.

TEST(HpglRenderer, PrinterWrappersAroundAPlotAreSkipped) {
  // Job language, a printer reset, page set-up, raster data (3 bytes), HP-GL/2, PCL text after
  // leaving HP-GL/2 (passed over), then the job's end.
  const std::string pcl =
      "\x1b%-12345X@PJL JOB NAME=\"PLAN\"\r\n@PJL ENTER LANGUAGE=PCL\r\n"
      "\x1b"
      "E\x1b&l1O\x1b*b3WPAX\x1b%1BIN;SP1;PU0,0;PD1000,0,1000,1000;"
      "\x1b%0APCL TEXT\x1b*b2WPD\x1b"
      "E\x1b%-12345X@PJL EOJ\r\n";
  // In the text above, the escape byte and the letter E stand in separate literals, because E is a
  // hex digit and would otherwise become part of the escape's value.
  Plot plot = draw(pcl);
  EXPECT_EQ(plot.result, 1);
  EXPECT_TRUE(plot.messages.empty());
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 0 0", "lineTo 500 0", "lineTo 500 500"}));
  EXPECT_EQ(plot.extents, (Extents{-16, -16, 516, 516}));
  // Back in HP-GL/2 after PCL, the plot goes on.
  Plot again = draw("\x1b%0BPA0,0;PD100,0;\x1b%0ABOX\x1b%1BPD100,100;");
  EXPECT_EQ(drawn(again), (Lines{"moveTo 0 0", "lineTo 50 0", "lineTo 50 50"}));
}

TEST(HpglRenderer, CirclesAndArcsWidenTheExtentsByTheirWholeBox) {
  // Radius 250 about (500, 500): the whole circle is inside, its top too.
  Plot circle = draw("PA1000,1000;CI500;");
  EXPECT_EQ(circle.result, 1);
  // The circle spans 250 to 750 on both axes, and the margin is 500 / 30 = 16.
  EXPECT_EQ(circle.extents, (Extents{234, 234, 766, 766}));
  // A quarter arc from (0, 0) about (0, 500) to (500, 500).
  Plot arc = draw("PA0,0;PD;AA0,1000,90;");
  EXPECT_EQ(arc.extents, (Extents{-16, -16, 516, 516}));
}

TEST(HpglRenderer, CircleWithAChordAngleIsDrawnInChords) {
  // A chord angle of 90 gives four chords as one polyline of five points, the first repeated to
  // close it. The pen stays at the centre, so the relative move ends at 505.
  Plot plot = draw("PA1000,1000;CI500,90;PR10,0;");
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 500 500", "moveTo 505 500"}));
  EXPECT_EQ(only(plot, {"polyline"}),
            (Lines{"polyline 5 750,500 500,750 250,500 500,250 750,500"}));
}

TEST(HpglRenderer, ArcsAreDrawnAsChordsAndMoveThePen) {
  struct Case {
    const char* name;
    const char* hpgl;
    Lines drawn;
  };
  // The centre is (0, 500) and the radius 500. After 30 degrees the point is 500 * sin 30 = 250
  // across and 500 - 500 * cos 30 = 67 up.
  const Lines quarter{"moveTo 0 0", "lineTo 250 67", "lineTo 433 250", "lineTo 500 500"};
  // The three points fix a centre of (500, 0) with radius 500. The first 45-degree chord ends at
  // 500 - 354 = 146 across and 354 up.
  const Lines half{"moveTo 0 0", "lineTo 146 354", "lineTo 500 500", "lineTo 854 354",
                   "lineTo 1000 0"};
  // The absolute and relative forms share their numbers because the pen starts at the origin. With
  // the pen up only the arc's end is recorded, and points on one line draw a single straight line
  // to the last.
  const Case cases[] = {
      {"aa_absolute_centre", "PA0,0;PD;AA0,1000,90,30;", quarter},
      {"ar_relative_centre", "PA0,0;PD;AR0,1000,90,30;", quarter},
      {"at_through_a_point", "PA0,0;PD;AT1000,1000,2000,0,45;", half},
      {"rt_relative_points", "PA0,0;PD;RT1000,1000,2000,0,45;", half},
      {"pen_up_only_moves",
       "PA0,0;PU;AA0,1000,90;PD0,0;",
       {"moveTo 0 0", "moveTo 500 500", "lineTo 0 0"}},
      {"three_points_on_a_line_draw_straight",
       "PA0,0;PD;AT1000,0,2000,0;",
       {"moveTo 0 0", "lineTo 1000 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(drawn(draw(std::string(c.hpgl) + "PU;")), c.drawn);
  }
  // Five-degree chords by default.
  Plot plot = draw("PA0,0;PD;AA0,1000,90;");
  // A sweep of 90 degrees in chords of five gives 18 lines.
  EXPECT_EQ(only(plot, {"lineTo"}).size(), 18u);
  EXPECT_EQ(only(plot, {"lineTo"}).back(), "lineTo 500 500");
}

TEST(HpglRenderer, RectanglesAndWedgesAreOutlinedOrFilled) {
  struct Case {
    const char* name;
    const char* hpgl;
    Lines shapes;
  };
  // An outline repeats its first point to close, a filled shape does not: five points against four
  // for the rectangle, six against five for the wedge. The wedge starts at its centre, and its
  // first chord from (250, 0) ends at 250 * cos 30 = 217 and 250 * sin 30 = 125.
  const Case cases[] = {
      {"ea_absolute_corner", "PA0,0;EA1000,500;", {"polyline 5 0,0 500,0 500,250 0,250 0,0"}},
      {"er_relative_corner",
       "PA100,100;ER1000,500;",
       {"polyline 5 50,50 550,50 550,300 50,300 50,50"}},
      {"ra_filled", "PA0,0;RA1000,500;", {"polyPolygon 1 4 4 0,0 500,0 500,250 0,250"}},
      {"rr_filled_relative",
       "PA100,100;RR1000,500;",
       {"polyPolygon 1 4 4 50,50 550,50 550,300 50,300"}},
      {"ew_edge_wedge", "PA0,0;EW500,0,90,30;", {"polyline 6 0,0 250,0 217,125 125,217 0,250 0,0"}},
      {"wg_filled_wedge",
       "PA0,0;WG500,0,90,30;",
       {"polyPolygon 1 5 5 0,0 250,0 217,125 125,217 0,250"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plot plot = draw(std::string(c.hpgl) + "PA0,0;PD1000,1000;");
    EXPECT_EQ(plot.result, 1);
    EXPECT_EQ(only(plot, {"polyline", "polyPolygon"}), c.shapes);
  }
  // Solid fills take the pen's colour and no outline, then the pen comes back.
  Plot fill = draw("SP2;PA0,0;RA1000,500;PD1000,1000;");
  EXPECT_TRUE(has(fill, "selectPen null 1 0,0,0"));
  EXPECT_TRUE(has(fill, "selectBrush solid 192,0,0"));
  EXPECT_EQ(pens(fill).back(), "selectPen solid 1 192,0,0");
}

TEST(HpglRenderer, HatchFillsDrawLinesInsideTheShape) {
  // Lines 50 apart across a 500 x 500 square: y = 0, 50, ..., 450.
  Plot hatched = draw("FT3,100,0;PA0,0;RA1000,1000;");
  Lines lines = only(hatched, {"polyline"});
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "polyline 2 0,0 500,0");
  EXPECT_EQ(lines[9], "polyline 2 0,450 500,450");
  // Hatch lines are drawn with the current pen, so the outline is not switched off as it is for a
  // solid fill.
  EXPECT_FALSE(has(hatched, "selectPen null 1 0,0,0"));
  // Cross-hatching adds the lines across.
  EXPECT_EQ(only(draw("FT4,100,0;PA0,0;RA1000,1000;"), {"polyline"}).size(), 20u);
  // FT 1 goes back to solid.
  EXPECT_EQ(only(draw("FT3,100;FT1;PA0,0;RA1000,1000;"), {"polyPolygon"}).size(), 1u);
}

TEST(HpglRenderer, PolygonModeCollectsMovesForEdgingAndFilling) {
  // PM0 takes the current point as the first corner, PM1 closes one part and begins the next, and
  // PM2 ends collecting. FP then fills both parts in one call, while EP outlines them one by one.
  Plot plot = draw("PA0,0;PM0;PD1000,0,1000,1000;PM1;PU2000,0;PD3000,0,3000,1000;PM2;FP;EP;");
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 0 0"}));  // nothing drawn while collecting
  // The polyPolygon line lists the number of parts, the points in each and the total: 2, then 3
  // and 3, then 6. The filter also covers the fill mode, which shows that a plain FP does not set
  // it, unlike FP1 below.
  EXPECT_EQ(
      only(plot, {"polyPolygon", "polyline", "setPolyFillMode"}),
      (Lines{"polyPolygon 2 3 3 6 0,0 500,0 500,500 1000,0 1500,0 1500,500",
             "polyline 4 0,0 500,0 500,500 0,0", "polyline 4 1000,0 1500,0 1500,500 1000,0"}));
  EXPECT_EQ(plot.extents, (Extents{-50, -16, 1550, 516}));
  Plot winding = draw("PA0,0;PM0;PD1000,0,1000,1000;PM2;FP1;");
  EXPECT_TRUE(has(winding, "setPolyFillMode winding"));
}

TEST(HpglRenderer, EncodedPolylinesInBothBases) {
  // Pen up to (0, 0) absolute, then relative draws of (1000, 0) and (0, 1000).
  // Base 64: 0 = 191; 1000 (2000 = 16 + 31 x 64) = 'O' 222.
  const std::string base64 = "PE<=\xBF\xBFO\xDE\xBF\xBFO\xDE;";
  // Base 32: 0 = '_'; 1000 (2000 = 16 + 30 x 32 + 1 x 1024) = 'O' ']' '`'.
  const std::string base32 = "PE7<=__O]`__O]`;";
  const Lines square{"moveTo 0 0", "lineTo 500 0", "lineTo 500 500"};
  // The plot starts elsewhere, at (50, 50), so the move to 0 0 shows that the '=' flag makes the
  // pair absolute.
  EXPECT_EQ(drawn(draw("PA100,100;" + base64)),
            (Lines{"moveTo 50 50", "moveTo 0 0", "lineTo 500 0", "lineTo 500 500"}));
  EXPECT_EQ(drawn(draw(base32)), square);
  // A pen number (2 = 4 -> 195), and one fractional bit halving what follows.
  Plot pen = draw("PE:\xC3>\xC1<=\xBF\xBFO\xDE\xBF;PU;");
  EXPECT_TRUE(has(pen, "selectPen solid 1 192,0,0"));
  // The number that meant 1000 above now carries one fractional bit and means 500, which halves to
  // 250 on the canvas.
  EXPECT_EQ(drawn(pen), (Lines{"moveTo 0 0", "lineTo 250 0"}));
}

TEST(HpglRenderer, BezierCurvesEndAtTheirLastPoint) {
  Plot plot = draw("PA0,0;PD;BZ0,1000,1000,1000,1000,0;PU;");
  Lines lines = only(plot, {"lineTo"});
  // The curve is drawn in 16 chords, so entry 7 is the end of the eighth, half way along: x is (3
  // * 500 + 500) / 8 = 250 and y is (3 * 500 + 3 * 500) / 8 = 375.
  ASSERT_EQ(lines.size(), 16u);
  EXPECT_EQ(lines[7], "lineTo 250 375");  // t = 1/2
  EXPECT_EQ(lines.back(), "lineTo 500 0");
  EXPECT_EQ(only(draw("PA0,0;PD;BR0,1000,1000,1000,1000,0;PU;"), {"lineTo"}), lines);
}

TEST(HpglRenderer, RotationTurnsTheWholePlot) {
  Plot ninety = draw("RO90;PU0,0;PD1000,-200;");
  // A quarter turn maps (x, y) to (-y, x): (1000, -200) becomes (200, 1000) and is halved to (100,
  // 500).
  EXPECT_EQ(drawn(ninety), (Lines{"moveTo 0 0", "lineTo 100 500"}));
  EXPECT_EQ(ninety.extents, (Extents{-3, -16, 103, 516}));
  Plot label = draw("RO90;PA0,0;LBA\x03PD0,100;");
  // The font turns with the plot; its angle is given in tenths of a degree, so 900 is 90 degrees.
  EXPECT_TRUE(has(label, "selectFont 111 84 weight 400 pf 0x31 esc 900"));
  Plot quarterBack = draw("RO270;PU0,0;PD1000,-200;");
  // The point halves to (-100, -500); adding a half and truncating gives -99 and -499.
  EXPECT_EQ(drawn(quarterBack), (Lines{"moveTo 0 0", "lineTo -99 -499"}));
  // IN turns it back.
  EXPECT_EQ(drawn(draw("RO90;IN;PU0,0;PD1000,-200;")), (Lines{"moveTo 0 0", "lineTo 500 -99"}));
}

TEST(HpglRenderer, ScalingMapsUserUnitsOntoP1AndP2) {
  struct Case {
    const char* name;
    const char* hpgl;
    Lines drawn;
  };
  // In the first case user unit 50 of 100 lies at 5000 of 10000 and halves to 2500. Isotropic
  // scaling takes the smaller factor, here 50 per unit; the width left over is 5000, and half of
  // it goes to the left, so drawing starts at 2500 / 2 = 1250. The point-factor form multiplies
  // directly: 100 * 2 / 2 = 100 and 100 * 3 / 2 = 150.
  const Case cases[] = {
      {"anisotropic",
       "IP0,0,10000,10000;SC0,100,0,100;PA50,50;PD100,100;",
       {"moveTo 2500 2500", "lineTo 5000 5000"}},
      {"isotropic_centred",
       "IP0,0,10000,5000;SC0,100,0,100,1;PA0,0;PD100,100;",
       {"moveTo 1250 0", "lineTo 3750 2500"}},
      {"isotropic_left",
       "IP0,0,10000,5000;SC0,100,0,100,1,0,0;PA0,0;PD100,100;",
       {"moveTo 0 0", "lineTo 2500 2500"}},
      {"point_factor",
       "IP0,0,10000,10000;SC0,2,0,3,2;PA100,100;PD200,200;",
       {"moveTo 100 150", "lineTo 200 300"}},
      {"relative_moves_scale_too",
       "IP0,0,10000,10000;SC0,100,0,100;PA0,0;PR10,10;PD10,0;",
       {"moveTo 0 0", "moveTo 500 500", "lineTo 1000 500"}},
      {"two_parameter_plot_size_gives_p1_p2",
       "PS20000,10000;SC0,100,0,100;PA100,100;PD0,0;",
       {"moveTo 10000 5000", "lineTo 0 0"}},
      {"without_p1_p2_user_units_stay",
       "SC0,100,0,100;PA100,100;PD0,0;",
       {"moveTo 50 50", "lineTo 0 0"}},
      {"sc_without_parameters_ends_scaling",
       "IP0,0,10000,10000;SC0,100,0,100;SC;PA100,100;PD0,0;",
       {"moveTo 50 50", "lineTo 0 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(drawn(draw(c.hpgl)), c.drawn);
  }
  // The two-parameter plot size also serves as the page: its halved corner forms the high sides,
  // and the margin of the drawing reaches -1 on the low ones.
  EXPECT_EQ(draw("PS20000,10000;PA0,0;PD100,100;").extents, (Extents{-1, -1, 10000, 5000}));
}

TEST(HpglRenderer, InputWindowClipsTheDrawing) {
  Plot plot = draw("IW0,0,1000,1000;PA0,0;PD2000,2000;IW;PD0,2000;");
  // The window is a clip set between save and restore, so the bare IW must restore before the next
  // line. The line keeps its full coordinates in the recording; cutting it is left to the canvas.
  EXPECT_EQ(only(plot, {"save", "intersectClipRect", "restore", "lineTo"}),
            (Lines{"save", "intersectClipRect 0 0 500 500", "lineTo 1000 1000", "restore",
                   "lineTo 0 1000"}));
}

TEST(HpglRenderer, LabelDirectionOriginSpacingAndSlant) {
  struct Case {
    const char* name;
    const char* hpgl;
    Lines text;
  };
  // The default label: 17 above the pen, 251 wide for two characters.
  const Case cases[] = {
      {"di_up_the_page", "DI0,1;PA0,0;LBAB\x03PD0,1000;", {"text -16 0 \"AB\"", "lineTo 0 500"}},
      {"lo4_centred", "LO4;PA1000,0;LBAB\x03", {"text 374 17 \"AB\""}},
      {"lo7_right", "LO7;PA1000,0;LBAB\x03", {"text 249 17 \"AB\""}},
      {"lo3_top", "LO3;PA0,0;LBAB\x03", {"text 0 -93 \"AB\""}},
      {"es_one_space_more", "ES1;PA0,0;LBA\x03LBB\x03", {"text 0 17 \"A\"", "text 251 17 \"B\""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Plot plot = draw(std::string(c.hpgl) + "PA0,0;PD100,100;");
    // The second prefix picks up the line of the first case alone, the other cases having none
    // that ends at (0, 500).
    Lines text = only(plot, {"text", "lineTo 0 500"});
    EXPECT_EQ(text, c.text);
  }
  EXPECT_TRUE(has(draw("DI0,1;PA0,0;PD100,100;"), "selectFont 111 84 weight 400 pf 0x31 esc 900"));
  EXPECT_TRUE(has(draw("SL0.5;PA0,0;PD100,100;"), "selectFont 111 84 weight 400 pf 0x31 italic"));
  // DR: a direction relative to P2 - P1 (here a 2:1 page, so 1,1 is about 26.6 degrees).
  EXPECT_TRUE(has(draw("IP0,0,2000,1000;DR1,1;PA0,0;PD100,100;"),
                  "selectFont 111 84 weight 400 pf 0x31 esc 266"));
}

TEST(HpglRenderer, FontDefinitionsSetSizeAndSlant) {
  // 12 points high (SI 0.423 cm), 10 characters an inch (cells of 0.254 cm).
  Plot plot = draw("SD4,12,3,10,5,1;SS;PA0,0;PD100,100;");
  EXPECT_TRUE(has(plot, "selectFont 125 50 weight 400 pf 0x31 italic"));
  Plot alternate = draw("AD4,24;SA;PA0,0;PD100,100;SS;");
  // Twice the points give twice the height, 250 against 125. AD defines the second font, and SA
  // makes it current.
  EXPECT_TRUE(has(alternate, "selectFont 250 190 weight 400 pf 0x31"));
}

TEST(HpglRenderer, SymbolModeDrawsItsCharacterAtEveryPoint) {
  Plot plot = draw("SM*;PA0,0;PD1000,0;SM;PD1000,1000;");
  // The symbol is centred on the point, so its text starts left of it and above. SM without a
  // character ends the mode, which is why the third point has none.
  EXPECT_EQ(only(plot, {"text"}), (Lines{"text -41 55 \"*\"", "text 458 55 \"*\""}));
  // The character may be a letter: it is no instruction.
  EXPECT_EQ(only(draw("SMA;PA0,0;PD1000,1000;"), {"text"}).size(), 2u);
}

TEST(HpglRenderer, PenColourWidthAndColourRange) {
  struct Case {
    const char* name;
    const char* hpgl;
    const char* pen;
  };
  // Widths are in millimetres at 40 plot units each: 0.5 gives 20, halved to 10. After WU1 the
  // width is a percentage of the distance from P1 to P2: the diagonal of 3000 by 4000 is 5000, one
  // percent is 50, halved to 25. With the range 0 to 100, colour value 50 becomes 127.5, rounded
  // to 128.
  const Case cases[] = {
      {"pc_sets_a_colour", "PC1,10,20,30;SP1;", "selectPen solid 1 10,20,30"},
      {"pc_pen_only_restores_it", "PC2,10,20,30;PC2;SP2;", "selectPen solid 1 192,0,0"},
      {"cr_scales_the_colours", "CR0,100,0,100,0,100;PC2,100,50,0;SP2;",
       "selectPen solid 1 255,128,0"},
      {"pw_millimetres", "PW0.5;SP2;", "selectPen solid 10 192,0,0"},
      {"pw_for_one_pen", "PW1,2;SP2;", "selectPen solid 20 192,0,0"},
      {"pw_relative", "IP0,0,3000,4000;WU1;PW1;SP2;", "selectPen solid 25 192,0,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pens(draw(std::string(c.hpgl) + "PA0,0;PD100,100;")).back(), c.pen);
  }
}

TEST(HpglRenderer, SetUpInstructionsOfHpgl2AreKnown) {
  // Plot name and comment in quotes (letters that are no instructions), pens, merge control,
  // transparency, quality, line attributes.
  Plot plot = draw(
      "BP1,\"PLAN B\";CO\"DRAWN BY A CAD PROGRAM\";IN;NP8;MC0;TR0;QL100;LA1,4,2,4;AC;FR;"
      "PA0,0;PD100,100;");
  EXPECT_EQ(plot.result, 1);
  EXPECT_TRUE(plot.messages.empty());
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 0 0", "lineTo 50 50"}));
}

// Found by the fuzz target: a number beyond every integer as FT's fill type. Such numbers in
// any of the HP-GL/2 instructions draw something or nothing, never undefined behaviour.
TEST(HpglRenderer, NumbersBeyondEveryIntegerAreHarmless) {
  const std::string huge(40, '9');
  for (const char* instruction : {"FT", "SD", "AD", "PW", "PC", "SC0,1,0,1,", "CI", "AA0,0,", "EW",
                                  "WG", "LO", "RO", "DI", "ES", "CR", "IW", "PS", "PM"}) {
    SCOPED_TRACE(instruction);
    Plot plot = draw("IP0,0,100,100;PA0,0;" + std::string(instruction) + huge + "," + huge +
                     ";SS;PD1000,1000;RA10,10;EP;FP;");
    // Either result will do; what counts is that drawing comes back and replaces the initial -1.
    EXPECT_TRUE(plot.result == 0 || plot.result == 1);
  }
}

TEST(HpglRenderer, HatchingFarFromTheOriginEnds) {
  // Scaled so that the hatch rows lie where adding one spacing no longer changes a coordinate.
  Plot plot = draw("IN;PS20000,10000;IP0,0,10000,10000;SC0,777777777777777777,100,0,100,1;"
                   "FT3,5;PA10,10;RA60,60;FT4,5,45;RR-5,-5;");
  // Reaching this line is the real check, since a hatching loop that made no progress would not
  // return.
  EXPECT_TRUE(plot.result == 0 || plot.result == 1);
}

TEST(HpglRenderer, UnknownInstructionIsTracedWithItsOffset) {
  testing::TempDir dir;
  TraceLog trace;
  trace.setEnabled(true);
  trace.setStartDirectory(dir.path().string());
  Plot plot = draw("PA0,0;PD100,100;QQ;", {}, &trace);
  EXPECT_EQ(plot.messages, std::vector<int>{18});
  std::ifstream log(trace.path());
  // The extra parentheses round the first iterator keep this from being parsed as a function
  // declaration.
  std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
  // Offsets count from 0: "PA0,0;" takes 6 bytes and "PD100,100;" takes 10, so QQ starts at byte
  // 16.
  EXPECT_NE(text.find("HPGL: unknown or malformed instruction QQ at byte 16"), std::string::npos)
      << text;
}

}  // namespace
}  // namespace kenmo
