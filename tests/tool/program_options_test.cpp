/*
 * Checks through the real executable that version and help requests answer on stdout with exit
 * code 0, and that an unrecognised first argument exits 2 with a message on stderr.
 */
#include <gtest/gtest.h>

#include "run_tool.h"

namespace kenmo::testing {
namespace {

TEST(ToolProgramOptions, VersionAndHelpAnswerOnStdout) {
  ToolResult version = runTool({"--version"});
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "kenmo-tool " KENMO_VERSION "\n");

  ToolResult help = runTool({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  // The newline and two spaces in front and the space behind match a command's own entry in the
  // list, not the same word inside a sentence.
  for (const char* command : {"card", "details", "info", "render", "settings"})
    EXPECT_NE(help.out.find(std::string("\n  ") + command + " "), std::string::npos) << command;
  EXPECT_NE(help.out.find("kenmo-tool --version"), std::string::npos);
}

TEST(ToolProgramOptions, UnknownCommandIsAUsageError) {
  ToolResult r = runTool({"--frobnicate"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("unknown command '--frobnicate'"), std::string::npos);
}

}  // namespace
}  // namespace kenmo::testing
