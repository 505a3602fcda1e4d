#include "shell/export_print_lines.h"

#include <gtest/gtest.h>

namespace kenmo::testing {
namespace {

// Ten units per character, lines 20 high.
Size measure(std::string_view text) {
  return {static_cast<std::int32_t>(text.size()) * 10, 20};
}

// Page width P = 950, height Q = 920: lines start at P/20 = 47 and pages at Q/20 = 46.
constexpr std::int32_t kP = 950;
constexpr std::int32_t kQ = 920;

TEST(PrintTextLines, CutsAtLineFeedsTrimsBlanksAndStacksTheLines) {
  Rect line{47, 46, kP, kQ};
  auto placed = placePrintTextLines("Valve   \n\nPump\n", line, kP, kQ, measure);
  ASSERT_EQ(placed.size(), 4u);
  EXPECT_EQ(placed[0].text, "Valve");
  EXPECT_EQ(placed[0].box, (Rect{47, 46, 97, 66}));
  EXPECT_EQ(placed[1].text, " ");  // an empty line prints as one blank
  EXPECT_EQ(placed[1].box, (Rect{47, 66, 57, 86}));
  EXPECT_EQ(placed[2].text, "Pump");
  EXPECT_EQ(placed[3].text, " ");  // the piece after the last line feed
  EXPECT_EQ(placed[3].box.top, 106);
  for (const auto& p : placed) EXPECT_FALSE(p.newPageFirst);
  EXPECT_EQ(line, (Rect{47, 126, kP, 226}));
}

TEST(PrintTextLines, WideLineWrapsWithinThePageWidth) {
  Rect line{47, 100, kP, 200};
  // 200 characters end at 2047; 2047 / (950 - 47) = 2 more lines of 20.
  auto placed = placePrintTextLines(std::string(200, 'x'), line, kP, kQ, measure);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].box, (Rect{47, 100, kP, 160}));
  EXPECT_EQ(line.top, 160);
}

TEST(PrintTextLines, LinePastThePageHeightStartsANewPage) {
  Rect line{47, 880, kP, 980};
  auto placed = placePrintTextLines("a\nb\nc", line, kP, kQ, measure);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_FALSE(placed[1].newPageFirst);  // ends exactly at the page height
  EXPECT_EQ(placed[1].box, (Rect{47, 900, 57, 920}));
  EXPECT_TRUE(placed[2].newPageFirst);
  EXPECT_EQ(placed[2].box, (Rect{47, 46, 57, 66}));
  EXPECT_EQ(line.top, 66);
}

TEST(PrintTextLines, PageNarrowerThanItsMarginDoesNotDivideByZero) {
  Rect line{0, 0, 0, 0};
  auto placed = placePrintTextLines("abc", line, 0, 1000, measure);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].box, (Rect{0, 0, 0, 20}));
}

}  // namespace
}  // namespace kenmo::testing
