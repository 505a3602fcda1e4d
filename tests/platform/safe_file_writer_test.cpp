/*
 * Checks that SafeFileWriter replaces a file as a whole or not at all. New content goes to a
 * temporary file, the old file is linked under a second name, and renames then put backup and new
 * file in place; begin, write and commit drive this in that order. FaultInjectingFileSystem logs
 * the file system calls and can make a chosen one fail, so the tests can stop the sequence at a
 * given point and look at the directory afterwards. Symbolic links, devices and the CRC-32C
 * functions are covered at the end.
 */
#include "platform/safe_file_writer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>

#include "platform/crc32c.h"
#include "platform/fault_injecting_file_system.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

using kenmo::testing::TempDir;
using Step = WriteFailure::Step;
using Names = std::vector<std::string>;

std::string bakOf(const std::string& target) {
  return target + ".bak";
}

// The chain stops at the first step that fails. failure is copied out in both cases, and the
// writer is destroyed on return, so callers look at the directory after its cleanup.
bool write(FileSystem& fs, const std::string& path, std::string_view text, WriteFailure& failure,
           const BackupName& backup = bakOf) {
  SafeFileWriter writer(fs);
  bool ok = writer.begin(path, backup) && writer.write(text) && writer.commit();
  failure = writer.failure();
  return ok;
}

// A destination with an older backup beside it, replaced with a backup kept.
struct Replacing {
  TempDir dir;
  // dir comes first because the initialisers of target and backup write into it.
  std::string target = dir.write("set.duv", "old");
  std::string backup = dir.write("set.duv.bak", "older");
  WriteFailure failure;
};

TEST(SafeFileWriter, ReplacesTheFileAndKeepsTheOldOneAsBackup) {
  Replacing r;
  ASSERT_TRUE(write(systemFileSystem(), r.target, "new", r.failure));
  EXPECT_EQ(TempDir::read(r.target), "new");
  EXPECT_EQ(TempDir::read(r.backup), "old");
  EXPECT_EQ(r.dir.names(), (Names{"set.duv", "set.duv.bak"}));
}

TEST(SafeFileWriter, AFailureAtAnyStepLeavesTheOldFileWholeAndNoTemporaryFile) {
  std::vector<std::string> steps;
  {
    Replacing r;
    // A run without faults gives the list of calls, and its indexes then say which call to fail.
    FaultInjectingFileSystem counting;
    ASSERT_TRUE(write(counting, r.target, "new", r.failure));
    steps = counting.calls();
  }
  EXPECT_EQ(steps, (Names{"createUnique", "setMode", "write", "sync", "close", "link", "rename",
                          "rename", "syncDirectory"}));
  for (std::size_t n = 0; n < steps.size(); ++n) {
    // Each round needs a fresh directory, since the one before may have replaced the backup or the
    // file.
    Replacing r;
    FaultInjectingFileSystem fs;
    fs.failCall(static_cast<int>(n), EIO);
    EXPECT_FALSE(write(fs, r.target, "new", r.failure)) << steps[n];
    EXPECT_EQ(r.failure.error, EIO) << steps[n];
    EXPECT_EQ(r.dir.names(), (Names{"set.duv", "set.duv.bak"})) << steps[n];
    if (steps[n] == "syncDirectory") {
      // The rename has been made: the new file is in place, the old one is the backup.
      EXPECT_EQ(r.failure.step, Step::SyncFolder);
      EXPECT_EQ(TempDir::read(r.target), "new");
      EXPECT_EQ(TempDir::read(r.backup), "old");
    } else {
      EXPECT_EQ(TempDir::read(r.target), "old") << steps[n];
      // The old backup stays until a new one (a copy of the old file) has taken its place.
      const std::string backup = TempDir::read(r.backup);
      // Before the first rename the backup still reads "older", after it "old"; a failure of the
      // second rename leaves the latter.
      EXPECT_TRUE(backup == "older" || backup == "old") << steps[n];
    }
  }
}

TEST(SafeFileWriter, AFullDiskIsReportedWithTheFileAndTheReason) {
  Replacing r;
  FaultInjectingFileSystem fs;
  // "new" needs three bytes, so the write runs out of space after two.
  fs.limitBytes(2);
  EXPECT_FALSE(write(fs, r.target, "new", r.failure));
  EXPECT_EQ(r.failure.step, Step::Write);
  EXPECT_EQ(r.failure.detail(), r.target + ": No space left on device");
  EXPECT_EQ(TempDir::read(r.target), "old");
  EXPECT_EQ(r.dir.names(), (Names{"set.duv", "set.duv.bak"}));
}

TEST(SafeFileWriter, ABackupThatCannotBeMadeRefusesTheWrite) {
  Replacing r;
  std::filesystem::remove(r.backup);
  r.dir.write("set.duv.bak/inside", "x");  // a folder in the way
  EXPECT_FALSE(write(systemFileSystem(), r.target, "new", r.failure));
  EXPECT_EQ(r.failure.step, Step::Backup);
  EXPECT_EQ(r.failure.path, r.backup);
  EXPECT_NE(r.failure.detail().find("the backup cannot be made"), std::string::npos);
  EXPECT_EQ(TempDir::read(r.target), "old");
  EXPECT_EQ(r.dir.names(), (Names{"set.duv", "set.duv.bak"}));
  EXPECT_EQ(r.dir.names("set.duv.bak"), Names{"inside"});
}

