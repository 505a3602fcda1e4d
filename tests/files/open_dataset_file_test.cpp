/*
 * Opens and appends files through the complete path: extension check, recognition of the first
 * line, reading, and then messages and trace output. Each test works on an Opening, which bundles
 * a dataset with its host, trace log and temporary directory, and compares the return code with
 * the recorded message numbers. A result of 1 means loaded; 0 and the negative codes are refusals
 * of different kinds. The sample file holds a single object, id 7, described as Pump.
 */
#include "files/open_dataset_file.h"

#include <gtest/gtest.h>

#include "dataset_fixture.h"
#include "files/binary_dataset_format.h"
#include "files/binary_dataset_writer.h"
#include "scripted_host.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

// The dataset keeps the addresses of host and trace, so an Opening must not be copied or moved
// once built. Members are destroyed in reverse order, which puts ds before the two objects it
// points to, so their order here matters.
struct Opening {
  TempDir dir;
  ScriptedHost host;
  TraceLog trace;
  Dataset ds;
  Options options;

  Opening() {
    trace.setStartDirectory(dir.path().string());
    ds.attach(&host, &trace, nullptr);
  }
  std::string smallFile(const std::string& name) {
    Dataset source;
    buildSmallDataset(source);
    std::vector<std::uint8_t> bytes = encodeBinaryDataset(source, Options{});
    // Built from iterators because the encoded bytes contain zeros, at which a plain C string
    // would end.
    return dir.write(name, std::string(bytes.begin(), bytes.end()));
  }
  std::string traced() { return TempDir::read(trace.path()); }
};

const std::string kRule(47, '-');

TEST(OpenDatasetFile, LoadsABinaryFileWhateverTheCaseOfItsExtension) {
  Opening o;
  o.trace.setEnabled(true);
  // Left over from an imagined earlier search; a successful load has to set it back to 0.
  o.ds.searchDepth = 4;
  const std::string path = o.smallFile("Set.DuV");
  EXPECT_EQ(openDatasetFile(o.ds, o.options, path), 1);
  EXPECT_EQ(o.ds.treeCount[kObjectsTree], 1);
  EXPECT_EQ(o.ds.searchDepth, 0);
  EXPECT_TRUE(o.host.messages.empty());
  // The consistency check's report comes between the two rules.
  std::string log = o.traced();
  // rfind with position 0 can match only at the very start, which makes this a starts-with test.
  EXPECT_EQ(log.rfind(kRule + "\r\nFILE LOAD: " + path + "\r\n(v106 )", 0), 0u) << log;
  EXPECT_TRUE(log.ends_with("\r\n" + kRule + "\r\n")) << log;
}

TEST(OpenDatasetFile, OtherExtensionIsRefusedEvenWithValidContent) {
  Opening o;
  o.trace.setEnabled(true);
  // The extension is checked before anything is traced, so the log stays empty even though tracing
  // is on. A .duv file with an unknown first line sends the same message 25 but returns -1 and
  // leaves a trace entry.
  EXPECT_EQ(openDatasetFile(o.ds, o.options, o.smallFile("set.dat")), 0);
  EXPECT_EQ(o.host.messages, std::vector<int>{25});
  EXPECT_EQ(o.ds.treeCount[kObjectsTree], 0);
  EXPECT_EQ(o.traced(), "");
}

TEST(OpenDatasetFile, UnrecognisedFirstLineIsTracedAndRefused) {
  Opening o;
  o.trace.setEnabled(true);
  const std::string path = o.dir.write("set.duv", "Hello\n");
  EXPECT_EQ(openDatasetFile(o.ds, o.options, path), -1);
  EXPECT_EQ(o.host.messages, std::vector<int>{25});
  EXPECT_EQ(o.traced(), kRule + "\r\nFILE LOAD: " + path + "\r\n(unrecognised file)\r\n" + kRule +
                            "\r\n");
}

