/*
 * Checks reading, writing and deleting of keys in an INI file through ProfileFile. Each fixture
 * test starts from its own fresh copy of the same text, so edits made by one test do not reach
 * another. Lookups ignore letter case, and an integer that is missing or cannot be read gives the
 * caller's default. The write tests read back through ProfileFile and, where layout matters, from
 * the raw file.
 */
#include "platform/profile_file.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace kenmo {
namespace {

using kenmo::testing::TempDir;

// The blanks, quotes and half-numeric values are relied on by tests below, so this text must not
// be tidied.
constexpr std::string_view kIni =
    "; settings written by hand\r\n"
    "[Options]\r\n"
    "  Case = 0  \r\n"
    "MaxBits=abc\r\n"
    "Dither=\"Smooth\"\r\n"
    "Negative=-12xyz\r\n"
    "\r\n"
    "[Blackboard Pairs]\r\n"
    "Colour=red\r\n"
    "Size=10\r\n"
    "Weight=heavy\r\n";

class ProfileFileTest : public ::testing::Test {
 protected:
  // dir must be declared before ini: members are initialised in declaration order, and ini's
  // initialiser writes its file through dir.
  TempDir dir;
  ProfileFile ini{dir.write("KENMO.INI", kIni)};
};

TEST_F(ProfileFileTest, ReadsIntegersWithDefaultsForMissingOrUnreadableValues) {
  EXPECT_EQ(ini.readInt("options", "CASE", 1), 0);         // case-insensitive, spaces ignored
  EXPECT_EQ(ini.readInt("Options", "MaxBits", 24), 24);    // not a number
  EXPECT_EQ(ini.readInt("Options", "Negative", 5), -12);   // digits up to the first other char
  EXPECT_EQ(ini.readInt("Options", "Missing", 7), 7);
  EXPECT_EQ(ini.readInt("NoSection", "Case", 3), 3);
  EXPECT_EQ(ProfileFile(dir.file("absent.ini")).readInt("Options", "Case", 1), 1);
}

TEST_F(ProfileFileTest, StringsAreCutToTheBufferAndLoseTheirQuotes) {
  EXPECT_EQ(ini.readString("Options", "Dither", "", 32), "Smooth");
  // The size counts the terminator, so 4 leaves room for three characters; the default is cut the
  // same way, "fallback" at 5 giving "fall".
  EXPECT_EQ(ini.readString("Options", "Dither", "", 4), "Smo");
  EXPECT_EQ(ini.readString("Options", "Missing", "fallback", 5), "fall");
  EXPECT_EQ(ini.readString("Options", "Missing", "x", 0), "");
}

TEST_F(ProfileFileTest, KeyListKeepsFileOrderAndLeavesOutKeysThatDoNotFit) {
  auto all = ini.readKeys("Blackboard Pairs", 100);
  EXPECT_EQ(all.keys, (std::vector<std::string>{"Colour", "Size", "Weight"}));
  EXPECT_FALSE(all.truncated);
  // "Colour\0Size\0" needs 12 characters plus the final terminator.
  auto cut = ini.readKeys("Blackboard Pairs", 13);
  // Colour and Size take 7 + 5 = 12 characters; Weight would need 7 more.
  EXPECT_EQ(cut.keys, (std::vector<std::string>{"Colour", "Size"}));
  EXPECT_TRUE(cut.truncated);
  EXPECT_TRUE(ini.readKeys("Nothing", 100).keys.empty());
}

TEST_F(ProfileFileTest, WritesReplaceOrAddKeysAndKeepComments) {
  ASSERT_TRUE(ini.writeInt("Options", "Case", 1));
  ASSERT_TRUE(ini.writeString("Options", "Trace", "1"));
  ASSERT_TRUE(ini.writeString("Recent Files", "File1", "/data/a.duv"));
  EXPECT_EQ(ini.readInt("Options", "Case", 0), 1);
  EXPECT_EQ(ini.readInt("Options", "Trace", 0), 1);
  EXPECT_EQ(ini.readString("Recent Files", "File1", "", 256), "/data/a.duv");
  std::string text = TempDir::read(ini.path());
  // rfind from position 0 can match only at the start. This line ended in CRLF before the write
  // and ends in a plain LF after it.
  EXPECT_EQ(text.rfind("; settings written by hand\n", 0), 0u);
  // The new key joins its section before the blank line that separates the next one.
  EXPECT_NE(text.find("Negative=-12xyz\nTrace=1\n\n[Blackboard Pairs]"), std::string::npos);
}

TEST_F(ProfileFileTest, ALineBreakInAKeyOrValueCannotAddKeysOfItsOwn) {
  // A blackboard pair read from a dataset, or a file name, holding line breaks.
  ASSERT_TRUE(ini.writeString("Blackboard Pairs", "Grade\r\n[Recent Files]\r\nFile1",
                              "\"a\"\n[Toolbar]\nLaunch=1"));
  EXPECT_EQ(ini.readInt("Toolbar", "Launch", 0), 0);
  EXPECT_EQ(ini.readString("Recent Files", "File1", "", 100), "");
  // Each CR or LF became one blank, so the would-be section and key lines are now part of one long
  // key and one value.
  EXPECT_EQ(ini.readString("Blackboard Pairs", "Grade  [Recent Files]  File1", "", 100),
            "\"a\" [Toolbar] Launch=1");
}

TEST_F(ProfileFileTest, DeletesKeysAndWholeSections) {
  ASSERT_TRUE(ini.deleteKey("Blackboard Pairs", "size"));
  EXPECT_EQ(ini.readKeys("Blackboard Pairs", 100).keys,
            (std::vector<std::string>{"Colour", "Weight"}));
  ASSERT_TRUE(ini.deleteSection("blackboard pairs"));
  EXPECT_TRUE(ini.readKeys("Blackboard Pairs", 100).keys.empty());
  EXPECT_EQ(ini.readInt("Options", "Case", 1), 0);
  // Deleting a section that is not there counts as success.
  EXPECT_TRUE(ini.deleteSection("Not There"));
}

TEST_F(ProfileFileTest, WritingIntoAMissingDirectoryCreatesIt) {
  ProfileFile fresh(dir.file("config/kenmo/KENMO.INI"));
  ASSERT_TRUE(fresh.writeInt("Options", "Case", 0));
  EXPECT_EQ(fresh.readInt("Options", "Case", 1), 0);
}

TEST_F(ProfileFileTest, AFailedWriteLeavesTheFileAsItWas) {
  ProfileFile unwritable(dir.file("no-such-dir-file/KENMO.INI"));
  // A plain file now stands where the directory would be, so the directory cannot be created.
  dir.write("no-such-dir-file", "a plain file where a directory should be");
  EXPECT_FALSE(unwritable.writeInt("Options", "Case", 0));
  EXPECT_EQ(TempDir::read(dir.file("no-such-dir-file")), "a plain file where a directory should be");
}

TEST(ProfileFilePath, EnvironmentChoosesTheFile) {
  setenv("KENMO_INI", "/tmp/x/KENMO.INI", 1);
  EXPECT_EQ(ProfileFile::defaultPath(), "/tmp/x/KENMO.INI");
  // Removed before the next check so that XDG_CONFIG_HOME decides the path; environment variables
  // are shared by the whole process.
  unsetenv("KENMO_INI");
  setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(ProfileFile::defaultPath(), "/tmp/cfg/kenmo/KENMO.INI");
  unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace kenmo
