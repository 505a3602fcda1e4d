/*
 * Checks how dataset file names are joined to a directory, made relative to it again and tested
 * for reading. The path functions work on plain text and accept both slashes and backslashes.
 * checkFileReadable goes to the disk and reports each failure to the ScriptedHost, which records
 * message numbers and paths in the order they arrive.
 */
#include "shell/dataset_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "scripted_host.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

using kenmo::testing::ScriptedHost;
using kenmo::testing::TempDir;

TEST(DatasetPaths, ResolveJoinsRelativeNamesUnlessTooLong) {
  EXPECT_EQ(resolveDatasetPath("/data/", "PLOTS\\A.HPG"), "/data/PLOTS\\A.HPG");
  EXPECT_EQ(resolveDatasetPath("/data/", "C:\\X.HPG"), "C:\\X.HPG");
  EXPECT_EQ(resolveDatasetPath("/data/", "/abs/x.hpg"), "/abs/x.hpg");
  // The directory is 202 characters long, so 53 more make 255, the longest result that is still
  // joined. With 54 the name comes back without the directory.
  std::string dir = "/" + std::string(200, 'd') + "/";
  EXPECT_EQ(resolveDatasetPath(dir, std::string(53, 'n')), dir + std::string(53, 'n'));  // 255
  EXPECT_EQ(resolveDatasetPath(dir, std::string(54, 'n')), std::string(54, 'n'));        // 256
}

TEST(DatasetPaths, MakeRelativeStripsTheDirectoryAndUpperCases) {
  EXPECT_EQ(makeDatasetRelative("/Data/Set/", "/data/set/plots/part1.hpg"), "PLOTS\\PART1.HPG");
  // A path outside the directory keeps all its parts, including the leading separator; only its
  // slashes and letter case change.
  EXPECT_EQ(makeDatasetRelative("/data/set/", "/other/x.gif"), "\\OTHER\\X.GIF");
  EXPECT_EQ(makeDatasetRelative("", "pic\xE9.gif"), "PIC\xE9.GIF");  // only a-z change
}

TEST(DatasetPaths, DirectoryOfKeepsTheTrailingSeparator) {
  EXPECT_EQ(directoryOf("/data/report.duv"), "/data/");
  EXPECT_EQ(directoryOf("C:\\DATA\\REPORT.DUV"), "C:\\DATA\\");
  EXPECT_EQ(directoryOf("report.duv"), "");
}

TEST(DatasetPaths, UnreadableFilesReportTheMessageForTheirError) {
  struct Case {
    int dosError;
    int message;
  };
  // Several codes share a message: 2 and 3 give 2, while 5, 12 and 65 give 12.
  for (Case c : {Case{2, 2}, Case{3, 2}, Case{4, 14}, Case{5, 12}, Case{12, 12}, Case{65, 12},
                 Case{8, 8}, Case{32, 13}, Case{31, 26}, Case{99, 26}}) {
    EXPECT_EQ(unreadableFileMessage(c.dosError), c.message) << c.dosError;
  }
}

TEST(DatasetPaths, CheckFileReadable) {
  TempDir dir;
  ScriptedHost host;
  dir.write("Sub/Report.duv", "BOSKAT900");
  // The file was written as Sub/Report.duv, so this passes only if the lookup ignores case and
  // takes a backslash as a separator.
  EXPECT_TRUE(checkFileReadable(dir.file("SUB\\REPORT.DUV"), host));
  EXPECT_FALSE(checkFileReadable(dir.file("missing.duv"), host));
  EXPECT_FALSE(checkFileReadable(dir.file("Sub"), host));  // a directory
  // Two entries after three checks show that the readable file raised no message.
  EXPECT_EQ(host.messages, (std::vector<int>{2, 12}));
  // The user learns which file it was, spelled as given.
  EXPECT_EQ(host.messagePaths, (std::vector<std::string>{dir.file("missing.duv"), dir.file("Sub")}));
  // A named pipe without a writer must not hang the check.
  std::string pipe = dir.file("pipe.duv");
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_FALSE(checkFileReadable(pipe, host));
  EXPECT_EQ(host.messages.back(), 26);
  if (geteuid() != 0) {  // root reads everything
    std::string locked = dir.write("locked.duv", "x");
    chmod(locked.c_str(), 0);
    EXPECT_FALSE(checkFileReadable(locked, host));
    EXPECT_EQ(host.messages.back(), 12);
  }
}

}  // namespace
}  // namespace kenmo
