/*
 * Exercises the `message` command, which prints the text for a message number on stderr and leaves
 * stdout empty. Missing, malformed and unassigned numbers, like an unknown command, end with exit
 * code 2.
 */
#include <gtest/gtest.h>

#include "run_tool.h"

namespace kenmo::testing {
namespace {

TEST(MessageCommand, PrintsTheMessageLineOnStderr) {
  ToolResult r = runTool({"message", "92"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "KENMO : Warning (92): Reduce your object list to less than 500 entries before trying "
            "to use this command.\n");
}

TEST(MessageCommand, RejectsAMissingOrNonNumericArgument) {
  EXPECT_EQ(runTool({"message"}).exitCode, 2);
  EXPECT_EQ(runTool({"message", "x12"}).exitCode, 2);
}

TEST(MessageCommand, NumberWithoutAMessageIsAUsageError) {
  // These are all valid integers, so they get past the check that stops "x12" and fail because no
  // message belongs to them. The usage line must then appear.
  for (const char* number : {"-1", "0", "16", "37", "99999"}) {
    ToolResult r = runTool({"message", number});
    EXPECT_EQ(r.exitCode, 2) << number;
    EXPECT_EQ(r.out, "") << number;
    EXPECT_NE(r.err.find("usage: kenmo-tool message N"), std::string::npos) << r.err;
  }
  // Composite texts count as messages.
  EXPECT_EQ(runTool({"message", "5401"}).exitCode, 0);
}

TEST(MessageCommand, UnknownCommandIsAUsageError) {
  ToolResult r = runTool({"no-such-command"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("unknown command"), std::string::npos);
}

}  // namespace
}  // namespace kenmo::testing
