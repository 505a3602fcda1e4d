#include "render/hpgl_renderer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/recording.h"
#include "scripted_host.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

struct Plot {
  int result = -1;
  Extents extents;
  std::vector<std::string> calls;  // the recorded calls, one per entry
  std::vector<int> messages;
};

constexpr Extents kCardContent{0, 0, 8079, 5520};

Plot draw(std::string_view hpgl, testing::ScriptedHost host = {}) {
  RecordingCanvas canvas;
  Plot plot;
  plot.extents = kCardContent;
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(hpgl.data()),
                                      hpgl.size());
  plot.result = drawHpglBytes(canvas, bytes, plot.extents, host);
  std::istringstream lines(canvas.take().dump());
  for (std::string line; std::getline(lines, line);) plot.calls.push_back(line);
  plot.messages = host.messages;
  return plot;
}

// The drawing calls only: moves, lines, arcs and text.
std::vector<std::string> drawn(const Plot& plot) {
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
  for (std::size_t i = 1; i + 3 < plot.calls.size(); ++i) {
    if (plot.calls[i].starts_with("selectPen")) out.push_back(plot.calls[i]);
  }
  return out;
}

using Lines = std::vector<std::string>;

TEST(HpglRenderer, DrawsTwoLinesAndWidensBoundsByOneThirtieth) {
  Plot plot = draw("IN;SP1;PU0,0;PD1000,0,1000,1000;");
  EXPECT_EQ(plot.result, 1);
  EXPECT_EQ(plot.extents, (Extents{-16, -16, 516, 516}));
  EXPECT_TRUE(plot.messages.empty());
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
  EXPECT_EQ(drawn(draw("PA100\r\n,2\t00;PD0,0;")), (Lines{"moveTo 50 100", "lineTo 0 0"}));
  // 897 spaces and "10" fill the text: x = 5, y kept; the ",20" left over is skipped.
  Plot plot = draw("PU0,8;PA" + std::string(897, ' ') + "10,20;PD0,0;");
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 0 4", "moveTo 5 4", "lineTo 0 0"}));
}

TEST(HpglRenderer, LoneNumberKeepsThePreviousPairsY) {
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
  Plot plot = draw("PA100,100;PR10,0;PD10,10;PA0,0;");
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 50 50", "moveTo 55 50", "lineTo 60 55", "lineTo 0 0"}));
}

TEST(HpglRenderer, CircleIsAFullArcAndThePenStaysAtTheCentre) {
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
    std::string hpgl = std::string(c.hpgl) + "PU0,0;PD10,10;";
    EXPECT_EQ(pens(draw(hpgl)), c.pens) << c.name;
  }
}

TEST(HpglRenderer, PenSelectionAlsoSetsTheTextColour) {
  Plot plot = draw("SP3;PU0,0;PD10,10;");
  EXPECT_EQ(plot.calls[3], "setTextColor 0,192,0");
}

TEST(HpglRenderer, RefusesPlotsWithoutExtent) {
  struct Case {
    const char* name;
    const char* hpgl;
  };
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
  EXPECT_EQ(plot.extents, (Extents{-1, -1, 51, 51}));
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 0 0", "lineTo 50 50"}));
  // The pen and font are restored even after the error.
  EXPECT_EQ(plot.calls.back(), "setTextColor 0,0,0");
}

TEST(HpglRenderer, ParseErrors) {
  const char* cases[] = {"PA0,0;PD100,100;Pa", "PA0,0;PD100,100;QQ", "PA0,0;PD100,100;\x1b.*",
                         "PA0,0;PD100,100;\x1b.C", "PA0,0;PD100,100;P", "PA0,0;PD100,100;\x1b"};
  for (const char* hpgl : cases) {
    Plot plot = draw(hpgl);
    EXPECT_EQ(plot.result, 0) << hpgl;
    EXPECT_EQ(plot.messages, std::vector<int>{18}) << hpgl;
  }
}

TEST(HpglRenderer, SkipsListedInstructionsAndDeviceControl) {
  Plot plot = draw("\x1b.(\x1b.I81;;17:\x1b.A,SA;VS10;PA0,0;PD100,100;\x1b.Z");
  EXPECT_EQ(plot.result, 1);
  EXPECT_TRUE(plot.messages.empty());
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 0 0", "lineTo 50 50"}));
}

TEST(HpglRenderer, DeviceControlTextIsALabelToo) {
  Plot plot = draw("\x1b.A" + std::string(900, '1') + ",PA0,0;PD100,100;");
  EXPECT_EQ(plot.result, 1);
  EXPECT_EQ(plot.messages, std::vector<int>{44});
}

TEST(HpglRenderer, ByteFFEndsThePlot) {
  Plot plot = draw("PA0,0;PD100,100;\xffPD300,0;");
  EXPECT_EQ(plot.result, 1);
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 0 0", "lineTo 50 50"}));
}

TEST(HpglRenderer, PageSizeEnlargesExtents) {
  Plot plot = draw("PS4;PA2000,2000;PD4000,4000;");
  EXPECT_EQ(plot.result, 1);
  EXPECT_EQ(plot.extents, (Extents{603, 521, 10603, 7721}));
  Plot beyond = draw("PS4;PA0,0;PD4000,4000;");
  EXPECT_EQ(beyond.extents, (Extents{-66, -66, 10603, 7721}));
  Plot a0 = draw("PS0;PA0,0;PD40000,40000;");
  EXPECT_EQ(a0.extents, (Extents{-666, -666, 20666, 20666}));
}

TEST(HpglRenderer, PageSizeOutOfRangeDoesNothing) {
  Plot plot = draw("PS128;PA1000,1000;PD2000,2000;");
  EXPECT_EQ(plot.extents, (Extents{484, 484, 1016, 1016}));
}

TEST(HpglRenderer, InputP1P2SetsAHalvedPage) {
  Plot plot = draw("IP0,0,5001,3001;PA1000,1000;PD2000,2000;");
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
  EXPECT_EQ(plot.extents, (Extents{-8, -1, 259, 51}));
}

TEST(HpglRenderer, TerminatorAndBufferedLabel) {
  Plot plot = draw("DT@;BLXY@PA0,0;PB;DF;PB;LBZ\x03PD100,100;");
  EXPECT_EQ(drawn(plot),
            (Lines{"moveTo 0 0", "text 0 17 \"XY\"", "text 251 17 \"Z\"", "lineTo 50 50"}));
}

TEST(HpglRenderer, SemicolonTerminatorFallsBackToEtx) {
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
  EXPECT_EQ(plot.calls[2], "selectFont 89 59 weight 400 pf 0x31");
  Plot scaled = draw("SC;0.2,0.3;PA0,0;PD10,10;");
  EXPECT_EQ(scaled.calls[2], "selectFont 89 59 weight 400 pf 0x31");
}

TEST(HpglRenderer, EscapeStopsThePlotAsIfTheFileEnded) {
  testing::ScriptedHost host;
  host.stopAfterPolls = 2;
  Plot plot = draw("PA0,0;PD100,100;PD200,0;PD0,0;", host);
  EXPECT_EQ(plot.result, 1);
  EXPECT_EQ(drawn(plot), (Lines{"moveTo 0 0", "lineTo 50 50", "lineTo 100 0"}));
}

TEST(HpglRenderer, MissingFileReturnsZeroSilently) {
  RecordingCanvas canvas;
  testing::ScriptedHost host;
  Extents extents = kCardContent;
  EXPECT_EQ(drawHpglPlot(canvas, "/nonexistent/plot.hpg", extents, host), 0);
  EXPECT_TRUE(host.messages.empty());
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

}  // namespace
}  // namespace kenmo
