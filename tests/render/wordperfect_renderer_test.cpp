#include "render/wordperfect_renderer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "platform/byte_reader.h"
#include "platform/recording.h"
#include "scripted_host.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

// A document whose text starts at offset 16, after the signature and the document pointer.
std::string wordPerfect(std::string_view text) {
  std::string out = "\xFFWPC";
  putU32le(out, 16);
  out.append(8, '\0');
  out += text;
  return out;
}

const std::string kBoldOn("\xC3\x0C\xC3", 3);
const std::string kBoldOff("\xC4\x0C\xC4", 3);

// The result starts at -1, which no test expects, so it can't be mistaken for the 0 of a refused
// document or the 1 of a drawn one.
struct Page {
  int result = -1;
  Extents extents;
  std::vector<std::string> calls;  // text, line and font calls
  std::vector<int> messages;
  std::size_t recorded = 0;
};

Page draw(std::string_view file, TraceLog* trace = nullptr) {
  RecordingCanvas canvas;
  RecordingCanvas screen;
  testing::ScriptedHost host;
  Page page;
  // The span only borrows the bytes of file, which therefore have to outlive the render call
  // below.
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(file.data()),
                                      file.size());
  page.result = drawWordPerfectDocumentBytes(canvas, screen, bytes, page.extents, host, trace);
  Recording recording = canvas.take();
  // Counted before the filter below, so a test that expects 0 also notices calls that are left out
  // of page.calls, such as selectPen.
  page.recorded = recording.size();
  std::istringstream lines(recording.dump());
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("text ") || line.starts_with("moveTo ") || line.starts_with("lineTo ") ||
        line.starts_with("selectFont ")) {
      page.calls.push_back(line);
    }
  }
  page.messages = host.messages;
  return page;
}

const std::string kPlainFont = "selectFont 15 0 weight 400 pf 0x22";
const std::string kBoldFont = "selectFont 15 0 weight 700 pf 0x22";
const std::string kCanvasFont = "selectFont 0 0 weight 400 pf 0x00";  // a fresh canvas's

TEST(WordPerfectRenderer, FilesThatAreNotWordPerfectFallBackWithMessage27AndDrawNothing) {
  // Eight bytes in total with a document pointer of 1000: the signature is right, but the text
  // would start past the end.
  std::string pointerBeyondTheEnd = "\xFFWPC";
  putU32le(pointerBeyondTheEnd, 1000);
  // Version 6 and later: product 1, file type 10, major version 2 (or above) at byte 10.
  std::string version6 = wordPerfect("text");
  version6[8] = 1;
  version6[9] = 10;
  version6[10] = 2;
  std::string version8 = version6;
  version8[10] = 3;
  // The explicit length of 12 keeps the zero bytes, at which a plain literal would be cut. The
  // second file has three bytes, one fewer than the signature.
  for (const std::string& file : {std::string("\xFFWPD\x10\0\0\0text", 12), std::string("\xFFWP"),
                                  pointerBeyondTheEnd, version6, version8}) {
    Page page = draw(file);
    EXPECT_EQ(page.result, 0);
    EXPECT_EQ(page.messages, std::vector<int>{27});
    EXPECT_EQ(page.recorded, 0u);
  }
}

TEST(WordPerfectRenderer, VersionFiveDocumentsStillDraw) {
  std::string version5 = wordPerfect("text\n");
  // Product and file type are the same as in version6 above; here the major version in byte 10 is
  // 0 rather than 2, and the document draws.
  version5[8] = 1;
  version5[9] = 10;
  version5[10] = 0;
  version5[11] = 1;
  Page page = draw(version5);
  EXPECT_EQ(page.result, 1);
  EXPECT_TRUE(page.messages.empty());
  EXPECT_NE(std::find(page.calls.begin(), page.calls.end(), "text 0 45 \"text\""),
            page.calls.end());
}

TEST(WordPerfectRenderer, DamagedVariableLengthFunctionFallsBackSilently) {
  // A length of 0, a length cut by the end of the file, a length too short for the margins.
  for (const std::string& function :
       {std::string("\xD4\x01\x00\x00more", 8), std::string("\xD0\x01\x05", 3),
        std::string("\xD0\x01\x04\x00more", 8)}) {
    // The text before the damaged function is good, yet nothing of it may be recorded: damage
    // found late still has to leave the canvas untouched. Unlike a foreign file, it raises no
    // message.
    Page page = draw(wordPerfect("text " + function));
    EXPECT_EQ(page.result, 0);
    EXPECT_TRUE(page.messages.empty());
    EXPECT_EQ(page.recorded, 0u);
  }
}

TEST(WordPerfectRenderer, TwoSpacesBetweenWordsAreLaidOutAsOne) {
  Page page = draw(wordPerfect("ab  cd\n"));
  EXPECT_EQ(page.result, 1);
  EXPECT_EQ(page.calls, (std::vector<std::string>{kPlainFont, "text 0 45 \"ab cd\"", kCanvasFont}));
  // The line feed moves the baseline from 45 to 60, and the bottom lies one more line of 15 below
  // it, at 75.
  EXPECT_EQ(page.extents, (Extents{0, 0, 580, 75}));
}

