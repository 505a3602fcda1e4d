/*
 * Runs the tool's `check` command on datasets written into a temporary directory and judges it by
 * exit code, stderr and the trace file. One dataset is sound, one has a count altered before
 * encoding, and a saved demo dataset is damaged byte by byte afterwards. A dataset that fails to
 * load or to check gives exit code 1, and a wrong command line gives 2.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "../store/dataset_builder.h"
#include "files/binary_dataset_writer.h"
#include "run_tool.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

// Writes a small dataset; `falsify` may spoil it before it is encoded.
template <typename Falsify>
std::string writeDataset(const TempDir& dir, Falsify&& falsify) {
  Dataset ds;
  DatasetBuilder b(ds);
  b.object(1, "one", {{"colour", "red"}});
  b.object(2, "two", {{"colour", "blue"}});
  // This runs after both objects are in place but before encoding, so the file is well formed and
  // merely carries the altered contents.
  falsify(ds);
  const std::vector<std::uint8_t> bytes = encodeBinaryDataset(ds, Options{});
  return dir.write("set.duv", std::string(bytes.begin(), bytes.end()));
}

TEST(CheckCommand, SoundDatasetPassesSilentlyAndTracesTheReport) {
  TempDir dir;
  const std::string path = writeDataset(dir, [](Dataset&) {});
  ToolResult r = runTool({"check", path}, dir.path().string());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
  const std::string trace = TempDir::read(dir.file("r-trace.txt"));
  EXPECT_NE(trace.find("FILE LOAD: " + path), std::string::npos) << trace;
  EXPECT_NE(trace.find("(v106 )\r\n\r\nArray sizes"), std::string::npos) << trace;
  // Nothing follows the header's last line but the closing line of dashes.
  const std::size_t chars = trace.find("Chars:");
  ASSERT_NE(chars, std::string::npos);
  // The search starts at "Chars:" and the 2 steps over the CR LF, so `after` is the start of the
  // next line. Comparing the whole rest of the trace also catches extra lines.
  const std::size_t after = trace.find("\r\n", chars) + 2;
  EXPECT_EQ(trace.substr(after), std::string(47, '-') + "\r\n") << trace;
}

TEST(CheckCommand, FalsifiedObjectCountFailsWithMessage46InTheNamedTraceFile) {
  TempDir dir;
  // The builder added two objects, so a stored 7 contradicts what the dataset holds.
  const std::string path = writeDataset(dir, [](Dataset& ds) { ds.treeCount[3] = 7; });
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // tool opens the file. It must still lead the file afterwards, which shows that the trace is
  // appended.
  std::ofstream(dir.file("check.log")) << "earlier\n";
  ToolResult r = runTool({"check", path, "--trace", dir.file("check.log")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "KENMO : Warning (46): Dataset may be damaged. Save a plain text copy now.\n");
  const std::string trace = TempDir::read(dir.file("check.log"));
  EXPECT_EQ(trace.rfind("earlier\n", 0), 0u);
  EXPECT_NE(trace.find("Mismatch in object count.\r\n"), std::string::npos) << trace;
}

TEST(CheckCommand, SingleByteChangesAcrossASavedDemoDatasetFailTheCheck) {
  TempDir dir;
  ASSERT_EQ(runTool({"save", KENMO_DEMO_DATASET, dir.file("demo.duv")}).exitCode, 0);
  const std::string saved = TempDir::read(dir.file("demo.duv"));
  // The undamaged file has to pass first, or the failures below would prove nothing about the
  // changed byte.
  ASSERT_EQ(runTool({"check", dir.file("demo.duv")}, dir.path().string()).exitCode, 0);
  // One change in each part of the file: the magic's tail, the version stamp, each table, the
  // strings, the foregrounds, the option tags, the end tag and the trailer.
  const std::size_t n = saved.size();
  for (std::size_t at : {std::size_t{8}, std::size_t{13}, std::size_t{40}, n / 5, n / 3, n / 2,
                         2 * n / 3, 4 * n / 5, n - 40, n - 9, n - 6, n - 1}) {
    std::string damaged = saved;
    // XOR with 0x10 flips one bit, so the byte is sure to differ: '0' (0x30) becomes a space
    // (0x20).
    damaged[at] = static_cast<char>(damaged[at] ^ 0x10);
    const std::string path = dir.write("damaged.duv", damaged);
    ToolResult r = runTool({"check", path}, dir.path().string());
    EXPECT_EQ(r.exitCode, 1) << "offset " << at;
    EXPECT_NE(r.err, "") << "offset " << at;
  }
}

TEST(CheckCommand, UsageAndUnloadableFiles) {
  TempDir dir;
  EXPECT_EQ(runTool({"check"}).exitCode, 2);
  EXPECT_EQ(runTool({"check", "a.duv", "--trace"}).exitCode, 2);
  EXPECT_EQ(runTool({"check", dir.write("bad.duv", "nonsense")}, dir.path().string()).exitCode, 1);
}

}  // namespace
}  // namespace kenmo::testing
