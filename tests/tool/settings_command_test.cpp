/*
 * Runs the settings subcommand with an INI file named through KENMO_INI and checks parts of the
 * listing it prints, both values set in the file and defaults.
 */
#include <gtest/gtest.h>

#include "run_tool.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

TEST(SettingsCommand, PrintsEveryKeyWithItsEffectiveValue) {
  TempDir dir;
  std::string ini = dir.write("KENMO.INI", "[Options]\nCase=0\n[Recent Files]\nFile1=/a.duv\n");
  ToolResult r = runTool({"settings"}, "", {"KENMO_INI=" + ini});
  EXPECT_EQ(r.exitCode, 0);
  // rfind from position 0 can match only at the very start, so Case must be the first key.
  EXPECT_EQ(r.out.rfind("Options/Case=0\nOptions/Trace=0\nOptions/ShowBackground=1\n", 0), 0u);
  EXPECT_NE(r.out.find("\nOptions/Dither=\nOptions/MaxImagePixels=268435456\nToolbar/Close=\n"
                       "Toolbar/Search=0\n"),
            std::string::npos);
  EXPECT_NE(r.out.find("\nRecent Files/File1=/a.duv\nRecent Files/File2=\n"), std::string::npos);
  EXPECT_EQ(r.out.substr(r.out.size() - 20), "Recent Files/File4=\n");
}

}  // namespace
}  // namespace kenmo::testing