TEST(SafeFileWriter, WithoutHardLinksTheBackupIsACopy) {
  Replacing r;
  FaultInjectingFileSystem fs;
  // Index 5 is the link in the sequence listed above. EPERM leads to a copy, while the EIO used
  // above makes the write fail.
  fs.failCall(5, EPERM);  // the link
  ASSERT_TRUE(write(fs, r.target, "new", r.failure));
  EXPECT_EQ(fs.calls()[5], "link");
  EXPECT_EQ(TempDir::read(r.target), "new");
  EXPECT_EQ(TempDir::read(r.backup), "old");
  EXPECT_EQ(r.dir.names(), (Names{"set.duv", "set.duv.bak"}));
}

TEST(SafeFileWriter, ANewFileGetsNoBackupAndAnUnfinishedOneLeavesNothing) {
  TempDir dir;
  WriteFailure failure;
  ASSERT_TRUE(write(systemFileSystem(), dir.file("a.txt"), "new", failure));
  EXPECT_EQ(dir.names(), Names{"a.txt"});
  {
    SafeFileWriter writer;
    ASSERT_TRUE(writer.begin(dir.file("b.txt")));
    ASSERT_TRUE(writer.write(std::string_view("never committed")));
  }
  // The writer left its scope without a commit, and its temporary file went with it.
  EXPECT_EQ(dir.names(), Names{"a.txt"});
}

TEST(SafeFileWriter, KeepsTheModeOfTheFileItReplaces) {
  Replacing r;
  ::chmod(r.target.c_str(), 0640);
  ASSERT_TRUE(write(systemFileSystem(), r.target, "new", r.failure, {}));
  struct stat info {};
  ASSERT_EQ(::stat(r.target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST(SafeFileWriter, ASymbolicLinkHasItsTargetReplacedAndItsBackupBesideTheTarget) {
  TempDir dir;
  const std::string real = dir.write("data/set.duv", "old");
  std::filesystem::create_directories(dir.file("links"));
  // The link text is relative and is resolved from links/, not from the current directory.
  std::filesystem::create_symlink("../data/set.duv", dir.file("links/set.duv"));
  WriteFailure failure;
  ASSERT_TRUE(write(systemFileSystem(), dir.file("links/set.duv"), "new", failure));
  // The link itself must survive: a rename onto its name would have put a plain file there and
  // left the real one old.
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("links/set.duv")));
  EXPECT_EQ(TempDir::read(real), "new");
  EXPECT_EQ(TempDir::read(dir.file("data/set.duv.bak")), "old");
  EXPECT_EQ(dir.names("links"), Names{"set.duv"});
  EXPECT_EQ(dir.names("data"), (Names{"set.duv", "set.duv.bak"}));
}

TEST(SafeFileWriter, ALinkToNothingOrAFolderIsNotWritten) {
  TempDir dir;
  std::filesystem::create_symlink("missing/set.duv", dir.file("dangling.duv"));
  std::filesystem::create_directories(dir.file("folder.duv"));
  WriteFailure failure;
  EXPECT_FALSE(write(systemFileSystem(), dir.file("dangling.duv"), "new", failure));
  EXPECT_EQ(failure.step, Step::DanglingLink);
  EXPECT_EQ(failure.detail(),
            dir.file("dangling.duv") +
                ": the symbolic link points to nothing (No such file or directory)");
  EXPECT_FALSE(write(systemFileSystem(), dir.file("folder.duv"), "new", failure));
  EXPECT_EQ(failure.step, Step::NotAFile);
  EXPECT_EQ(dir.names(), (Names{"dangling.duv", "folder.duv"}));
  EXPECT_TRUE(dir.names("folder.duv").empty());
}

TEST(SafeFileWriter, ADeviceIsWrittenDirectly) {
  WriteFailure failure;
  EXPECT_TRUE(write(systemFileSystem(), "/dev/null", "new", failure));
  // A device has no old content to keep, so no backup appears beside it.
  EXPECT_FALSE(std::filesystem::exists("/dev/null.bak"));
}

TEST(SafeFileWriter, SameFileFollowsLinks) {
  TempDir dir;
  // a and b hold the same byte, so a mere comparison of contents would fail this test.
  const std::string a = dir.write("a", "x");
  dir.write("b", "x");
  std::filesystem::create_symlink("a", dir.file("link"));
  EXPECT_TRUE(isSameFile(a, dir.file("link")));
  EXPECT_FALSE(isSameFile(a, dir.file("b")));
  EXPECT_FALSE(isSameFile(a, dir.file("missing")));
}

TEST(Crc32c, MatchesTheCheckValueInOnePieceOrMany) {
  const std::string_view text = "123456789";
  std::vector<std::uint8_t> bytes(text.begin(), text.end());
  for (auto crc : {crc32c, crc32cPortable}) {
    // 0xE3069283 is the well-known check value of CRC-32C for these nine digits.
    EXPECT_EQ(crc(0, bytes), 0xE3069283u);
    // The result for the first four bytes is the starting value for the other five, and the total
    // must not change.
    std::uint32_t pieces = crc(0, std::span(bytes).first(4));
    EXPECT_EQ(crc(pieces, std::span(bytes).subspan(4)), 0xE3069283u);
    EXPECT_EQ(crc(0, {}), 0u);
  }
  // Long runs at every alignment and length agree between the two.
  std::vector<std::uint8_t> run(300);
  for (std::size_t i = 0; i < run.size(); ++i) run[i] = static_cast<std::uint8_t>(i * 37 + 11);
  // Starts 0 to 8 cover every offset within an eight-byte word, and lengths grow in steps of 13 up
  // to what is left of the 300 bytes.
  for (std::size_t start = 0; start < 9; ++start) {
    for (std::size_t n = 0; start + n <= run.size(); n += 13) {
      auto piece = std::span(run).subspan(start, n);
      EXPECT_EQ(crc32c(7, piece), crc32cPortable(7, piece)) << start << " " << n;
    }
  }
}

}  // namespace
}  // namespace kenmo
