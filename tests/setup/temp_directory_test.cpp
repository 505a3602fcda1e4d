#include "setup/temp_directory.h"

#include <gtest/gtest.h>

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

TEST(PrepareTempDirectory, CreatesAMissingDirectory) {
  testing::TestDir dir;
  std::string wanted = dir.file("cache/RUVEVIDAZAD");
  EXPECT_EQ(prepareTempDirectory(wanted), wanted + "/");
  EXPECT_TRUE(fs::is_directory(wanted));
  EXPECT_EQ(prepareTempDirectory(dir.path()), dir.path() + "/");
}

TEST(PrepareTempDirectory, FallsBackToTheRootOfItsFileSystem) {
  testing::TestDir dir;
  dir.write("file", "not a directory");
  std::string root = prepareTempDirectory(dir.file("file/sub"));
  // The mount point holding the test directory: an ancestor of it on the same device whose
  // parent, unless it is "/", is on another one.
  ASSERT_EQ(root.back(), '/');
  fs::path mount = root == "/" ? fs::path("/") : fs::path(root).parent_path();
  EXPECT_EQ(dir.path().rfind(mount.string(), 0), 0u) << root;
  EXPECT_EQ(fs::status(mount).type(), fs::file_type::directory);
  if (mount != "/") {
    struct stat here, up;
    ASSERT_EQ(::stat(mount.c_str(), &here), 0);
    ASSERT_EQ(::stat(mount.parent_path().c_str(), &up), 0);
    EXPECT_NE(here.st_dev, up.st_dev);
  }
}

TEST(FreeSpace, MeasuresAnExistingDirectory) {
  testing::TestDir dir;
  EXPECT_TRUE(freeSpace(dir.path()).has_value());
  EXPECT_FALSE(freeSpace(dir.file("missing")).has_value());
}

}  // namespace
}  // namespace kenmo::setup
