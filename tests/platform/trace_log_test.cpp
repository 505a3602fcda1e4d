/*
 * Checks where TraceLog writes its records and when it writes none. The path is built from the
 * start directory and the file name, and the log is silent until tracing is switched on.
 */
#include "platform/trace_log.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_dir.h"

namespace kenmo {
namespace {

using kenmo::testing::TempDir;

TEST(TraceLog, NothingIsWrittenWhenTracingIsOff) {
  TempDir dir;
  TraceLog log;
  log.setStartDirectory(dir.path().string());
  // setEnabled was not called, so this relies on the log being off by default.
  log.record("Loaded %d objects\n", 3);
  EXPECT_FALSE(std::filesystem::exists(dir.file("r-trace.txt")));
}

TEST(TraceLog, RecordsGoToTheStartDirectoryInOrderWithCrLf) {
  TempDir dir, elsewhere;
  TraceLog log;
  log.setEnabled(true);
  log.setStartDirectory(dir.path().string());
  log.record("first %s\n", "record");
  auto previous = std::filesystem::current_path();
  // The working directory changes between the two records to show that it has no say in where the
  // file lies.
  std::filesystem::current_path(elsewhere.path());
  log.record("second %ld\n", 42L);
  std::filesystem::current_path(previous);
  EXPECT_EQ(TempDir::read(dir.file("r-trace.txt")), "first record\r\nsecond 42\r\n");
  EXPECT_FALSE(std::filesystem::exists(elsewhere.file("r-trace.txt")));
}

TEST(TraceLog, AStartDirectoryTooLongForThePathFallsBackToTheBareName) {
  TraceLog log;
  // A path of 255 characters is still used and one of 256 is not.
  log.setStartDirectory("/" + std::string(243, 'd'));  // 244 + "/" + 11 = 256
  EXPECT_EQ(log.path(), "r-trace.txt");
  log.setStartDirectory("/" + std::string(242, 'd'));  // 243 + "/" + 11 = 255
  EXPECT_EQ(log.path(), "/" + std::string(242, 'd') + "/r-trace.txt");
}

TEST(TraceLog, AnUnwritableLogLosesTheRecordQuietly) {
  TraceLog log;
  log.setEnabled(true);
  log.setStartDirectory("/nonexistent-kenmo-dir");
  log.record("lost %d\n", 1);  // must simply return
  SUCCEED();
}

}  // namespace
}  // namespace kenmo

namespace kenmo {
namespace {

TEST(TraceLogName, AnAbsoluteNameIsUsedAsItIs) {
  TraceLog log;
  log.setStartDirectory("/start");
  log.setFileName("/elsewhere/check.txt");
  EXPECT_EQ(log.path(), "/elsewhere/check.txt");
  // A drive letter counts as absolute too, so the start directory is not put before it.
  log.setFileName("C:\\TRACE.TXT");
  EXPECT_EQ(log.path(), "C:\\TRACE.TXT");
  log.setFileName("mine.txt");
  EXPECT_EQ(log.path(), "/start/mine.txt");
}

}  // namespace
}  // namespace kenmo
