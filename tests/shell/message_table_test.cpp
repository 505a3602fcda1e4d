/*
 * Checks the texts and titles shown for numbered messages. The title depends on the number alone,
 * while the text is either stored whole or put together from parts, with a fixed sentence for
 * numbers that have neither. messageLine joins title, number and text into one line.
 */
#include "shell/message_table.h"

#include <gtest/gtest.h>

namespace kenmo {
namespace {

TEST(MessageTable, TitleFollowsTheClassRule) {
  struct Case {
    int number;
    std::string_view title;
  };
  // Warnings run from 31 to 100. The pairs 30 and 31, and 100 and 101, test both edges, and zero
  // and negative numbers count as errors.
  for (const Case& c : {Case{30, kErrorTitle}, Case{31, kWarningTitle}, Case{100, kWarningTitle},
                        Case{101, kErrorTitle}, Case{261, kErrorTitle}, Case{5401, kErrorTitle},
                        Case{-3, kErrorTitle}, Case{0, kErrorTitle}}) {
    EXPECT_EQ(messageTitle(c.number), c.title) << c.number;
  }
}

TEST(MessageTable, CompositeTexts) {
  EXPECT_EQ(messageText(92),
            "Reduce your object list to less than 500 entries before trying to use this command.");
  EXPECT_EQ(messageTitle(92), kWarningTitle);
  EXPECT_EQ(messageText(104),
            "Too many names in the Blackboard section of KENMO.INI. List truncated.");
  EXPECT_EQ(messageText(105),
            "Too many values in the Blackboard section of KENMO.INI. List truncated.");
  EXPECT_EQ(messageTitle(105), kErrorTitle);
  EXPECT_EQ(messageText(5401), "Sorry. KENMO cannot handle this form of CGM file.");
}

TEST(MessageTable, NumbersWithoutTextAreUnrecognised) {
  EXPECT_EQ(messageText(16), "Unrecognised error number: 16");
  EXPECT_EQ(messageTitle(16), kErrorTitle);
  EXPECT_EQ(messageText(37), "Unrecognised error number: 37");
  // Having no text does not alter the title: 37 lies between 31 and 100, so it is still a warning.
  EXPECT_EQ(messageTitle(37), kWarningTitle);
  // Message 92 is composed when asked for, so the stored lookup finds nothing although
  // hasMessageText is true.
  EXPECT_FALSE(storedMessageText(92).has_value());
  EXPECT_FALSE(hasMessageText(16));
  EXPECT_FALSE(hasMessageText(-1));
  EXPECT_TRUE(hasMessageText(92));  // composite
  EXPECT_TRUE(hasMessageText(25));
}

TEST(MessageTable, StoredTextsKeepTheirExactBytes) {
  EXPECT_EQ(messageText(25), "Invalid dataset file.");
  EXPECT_EQ(messageText(261), "The MaxBits setting in KENMO.INI is invalid.\nUse 1 4 8 or 24.");
  // A hex escape takes in every hex digit that follows, so the space after \xE2 is what ends it
  // before "etc.".
  EXPECT_EQ(messageText(107), "Extended characters (\xE9 \xE2 etc.) cannot be used.");
  EXPECT_EQ(messageText(94).find("\xE9 \xE2"), 42u);
  EXPECT_EQ(messageText(5400), "Could not load background file into memory.");
}

TEST(MessageTable, ToolLineHasTitleNumberAndTextOnOneLine) {
  EXPECT_EQ(messageLine(25), "KENMO : Error (25): Invalid dataset file.");
  // The line break inside message 261 becomes a space here.
  EXPECT_EQ(messageLine(261),
            "KENMO : Error (261): The MaxBits setting in KENMO.INI is invalid. Use 1 4 8 or 24.");
  EXPECT_EQ(messageLine(92).substr(0, 23), "KENMO : Warning (92): R");
}

}  // namespace
}  // namespace kenmo
