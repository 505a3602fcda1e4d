/*
 * Draws short text documents on a recording canvas and checks the text calls, page extents and
 * font selection. Lines are 15 units apart and characters 8 wide, which is where the expected
 * positions and sizes come from. Most tests go through draw, which keeps only the text calls; the
 * font test calls the renderer itself because it needs the whole dump.
 */
#include "render/text_document_renderer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/recording.h"
#include "scripted_host.h"

namespace kenmo {
namespace {

struct Page {
  int result = -1;
  Extents extents;
  std::vector<std::string> texts;  // the text calls
};

// The host is taken by value, so a test can set it up beforehand but sees no changes made to it
// here.
Page draw(std::string_view file, testing::ScriptedHost host = {}) {
  RecordingCanvas canvas;
  Page page;
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(file.data()),
                                      file.size());
  page.result = drawTextDocumentBytes(canvas, bytes, page.extents, host);
  std::istringstream lines(canvas.take().dump());
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("text ")) page.texts.push_back(line);
  }
  return page;
}

// Builds a line as the dump prints it, so a byte the dump escapes must be passed in its escaped
// form.
std::string text(int y, const std::string& s) {
  return "text 0 " + std::to_string(y) + " \"" + s + "\"";
}

TEST(TextDocumentRenderer, LongLineBreaksAfter82Characters) {
  Page page = draw(std::string(100, 'a'));
  EXPECT_EQ(page.result, 1);
  EXPECT_EQ(page.texts, (std::vector<std::string>{text(0, std::string(82, 'a')),
                                                  text(15, std::string(18, 'a'))}));
}

TEST(TextDocumentRenderer, TabsAdvanceToTheNextMultipleOfEight) {
  // Column 3 is padded by 5 to reach 8; column 8 is already a multiple, so its tab adds a full 8
  // and y lands in column 16.
  Page page = draw("abc\tx\nabcdefgh\ty\n\tz");
  EXPECT_EQ(page.texts,
            (std::vector<std::string>{text(0, "abc     x"), text(15, "abcdefgh        y"),
                                      text(30, "        z")}));
}

TEST(TextDocumentRenderer, ExtentsCountTheLineAfterTheLastLineFeed) {
  Page page = draw("ab\nabcd\n");
  // The width is one character more than the longest line, (4 + 1) * 8 = 40, and the two line
  // feeds give 2 * 15 = 30.
  EXPECT_EQ(page.extents, (Extents{0, 0, 8 * 5, 30}));
  // A line one character longer than the longest so far still widens the page.
  EXPECT_EQ(draw("abc\nabcd\n").extents, (Extents{0, 0, 8 * 5, 30}));
}

TEST(TextDocumentRenderer, DropsControlAndHighBytes) {
  Page page = draw("caf\xE9\x01\x7F!\r\nnext");
  // 0x7F is kept and appears escaped in the dump, while 0xE9, 0x01 and the carriage return vanish.
  EXPECT_EQ(page.texts, (std::vector<std::string>{text(0, "caf\\x7F!"), text(15, "next")}));
}

TEST(TextDocumentRenderer, ControlZAnd0xFFEndTheFile) {
  // The unfinished line before either end byte is still drawn.
  EXPECT_EQ(draw("one\ntwo\x1Athree").texts,
            (std::vector<std::string>{text(0, "one"), text(15, "two")}));
  EXPECT_EQ(draw("one\xFFtwo").texts, std::vector<std::string>{text(0, "one")});
}

TEST(TextDocumentRenderer, SelectsTheSystemFixedFontAndRestoresTheOldOne) {
  RecordingCanvas canvas;
  testing::ScriptedHost host;
  Extents extents;
  std::span<const std::uint8_t> none;
  EXPECT_EQ(drawTextDocumentBytes(canvas, none, extents, host), 1);
  EXPECT_EQ(canvas.take().dump(),
            "selectFont 15 8 weight 400 pf 0x31\nselectFont 0 0 weight 400 pf 0x00\n");
  EXPECT_EQ(extents, (Extents{0, 0, 0, 0}));
}

TEST(TextDocumentRenderer, EscapeStopsAfterTheLineInHand) {
  testing::ScriptedHost host;
  // Zero asks for a stop at the first poll; "one" still appears because the line in hand is
  // finished first.
  host.stopAfterPolls = 0;
  EXPECT_EQ(draw("one\ntwo\n", host).texts, std::vector<std::string>{text(0, "one")});
}

}  // namespace
}  // namespace kenmo
