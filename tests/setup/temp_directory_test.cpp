/*
 * Checks how the temporary directory is chosen, created and measured. The choice takes the
 * environment as a value, so its cases use made-up paths, while creation runs on disk inside a
 * TestDir. A wanted directory that cannot be made leads to a new folder under the fallback parent,
 * and an empty result means that this failed too.
 */
#include "setup/temp_directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "test_dir.h"

namespace kenmo::setup {
namespace {

namespace fs = std::filesystem;

TEST(RequestedTempDirectory, TempThenTmpThenTheUsersCache) {
  struct Case {
    const char* name;
    TempEnvironment env;
    std::string expected;
  };
  // The values go by position: temp, tmp, cache home, home. A relative cache home is passed over,
  // so "cache" with home /t/home gives /t/home/.cache/RUVEVIDAZAD.
  const Case cases[] = {
      {"temp_first", {"/t/temp", "/t/tmp", "/t/cache", "/t/home"}, "/t/temp"},
      {"tmp_when_temp_unset", {std::nullopt, "/t/tmp", "/t/cache", "/t/home"}, "/t/tmp"},
      {"empty_temp_is_unset", {"", "/t/tmp", std::nullopt, std::nullopt}, "/t/tmp"},
      {"cache_home", {std::nullopt, std::nullopt, "/t/cache", "/t/home"}, "/t/cache/RUVEVIDAZAD"},
      {"relative_cache_home_ignored",
       {std::nullopt, std::nullopt, "cache", "/t/home"},
       "/t/home/.cache/RUVEVIDAZAD"},
      {"no_home_known", {}, "/tmp/RUVEVIDAZAD"},
      {"trailing_slash_dropped", {"/t/temp/", std::nullopt, std::nullopt, std::nullopt}, "/t/temp"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(requestedTempDirectory(c.env), c.expected);
  }
}

TEST(PrepareTempDirectory, CreatesAMissingDirectoryForTheOwnerOnly) {
  testing::TestDir dir;
  // Neither "cache" nor its subfolder exists yet, so both levels have to be created, and the loop
  // below checks the mode of each.
  std::string wanted = dir.file("cache/RUVEVIDAZAD");
  PreparedTemp made = prepareTempDirectory(wanted, dir.path());
  EXPECT_EQ(made.directory, wanted + "/");
  EXPECT_FALSE(made.fellBack);
  for (const std::string& created : {wanted, dir.file("cache")}) {
    struct stat st {};
    ASSERT_EQ(::stat(created.c_str(), &st), 0) << created;
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask 0077 keeps the group and other bits: 0700 leaves 0, while 0755 would leave 0055 and
    // fail.
    EXPECT_EQ(st.st_mode & 0077, 0u) << created;
  }
  EXPECT_EQ(prepareTempDirectory(dir.path(), "/nowhere").directory, dir.path() + "/");
}

TEST(PrepareTempDirectory, FallsBackToAPrivateFolderUnderTheFallbackParent) {
  testing::TestDir dir;
  dir.write("file", "not a directory");
  dir.write("tmp/keep", "");
  // "file" is a regular file, so no directory can be created below it, whatever rights the test
  // runs with.
  PreparedTemp made = prepareTempDirectory(dir.file("file/sub"), dir.file("tmp"));
  EXPECT_TRUE(made.fellBack);
  // Searching backwards from position 0 can match only at the start, so a result of 0 means the
  // path has this prefix.
  ASSERT_EQ(made.directory.rfind(dir.file("tmp/RUVEVIDAZAD-"), 0), 0u) << made.directory;
  ASSERT_EQ(made.directory.back(), '/');
  struct stat st {};
  ASSERT_EQ(::stat(made.directory.c_str(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // Each fallback is a fresh folder, never one someone could have prepared.
  EXPECT_NE(prepareTempDirectory(dir.file("file/sub"), dir.file("tmp")).directory, made.directory);

  PreparedTemp none = prepareTempDirectory(dir.file("file/sub"), dir.file("file"));
  EXPECT_TRUE(none.fellBack);
  EXPECT_EQ(none.directory, "");
}

TEST(FallbackTempParent, TmpdirWhenAbsoluteElseTmp) {
  TempEnvironment env;
  EXPECT_EQ(fallbackTempParent(env), "/tmp");
  env.tmpdir = "relative";
  EXPECT_EQ(fallbackTempParent(env), "/tmp");
  env.tmpdir = "/var/tmp/me";
  EXPECT_EQ(fallbackTempParent(env), "/var/tmp/me");
}

TEST(FreeSpace, MeasuresAnExistingDirectory) {
  testing::TestDir dir;
  EXPECT_TRUE(freeSpace(dir.path()).has_value());
  EXPECT_FALSE(freeSpace(dir.file("missing")).has_value());
}

}  // namespace
}  // namespace kenmo::setup
