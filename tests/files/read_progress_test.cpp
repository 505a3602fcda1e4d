// The long reads tell the host how far they have got, at most a quarter megabyte apart, and stop
// when the host answers Cancel: an import or a text index read ends with what it has read, an
// append keeps what was merged and still runs the check.
#include "files/read_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/binary_append.h"
#include "files/binary_dataset_reader.h"
#include "files/binary_dataset_writer.h"
#include "files/cdf_import.h"
#include "files/dataset_file_result.h"
#include "files/text_index_reader.h"
#include "files/text_index_writer.h"
#include "scripted_host.h"
#include "shell/options.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

// About 1.4 MB of table: several progress steps.
std::string bigTable() {
  std::string table = "Part,Code,Note\n";
  for (int row = 1; row <= 30000; ++row) {
    table += "Part number " + std::to_string(row) + ",C" + std::to_string(row % 700) +
             ",a note long enough to fill the line " + std::to_string(row % 90) + "\n";
  }
  return table;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

void expectSteadyReports(const testing::ScriptedHost& host, std::size_t size) {
  ASSERT_GE(host.progress.size(), size / ReadProgress::kStep - 1);
  std::int64_t last = 0;
  for (const auto& p : host.progress) {
    EXPECT_EQ(p.total, static_cast<std::int64_t>(size));
    EXPECT_GE(p.done - last, ReadProgress::kStep);
    EXPECT_LE(p.done - last, ReadProgress::kStep + 200);  // one line past the step at most
    last = p.done;
  }
  EXPECT_EQ(host.progressEnds, 1);
}

TEST(ReadProgress, ImportAndTextIndexReadReportAsTheyGoAndStopOnCancel) {
  const std::vector<std::uint8_t> table = bytesOf(bigTable());
  Dataset source;
  ASSERT_EQ(importCdfBytes(source, table), 1);
  const std::vector<std::uint8_t> text = bytesOf(formatAsciiDataset(source));
  struct Reader {
    const char* what;
    const std::vector<std::uint8_t>& file;
    int (*read)(Dataset&, std::span<const std::uint8_t>);
  };
  for (const Reader& r : {Reader{"import", table, importCdfBytes},
                          Reader{"text index", text, readAsciiDatasetBytes}}) {
    SCOPED_TRACE(r.what);
    testing::ScriptedHost host;
    Dataset ds;
    ds.attach(&host, nullptr, nullptr);
    ASSERT_EQ(r.read(ds, r.file), kFileLoaded);
    expectSteadyReports(host, r.file.size());

    testing::ScriptedHost cancelling;
    cancelling.cancelAfterReports = 2;
    Dataset stopped;
    stopped.attach(&cancelling, nullptr, nullptr);
    EXPECT_EQ(r.read(stopped, r.file), kFileCancelled);
    EXPECT_EQ(cancelling.progress.size(), 3u);
    EXPECT_EQ(cancelling.progressEnds, 1);
    EXPECT_TRUE(cancelling.messages.empty());
    EXPECT_GT(stopped.treeCount[kObjectsTree], 0);
    EXPECT_LT(stopped.treeCount[kObjectsTree], 30000);
  }
}

TEST(ReadProgress, ACancelledAppendKeepsWhatWasMergedAndRunsTheCheck) {
  Dataset first;
  Dataset second;
  ASSERT_EQ(importCdfBytes(first, bytesOf(bigTable())), 1);
  ASSERT_EQ(importCdfBytes(second, bytesOf(bigTable())), 1);
  const std::vector<std::uint8_t> firstFile = encodeBinaryDataset(first, Options{});
  const std::vector<std::uint8_t> secondFile = encodeBinaryDataset(second, Options{});
  const std::span<const std::uint8_t> fields(secondFile.begin() + 10, secondFile.end());

  testing::ScriptedHost host;
  Dataset whole;
  whole.attach(&host, nullptr, nullptr);
  Options options;
  ASSERT_EQ(readBinaryDatasetBytes(whole, options, firstFile), 1);
  ASSERT_EQ(appendBinaryDataset(whole, fields), kFileLoaded);
  EXPECT_GT(host.progress.size(), 2u);
  EXPECT_EQ(host.progressEnds, 1);

  testing::ScriptedHost cancelling;
  cancelling.cancelAfterReports = 1;
  Dataset part;
  part.attach(&cancelling, nullptr, nullptr);
  ASSERT_EQ(readBinaryDatasetBytes(part, options, firstFile), 1);
  EXPECT_EQ(appendBinaryDataset(part, fields), kFileCancelled);
  EXPECT_EQ(cancelling.progress.size(), 2u);
  EXPECT_EQ(part.treeCount[kObjectsTree], 60000);  // every object is kept
  EXPECT_EQ(part.maxObjectId, 60000);
  // The check ran after the stop: its repairs leave counts that agree with the trees.
  long values = 0;
  treeWalk(part, kValuesTree, [&](std::int32_t) { ++values; });
  EXPECT_EQ(part.treeCount[kValuesTree], values);
}

}  // namespace
}  // namespace kenmo