TEST(OpenDatasetFile, PrototypeAndTextIndexFilesAreTracedAsSuch) {
  Opening o;
  o.trace.setEnabled(true);
  // Both files are opened with one Opening and so write to the same log, which is read once after
  // the second. Only the trace matters here, so the return codes are not checked.
  openDatasetFile(o.ds, o.options, o.dir.write("old.duv", "BOSKAT800\n"));
  openDatasetFile(o.ds, o.options, o.dir.write("text.duv", "Starter card 1\n"));
  std::string log = o.traced();
  EXPECT_NE(log.find("(prototype binary file)\r\n"), std::string::npos);
  EXPECT_NE(log.find("(ascii index file)\r\n"), std::string::npos);
}

TEST(OpenDatasetFile, ReaderResultsBecomeMessages) {
  Opening o;
  // Despite its name, this is the complete file; the two cuts are made from it below.
  std::string truncated = TempDir::read(o.smallFile("whole.duv"));
  EXPECT_EQ(openDatasetFile(o.ds, o.options, o.dir.write("cut.duv", truncated.substr(0, 40))), -2);
  EXPECT_EQ(o.host.messages, std::vector<int>{11});

  // A second Opening, so that message 11 from the first cut is not in the list compared next.
  Opening p;
  // Removes the trailer and the one byte before it. The outcome differs from the cut after 40
  // bytes: 0 with message 8 instead of -2 with message 11.
  std::string noEnd = truncated.substr(0, truncated.size() - 1 - binary_dataset::kTrailerBytes);
  EXPECT_EQ(openDatasetFile(p.ds, p.options, p.dir.write("noend.duv", noEnd)), 0);
  EXPECT_EQ(p.host.messages, std::vector<int>{8});
}

TEST(OpenDatasetFile, AppendAddsToADatasetWhoseObjectsHoldNoStrings) {
  // Two objects from a text index with no description, pairs or background: the heap is empty,
  // yet an append must keep them.
  Opening o;
  const std::string bare = o.dir.write(
      "bare.duv", "Starter card 1\r\n  1, 0,0,,\r\n  2, 0,0,,\r\n-999\r\n-999\r\n# 0\r\n-999\r\n");
  ASSERT_EQ(openDatasetFile(o.ds, o.options, bare), 1);
  ASSERT_EQ(o.ds.treeCount[kObjectsTree], 2);
  // Confirms the premise: there are two objects but no text, so an append that judged emptiness by
  // the heap would wrongly replace them.
  ASSERT_EQ(o.ds.chars.header.count, 0);
  EXPECT_EQ(appendDatasetFile(o.ds, o.options, o.smallFile("set.duv")), 1);
  EXPECT_EQ(o.ds.treeCount[kObjectsTree], 3);
  // The file's id 7 is raised by the largest open id, 2, giving 9, although 7 itself was free.
  EXPECT_EQ(findObjectByDescription(o.ds, "Pump"), 9);  // raised past the open IDs 1 and 2
  EXPECT_TRUE(o.host.messages.empty()) << o.host.messages.size();

  // And File > Open into a cleared dataset loads the file as it is.
  Opening p;
  ASSERT_EQ(openDatasetFile(p.ds, p.options, p.smallFile("set.duv")), 1);
  EXPECT_EQ(findObjectByDescription(p.ds, "Pump"), 7);
}

TEST(OpenDatasetFile, MenuObjectIsTheFirstObjectWithThatDescription) {
  Opening o;
  // The second member is filled in by the open call: it starts at 0 here and ends as the id of the
  // object found.
  MenuObjectChoice menu{"Pump", 0};
  ASSERT_EQ(openDatasetFile(o.ds, o.options, o.smallFile("set.duv"), &menu), 1);
  EXPECT_EQ(menu.id, 7);

  Opening p;
  // The description is compared with case, so pump does not find Pump. Starting from 99 shows that
  // a failed search writes 0 and does not leave the old id standing.
  MenuObjectChoice none{"pump", 99};
  ASSERT_EQ(openDatasetFile(p.ds, p.options, p.smallFile("set.duv"), &none), 1);
  EXPECT_EQ(none.id, 0);
}

}  // namespace
}  // namespace kenmo::testing
