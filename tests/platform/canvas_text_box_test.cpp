/*
 * Checks where drawTextInBox places lines and the text height it returns, using the recording
 * canvas's default font.
 */
#include "platform/canvas_text_box.h"

#include <gtest/gtest.h>

#include "platform/recording.h"

namespace kenmo {
namespace {

TEST(TextBox, WrapsAtWordsAndAligns) {
  RecordingCanvas c;  // default font: 8 units a character, 16 a line
  TextBoxFlags flags;
  flags.wordBreak = true;
  flags.align = HorizontalAlign::Right;
  // Ten characters fit in 80 units. "one two" takes 56 and starts at 80 - 56 = 24; "three four"
  // fills its line.
  EXPECT_EQ(drawTextInBox(c, {0, 0, 80, 100}, "one two three four", flags), 32);
  std::string dump = c.take().dump();
  EXPECT_EQ(dump,
            "setTextAlign left top\n"
            "text 24 0 \"one two\"\n"
            "text 0 16 \"three four\"\n"
            "setTextAlign left top\n");
}

TEST(TextBox, LongWordStandsAloneAndLineBreaksCount) {
  RecordingCanvas c;
  TextBoxFlags flags;
  flags.wordBreak = true;
  flags.calculateOnly = true;
  // Five characters fit; the long word, x and y take three lines, 3 * 16 = 48.
  EXPECT_EQ(drawTextInBox(c, {0, 0, 40, 100}, "abcdefghijk x\r\ny", flags), 48);
  EXPECT_TRUE(c.take().empty());
}

TEST(TextBox, CentresASingleLineVertically) {
  RecordingCanvas c;
  TextBoxFlags flags;
  flags.singleLine = true;
  flags.verticalCenter = true;
  flags.align = HorizontalAlign::Center;
  // Centred at (100 - 16) / 2 = 42 across and (40 - 16) / 2 = 12 down.
  EXPECT_EQ(drawTextInBox(c, {0, 0, 100, 40}, "ab", flags), 16);
  EXPECT_NE(c.take().dump().find("text 42 12 \"ab\""), std::string::npos);
}

}  // namespace
}  // namespace kenmo
