// The preparation's refusals, run in-process; what the loader does when it succeeds is covered
// by running the program itself (setup_program_test.cpp).
#include "setup/preparation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "test_dir.h"

namespace kenmo::setup {
namespace {

namespace fs = std::filesystem;

class Preparation : public ::testing::Test {
 protected:
  Preparation() {
    input_.sourceDirectory = dir_.file("dist");
    input_.ownFileName = "setup";
    input_.environment.temp = dir_.file("temp");
    dir_.write("dist/VUVIDERO.INF", "info");
  }

  bool tempIsEmpty() const {
    std::error_code ec;
    return !fs::exists(dir_.file("temp")) || fs::is_empty(dir_.file("temp"), ec);
  }

  testing::TestDir dir_;
  PreparationInput input_;
  SetupTexts texts_;
};

TEST_F(Preparation, MissingInstallerNamesIt) {
  PreparationResult r = prepareInstall(input_, texts_);
  EXPECT_FALSE(r.started);
  EXPECT_EQ(r.error, "I cannot find  INSTALL.EXE");
  input_.ownFileName = "Install.Exe";
  EXPECT_EQ(prepareInstall(input_, texts_).error, "I cannot find  INSTALL2.EXE");
}

TEST_F(Preparation, TooLittleSpaceNamesTheTemporaryDirectory) {
  dir_.write("dist/INSTALL.EXE", "#!/bin/sh\n");
  for (std::optional<std::uint64_t> free :
       {std::optional<std::uint64_t>(kMinimumFreeSpace - 1), std::optional<std::uint64_t>()}) {
    input_.freeSpace = [free](const std::string&) { return free; };
    PreparationResult r = prepareInstall(input_, texts_);
    EXPECT_FALSE(r.started);
    EXPECT_TRUE(r.beepFirst);
    EXPECT_EQ(r.error, "Insufficent space on TEMP drive \"" + dir_.file("temp") + "\"");
    EXPECT_TRUE(tempIsEmpty());
  }
  input_.freeSpace = [](const std::string&) { return kMinimumFreeSpace; };
  EXPECT_TRUE(prepareInstall(input_, texts_).started);
}

TEST_F(Preparation, InstallerThatCannotBeCopiedIsNotStarted) {
  // INSTALL.EX? finds the file, but neither INSTALL.EXE nor INSTALL.EX_ can be copied; an
  // installer left in the temporary directory by someone else must not be run instead.
  dir_.write("dist/INSTALL.EXX", "#!/bin/sh\n");
  dir_.write("temp/INSTALL.EXE", "#!/bin/sh\ntouch " + dir_.file("ran") + "\n");
  fs::permissions(dir_.file("temp/INSTALL.EXE"), fs::perms::owner_all);
  PreparationResult r = prepareInstall(input_, texts_);
  EXPECT_FALSE(r.started);
  EXPECT_FALSE(r.beepFirst);
  EXPECT_EQ(r.error, "I cannot initialize the Installer.");
}

}  // namespace
}  // namespace kenmo::setup
