/*
 * Checks what reaches the ini file when the program exits. A changed switch in the options leads
 * to a question on the ScriptedHost, and its prepared answer decides whether the Options section
 * is written. The recent files are saved whether the answer is yes or no, and also when the prompt
 * is turned off.
 */
#include "shell/exit_settings.h"

#include <gtest/gtest.h>

#include "scripted_host.h"
#include "shell/recent_files.h"
#include "shell/settings.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

using kenmo::testing::ScriptedHost;
using kenmo::testing::TempDir;

TEST(ExitSettings, ToggledOptionAsksOnceAndYesWritesAllTenKeys) {
  TempDir dir;
  ProfileFile ini(dir.file("KENMO.INI"));
  ScriptedHost host;
  host.answer({Answer::Yes});
  Options o;
  o.caseSensitive = 0;
  saveSettingsAtExit(ini, o, {"&1 /a.duv"}, host);
  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0].title, "KENMO : Prompt");
  EXPECT_EQ(host.questions[0].text, "Do you want to save changes to the configuration options ?");
  EXPECT_EQ(host.questions[0].kind, BoxKind::Question);
  EXPECT_EQ(ini.readInt("Options", "Case", 1), 0);
  EXPECT_EQ(ini.readKeys("Options", 1000).keys.size(), 10u);
  // Only Case was changed, yet the width is stored too: a yes writes the whole group. The fallback
  // of 0 tells a stored 510 from a missing key.
  EXPECT_EQ(ini.readInt("Options", "DefaultWidth", 0), 510);
  EXPECT_EQ(ini.readInt("Options", "Trace", -1), -1);  // never written
  // The "&1 " in front belongs to the menu text and is dropped before the path is stored.
  EXPECT_EQ(ini.readString("Recent Files", "File1", "", 256), "/a.duv");
}

TEST(ExitSettings, NoMeansOnlyTheRecentFilesAreWritten) {
  TempDir dir;
  ProfileFile ini(dir.file("KENMO.INI"));
  ScriptedHost host;
  host.answer({Answer::No});
  Options o;
  o.showBackground = 0;
  saveSettingsAtExit(ini, o, {"&1 /a.duv"}, host);
  EXPECT_EQ(host.questions.size(), 1u);
  EXPECT_TRUE(ini.readKeys("Options", 1000).keys.empty());
  EXPECT_EQ(ini.readString("Recent Files", "File1", "", 256), "/a.duv");
}

TEST(ExitSettings, PromptOffLosesToggledOptionsButKeepsRecentFiles) {
  TempDir dir;
  ProfileFile ini(dir.write("KENMO.INI", "[Options]\nConfigSavePrompt=0\n"));
  ScriptedHost host;
  Options o;
  o.confirmMultiple = 0;
  saveSettingsAtExit(ini, o, {"&1 /a.duv", "&2 /b.duv"}, host);
  EXPECT_TRUE(host.questions.empty());
  // The fallback is 1, so a 0 here could only come from the toggled value having been saved.
  EXPECT_EQ(ini.readInt("Options", "ConfirmMultiple", 1), 1);
  EXPECT_EQ(readRecentFiles(ini).size(), 2u);
}

TEST(ExitSettings, CardSizeAloneDoesNotAsk) {
  TempDir dir;
  ProfileFile ini(dir.write("KENMO.INI", "[Options]\nDefaultWidth=300\nDefaultHeight=200\n"));
  ScriptedHost host;
  // Options{} has a width of 510 against 300 in the file, so the sizes do differ; the stored 300
  // must survive without a question.
  saveSettingsAtExit(ini, Options{}, {}, host);
  EXPECT_TRUE(host.questions.empty());
  EXPECT_EQ(ini.readInt("Options", "DefaultWidth", 0), 300);
}

}  // namespace
}  // namespace kenmo
