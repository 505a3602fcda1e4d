#include "shell/export_print_sink.h"

#include <gtest/gtest.h>

#include "platform/recording.h"

namespace kenmo::testing {
namespace {

TEST(PrintPage, TakesItsShareOfThePrintableArea) {
  const PrintPage page = printPage(2400, 3200, 300);
  EXPECT_EQ(page.width, 2280);
  EXPECT_EQ(page.height, 2944);
  EXPECT_EQ(page.firstLine, (Rect{114, 147, 2280, 2944}));
  EXPECT_EQ(page.fontHeight, 50);
}

TEST(ExportPrintSink, PrintsEachPieceAndEndsPagesAsTheyFill) {
  RecordingCanvas surface;
  // P = 190, Q = 46: lines start at 9, 2 and are 10 high in the 10-unit font.
  const PrintPage page = printPage(200, 50, 60);
  int pagesEnded = 0;
  {
    ExportPrintSink sink(surface, page, [&] { return ++pagesEnded < 2; });
    EXPECT_EQ(surface.state().font.weight, 600);
    EXPECT_EQ(surface.state().backgroundMode, BackgroundMode::Transparent);
    EXPECT_TRUE(sink.writeLine("one\ntwo"));
    EXPECT_TRUE(sink.writeLine("three\nfour"));  // four ends at 42
    EXPECT_TRUE(sink.writeLine("five"));         // would end at 52: a new page
    EXPECT_EQ(pagesEnded, 1);
    EXPECT_FALSE(sink.writeLine("six\nseven\neight\nnine"));  // cancelled at the next page
  }
  EXPECT_EQ(surface.saveDepth(), 0);
  const std::string calls = surface.recording().dump();
  EXPECT_NE(calls.find("text 9 32 \"four\""), std::string::npos) << calls;
  EXPECT_NE(calls.find("text 9 2 \"five\""), std::string::npos) << calls;
  EXPECT_NE(calls.find("text 9 32 \"eight\""), std::string::npos) << calls;
  EXPECT_EQ(calls.find("nine"), std::string::npos) << calls;
}

}  // namespace
}  // namespace kenmo::testing
