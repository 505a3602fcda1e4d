/*
 * Checks copyExpanded, which copies plain files as they are and expands SZDD-compressed ones. The
 * tests build both kinds in a temporary directory and compare the contents, time and permissions
 * of the copy. Refused sources must leave no target behind, and links are followed neither at the
 * source nor at the target.
 */
#include "setup/file_copy.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "szdd_compressor.h"
#include "test_dir.h"

namespace kenmo::setup {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::szddCompress;
using testing::TestDir;

// The text repeats after 53 lines, or 414 bytes, which gives the compressor matches to work with,
// and is then cut to the exact size.
std::string pattern(std::size_t size) {
  std::string s;
  for (std::size_t i = 0; s.size() < size; ++i) s += "line " + std::to_string(i % 53) + "\n";
  s.resize(size);
  return s;
}

TEST(CopyExpanded, CopiesPlainFilesWithTheirModificationTime) {
  TestDir dir;
  std::string from = dir.write("A.TXT", "plain bytes");
  // Far enough back that a copy stamped with the current time would fail the comparison.
  auto stamp = fs::last_write_time(from) - std::chrono::hours(24 * 400);
  fs::last_write_time(from, stamp);
  ASSERT_TRUE(copyExpanded(from, dir.file("B.TXT")));
  EXPECT_EQ(readFile(dir.file("B.TXT")), "plain bytes");
  EXPECT_EQ(fs::last_write_time(dir.file("B.TXT")), stamp);
}

TEST(CopyExpanded, ExpandsAcrossBlockBoundaries) {
  TestDir dir;
  // One size ends exactly on a block, the other spills a single byte into a third. The second pass
  // also writes over the first pass's target.
  for (std::size_t size : {kCopyBlockSize, 2 * kCopyBlockSize + 1}) {
    SCOPED_TRACE(size);
    std::string data = pattern(size);
    std::string from = dir.write("DATA.BI_", szddCompress(data, 'N'));
    ASSERT_TRUE(copyExpanded(from, dir.file("DATA.BIN")));
    EXPECT_EQ(readFile(dir.file("DATA.BIN")), data);
  }
}

TEST(CopyExpanded, HeaderSizeDecidesTheLength) {
  TestDir dir;
  std::string data = pattern(1000);
  std::string lzss = testing::lzssCompress(data);
  // Data that runs on past the stated size is cut at it.
  std::string from = dir.write("CUT.DA_", testing::szddHeader('T', 600) + lzss);
  ASSERT_TRUE(copyExpanded(from, dir.file("CUT.DAT")));
  EXPECT_EQ(readFile(dir.file("CUT.DAT")), data.substr(0, 600));
  // Data that ends before the stated size is damage: no truncated copy is left.
  from = dir.write("SHORT.DA_", testing::szddHeader('T', 5000) + lzss);
  EXPECT_FALSE(copyExpanded(from, dir.file("SHORT.DAT")));
  EXPECT_FALSE(fs::exists(dir.file("SHORT.DAT")));
}

TEST(CopyExpanded, RefusesSourcesItCannotRead) {
  TestDir dir;
  std::string unknownMode =
      "SZDD\x88\xF0\x27\x33"
      "B"
      "X\x04\x00\x00\x00data";
  dir.write("ODD.DA_", unknownMode);
  fs::create_directory(dir.file("FOLDER"));
  for (const char* name : {"ODD.DA_", "MISSING.DAT", "FOLDER"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(copyExpanded(dir.file(name), dir.file("OUT")));
    // The passes share one target name, so a file left by any of them would show up here.
    EXPECT_FALSE(fs::exists(dir.file("OUT")));
  }
}

TEST(CopyExpanded, CopyKeepsOnlyTheOwnersPermissions) {
  TestDir dir;
  struct Case {
    const char* name;
    fs::perms source;
    mode_t ownerBits;
    fs::perms copy;
  };
  using P = fs::perms;
  // Group and other bits are dropped, owner bits are kept, and ownerBits are added on top. For the
  // last row, 0404 loses the read bit of others and gains S_IXUSR, which gives 0500.
  const Case cases[] = {
      {"readable_by_all", P::owner_read | P::owner_write | P::group_read | P::others_read, 0,
       P::owner_read | P::owner_write},
      {"program_for_all", P::owner_all | P::group_read | P::group_exec | P::others_exec, 0,
       P::owner_all},
      {"read_only_medium", P::owner_read | P::group_read | P::others_read, 0, P::owner_read},
      {"installer_made_runnable", P::owner_read | P::others_read, S_IXUSR,
       P::owner_read | P::owner_exec},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sources sit in a folder of their own because the copy takes the same name one level up.
    std::string from = dir.write(std::string("src/") + c.name, "data");
    fs::permissions(from, c.source);
    std::string to = dir.file(c.name);
    ASSERT_TRUE(copyExpanded(from, to, c.ownerBits));
    EXPECT_EQ(fs::status(to).permissions(), c.copy);
    EXPECT_EQ(readFile(to), "data");
  }
}

TEST(CopyExpanded, DoesNotCopyThroughASourceLink) {
  TestDir dir;
  std::string secret = dir.write("SECRET.TXT", "not for copying");
  fs::create_symlink(secret, dir.file("LINK.TXT"));
  // A link has to be resolved first, as pathInside does, before its path is handed over.
  EXPECT_FALSE(copyExpanded(dir.file("LINK.TXT"), dir.file("OUT.TXT")));
  EXPECT_FALSE(fs::exists(dir.file("OUT.TXT")));
}

TEST(CopyExpanded, ReplacesATargetLinkInsteadOfWritingThroughIt) {
  TestDir dir;
  std::string victim = dir.write("victim", "keep me");
  std::string from = dir.write("NEW.TXT", "new");
  fs::create_symlink(victim, dir.file("OUT.TXT"));
  ASSERT_TRUE(copyExpanded(from, dir.file("OUT.TXT"), 0600));
  // The link itself gives way to a regular file, so the file it pointed to keeps its contents.
  EXPECT_EQ(readFile(victim), "keep me");
  EXPECT_FALSE(fs::is_symlink(dir.file("OUT.TXT")));
  EXPECT_EQ(readFile(dir.file("OUT.TXT")), "new");
}

}  // namespace
}  // namespace kenmo::setup
