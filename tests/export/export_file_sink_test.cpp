/*
 * Writes exports to real files in a temporary directory and checks that the old file stays until
 * close succeeds, whether the export is abandoned or the disk fills up.
 */
#include "shell/export_file_sink.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/fault_injecting_file_system.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

using Names = std::vector<std::string>;

TEST(ExportFileSink, WritesCrLfLinesAndReplacesTheOldFileOnlyWhenClosed) {
  TempDir dir;
  const std::string path = dir.write("out.cdf", "old export");
  {
    ExportFileSink file;
    ASSERT_TRUE(file.open(path));
    ASSERT_TRUE(file.writeLine("a\nb"));
    EXPECT_EQ(TempDir::read(path), "old export");
    // Dropped without close(): the export did not finish.
  }
  EXPECT_EQ(TempDir::read(path), "old export");
  EXPECT_EQ(dir.names(), Names{"out.cdf"});

  ExportFileSink file;
  ASSERT_TRUE(file.open(path));
  ASSERT_TRUE(file.writeLine("a\nb"));
  ASSERT_TRUE(file.writeLine(""));
  ASSERT_TRUE(file.close());
  // The line feed inside the text becomes CR LF like the line's own end, and an empty line gives a
  // bare CR LF.
  EXPECT_EQ(TempDir::read(path), "a\r\nb\r\n\r\n");
  EXPECT_EQ(dir.names(), Names{"out.cdf"});  // an export keeps no backup
}

TEST(ExportFileSink, AFullDiskFailsTheExportAndKeepsTheOldFile) {
  TempDir dir;
  const std::string path = dir.write("out.cdf", "old export");
  FaultInjectingFileSystem fs;
  fs.limitBytes(100000);
  ExportFileSink file(fs);
  ASSERT_TRUE(file.open(path));
  // With its line end each line takes 1001 bytes, so the hundredth passes the limit of 100000,
  // well before the loop ends.
  const std::string line(999, 'x');
  bool written = true;
  for (int i = 0; i < 200 && written; ++i) written = file.writeLine(line);
  // The failure may show in a write or only in close, so either is accepted.
  EXPECT_FALSE(written && file.close());
  EXPECT_EQ(file.failure().detail(), path + ": No space left on device");
  EXPECT_EQ(TempDir::read(path), "old export");
}

}  // namespace
}  // namespace kenmo::testing
