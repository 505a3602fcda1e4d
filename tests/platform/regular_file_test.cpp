/*
 * Checks that openRegularFile opens regular files only and reports the reason in errno, and that
 * refuseIrregularFile reports a refusal through the host, here a ScriptedHost that collects
 * messages.
 */
#include "platform/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>

#include "scripted_host.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

// A named pipe without a writer: an ordinary open for reading would wait for one forever.
std::string makeFifo(const TempDir& dir, const char* name) {
  std::string path = dir.file(name);
  EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
  return path;
}

TEST(RegularFile, OpensOnlyRegularFilesAndNeverWaitsOnAPipe) {
  TempDir dir;
  OpenFile file = openRegularFile(dir.write("plain.txt", "abc"));
  ASSERT_TRUE(file);
  char bytes[4] = {};
  EXPECT_EQ(std::fread(bytes, 1, sizeof bytes, file.get()), 3u);

  for (const std::string& path : {makeFifo(dir, "pipe"), dir.path().string()}) {
    // Cleared first, so that a value left by an earlier call cannot satisfy the check below.
    errno = 0;
    EXPECT_FALSE(openRegularFile(path)) << path;
    EXPECT_EQ(errno, EINVAL) << path;
  }
  errno = 0;
  EXPECT_FALSE(openRegularFile(dir.file("missing")));
  // A missing file keeps its own error, so callers can tell it from a pipe or folder.
  EXPECT_EQ(errno, ENOENT);
}

TEST(RegularFile, RefusesWhatIsNotARegularFileWithMessageTwoNamingIt) {
  TempDir dir;
  ScriptedHost host;
  const std::string pipe = makeFifo(dir, "pipe.bmp");
  EXPECT_TRUE(refuseIrregularFile(host, pipe));
  EXPECT_TRUE(refuseIrregularFile(host, "/dev/null"));
  // Regular and missing files are the readers' business.
  EXPECT_FALSE(refuseIrregularFile(host, dir.write("plain.bmp", "BM")));
  EXPECT_FALSE(refuseIrregularFile(host, dir.file("missing.bmp")));
  // Exactly two messages: the regular and the missing file were passed over without one.
  EXPECT_EQ(host.messages, (std::vector<int>{2, 2}));
  EXPECT_EQ(host.messagePaths, (std::vector<std::string>{pipe, "/dev/null"}));
}

}  // namespace
}  // namespace kenmo::testing