TEST(WordPerfectRenderer, BoldWordIsFlushedAndTheTextContinuesAfterIt) {
  Page page = draw(wordPerfect("one " + kBoldOn + "two" + kBoldOff + " three\n"));
  // Widths of the fixed measurer: 7 per character, 8 in bold.
  EXPECT_EQ(page.calls, (std::vector<std::string>{kPlainFont, "text 0 45 \"one\"", kBoldFont,
                                                  "text 28 45 \"two\"", kPlainFont,
                                                  "text 52 45 \" three\"", kCanvasFont}));
}

TEST(WordPerfectRenderer, HardPageBreakDrawsTwoGreyLinesOneUnitApart) {
  RecordingCanvas canvas;
  RecordingCanvas screen;
  testing::ScriptedHost host;
  Extents extents;
  // The literal is split because a hex escape takes in as many hex digits as follow, and "b" is
  // one of them.
  std::string file = wordPerfect(
      "a\x0C"
      "b");
  std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(file.data()),
                                      file.size());
  ASSERT_EQ(drawWordPerfectDocumentBytes(canvas, screen, bytes, extents, host, nullptr), 1);
  const std::string dump = canvas.take().dump();
  EXPECT_NE(dump.find("selectPen solid 1 160,160,160\n"), std::string::npos);
  // The break takes up a line of its own: "a" sits at 45, the rules at 60 and 59, and "b" at 75.
  // With no line feed after "b", the bottom is 75 + 15 = 90.
  EXPECT_NE(dump.find("text 0 45 \"a\"\nmoveTo 0 60\nlineTo 580 60\nmoveTo 0 59\nlineTo 580 59\n"
                      "text 0 75 \"b\"\n"),
            std::string::npos);
  EXPECT_EQ(extents.bottom, 90);
}

TEST(WordPerfectRenderer, WordsThatNoLongerFitMoveToTheNextLine) {
  std::string words;
  for (int i = 0; i < 17; ++i) words += "aaaa ";
  Page page = draw(wordPerfect(words + kBoldOn + "b" + kBoldOff));
  // Sixteen words of 35 units take 560 of the 580 available, and a seventeenth would reach 595.
  // The length 16 * 5 - 1 = 79 leaves off the space after the sixteenth word, which is not drawn
  // at the line's end.
  std::string sixteen = words.substr(0, 16 * 5 - 1);
  ASSERT_GE(page.calls.size(), 4u);
  EXPECT_EQ(page.calls[1], "text 0 45 \"" + sixteen + "\"");
  EXPECT_EQ(page.calls[2], "text 0 60 \"aaaa\"");
  // Only the word carried to the new line advances it: "aaaa " is 35 units wide.
  EXPECT_EQ(page.calls[4], "text 35 60 \"b\"");
}

TEST(WordPerfectRenderer, MarginsMoveTheLinesAndSetTheRightExtent) {
  // The length word 0x0C counts the 12 bytes after it: 4 zero bytes, two margins of 2 bytes and
  // the 4 closing bytes appended last.
  std::string margins("\xD0\x01\x0C\x00", 4);
  putU32le(margins, 0);
  putU16le(margins, 1200);  // left: 1200 / 21 = 57
  putU16le(margins, 2100);  // right: 580 - 2100 / 21 = 480
  margins += std::string("\x0A\x00\x01\xD0", 4);
  Page page = draw(wordPerfect(margins + "x\ny"));
  EXPECT_EQ(page.result, 1);
  ASSERT_EQ(page.calls.size(), 4u);
  EXPECT_EQ(page.calls[1], "text 57 45 \"x\"");
  EXPECT_EQ(page.calls[2], "text 57 60 \"y\"");
  EXPECT_EQ(page.extents.right, 480);
}

TEST(WordPerfectRenderer, IndentAndExtendedCharacters) {
  // The word 0xD2 = 210 at byte 6 becomes 210 / 21 = 10. That is a position on the line and not a
  // distance from the end of "a", which would give 7 + 10 = 17.
  std::string indent("\xC2\x00\x00\x00\x00\x00\xD2\x00\x00\x00\xC2", 11);  // indent 210 units
  Page page = draw(wordPerfect("a" + indent +
                               "b\xC0\x01\x02\xC0"
                               "c"));
  ASSERT_EQ(page.calls.size(), 4u);
  EXPECT_EQ(page.calls[1], "text 0 45 \"a\"");
  // The four-byte function C0 01 02 C0 turns into the single character B0, which joins its
  // neighbours in one text call.
  EXPECT_EQ(page.calls[2], "text 10 45 \"b\\xB0c\"");
}

TEST(WordPerfectRenderer, TracesControlBytesAndUnknownFunctionsWhenTraceIsOn) {
  testing::TempDir dir;
  TraceLog trace;
  trace.setEnabled(true);
  trace.setStartDirectory(dir.path().string());
  // Neither the control byte 01 nor the unknown function E0 stops the drawing. The function's
  // length of 2 covers the "xx" after it and shows up in brackets in the trace.
  Page page = draw(wordPerfect(std::string("a\x01\xE0\x07\x02\x00xx", 8)), &trace);
  EXPECT_EQ(page.result, 1);
  EXPECT_EQ(testing::TempDir::read(dir.path() / "r-trace.txt"),
            "WP: 3 Ctrl 1\r\nWP: 3 e0 7 (2)\r\n");
}

}  // namespace
}  // namespace kenmo
