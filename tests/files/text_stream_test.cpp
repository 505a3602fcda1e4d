/*
 * Feeds TextStream short texts and checks how it splits them into lines, numbers and delimited
 * text. Each test builds its stream over a local string that outlives it, then calls the readers
 * in sequence, so a call starts where the one before it stopped. The line reader takes a length
 * limit and says through its last argument whether it had to cut the line.
 */
#include "files/text_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace kenmo {
namespace {

std::span<const std::uint8_t> bytesOf(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(TextStream, ReadsLinesEndingInLfOrCrLf) {
  std::string text = "one\r\ntwo\nthree";
  TextStream in(bytesOf(text));
  std::string line;
  // Starts as true so that the check below proves an uncut line resets the flag.
  bool cut = true;
  ASSERT_TRUE(in.readLine(line, 1199, cut));
  EXPECT_EQ(line, "one");
  EXPECT_FALSE(cut);
  ASSERT_TRUE(in.readLine(line, 1199, cut));
  EXPECT_EQ(line, "two");
  ASSERT_TRUE(in.readLine(line, 1199, cut));
  EXPECT_EQ(line, "three");
  EXPECT_FALSE(in.readLine(line, 1199, cut));
}

TEST(TextStream, CutsALongLineAndSkipsItsRest) {
  // With a limit of 1199, the last 101 letters must be dropped, or the second read would return
  // them instead of "next".
  std::string text = std::string(1300, 'a') + "\nnext\n";
  TextStream in(bytesOf(text));
  std::string line;
  bool cut = false;
  ASSERT_TRUE(in.readLine(line, 1199, cut));
  EXPECT_EQ(line.size(), 1199u);
  EXPECT_TRUE(cut);
  ASSERT_TRUE(in.readLine(line, 1199, cut));
  EXPECT_EQ(line, "next");
  EXPECT_FALSE(cut);
}

TEST(TextStream, SeesALineOnlyUpToANul) {
  // The length is given because a string built from the literal alone would end at the NUL.
  std::string text("ab\0cd\nef\n", 9);
  TextStream in(bytesOf(text));
  std::string line;
  bool cut = false;
  ASSERT_TRUE(in.readLine(line, 1199, cut));
  EXPECT_EQ(line, "ab");
  ASSERT_TRUE(in.readLine(line, 1199, cut));
  EXPECT_EQ(line, "ef");
}

TEST(TextStream, ReadsScanfStyleItemsAcrossLines) {
  std::string text = "# 3 FRAME.TXT\n 1 0 1 0.500000 -2 1e2 +3.25 \n0 0 0 {Next\npart} 12 More\n";
  TextStream in(bytesOf(text));
  std::int32_t n = 0;
  double x = 0;
  std::string s;
  ASSERT_TRUE(in.skipPast('#'));
  ASSERT_TRUE(in.readInt(n));
  EXPECT_EQ(n, 3);
  bool cut = false;
  ASSERT_TRUE(in.readLine(s, 1199, cut));
  EXPECT_EQ(s, " FRAME.TXT");
  for (int expected : {1, 0, 1}) {
    ASSERT_TRUE(in.readInt(n));
    EXPECT_EQ(n, expected);
  }
  for (double expected : {0.5, -2.0, 100.0, 3.25}) {
    ASSERT_TRUE(in.readReal(x));
    EXPECT_DOUBLE_EQ(x, expected);
  }
  // Passes over the three zeros and the line break that are still unread before the brace.
  ASSERT_TRUE(in.skipPast('{'));
  ASSERT_TRUE(in.readUntil('}', 899, s));
  EXPECT_EQ(s, "Next\npart");
  ASSERT_TRUE(in.readLine(s, 1199, cut));
  EXPECT_EQ(s, " 12 More");
}

TEST(TextStream, FailsOnItemsThatAreNotThere) {
  std::string text = " x 1e 2";
  TextStream in(bytesOf(text));
  std::int32_t n = 0;
  double x = 0;
  EXPECT_FALSE(in.readInt(n));
  // The x must still be unread after the failed readInt; had it been consumed, readReal would find
  // "1e" and succeed, as the second stream does.
  EXPECT_FALSE(in.readReal(x));
  EXPECT_FALSE(in.skipPast('}'));
  EXPECT_TRUE(in.atEnd());

  std::string number = "1e 2";
  TextStream exponentless(bytesOf(number));
  ASSERT_TRUE(exponentless.readReal(x));
  EXPECT_DOUBLE_EQ(x, 1.0);
}

}  // namespace
}  // namespace kenmo
