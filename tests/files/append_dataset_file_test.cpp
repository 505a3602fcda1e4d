/*
 * Checks that merging a dataset file from another folder into an open dataset leaves background
 * names resolvable. The fixture fills an open dataset based in /data/set/ and saves a one-object
 * file in a temporary folder. The tests then merge that file and compare names, paths, the
 * modified mark and the messages shown.
 */
#include "files/append_dataset_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "dataset_builder.h"
#include "files/binary_dataset_writer.h"
#include "scripted_host.h"
#include "store/records.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

using testing::addObject;
using testing::objectWithId;

std::string backgroundOf(const Dataset& ds, std::int32_t id) {
  return std::string(heapString(ds, ds.objs[objectWithId(ds, id)].background));
}

class AppendDatasetFile : public ::testing::Test {
 protected:
  void SetUp() override {
    ds.attach(&host, nullptr, nullptr);
    addObject(ds, 1, "Gear", {{"Material", "Steel"}}, 0, "PLOTS\\GEAR.HPG", 257);
    addObject(ds, 2, "Frame", {{"Material", "Steel"}}, 0, "C:\\PLOTS\\FRAME.HPG", 257);
    ds.path = "/data/set/parts.duv";
    ds.defaultPath = "/data/set/";

    // The incoming object also has id 1, so a merge has to renumber it.
    Dataset other;
    addObject(other, 1, "Bush", {{"Material", "Brass"}}, 0, "PICS\\BUSH.GIF", 769);
    other.maxObjectId = 1;
    std::filesystem::create_directories(dir.file("more"));
    ASSERT_EQ(writeBinaryDataset(other, Options{}, dir.file("more/bush.duv")), 1);
  }

  testing::ScriptedHost host;
  testing::TempDir dir;
  Dataset ds;
  Options options;
};

TEST_F(AppendDatasetFile, RebasesTheLoadedNamesAndKeepsTheIncomingOnesRelative) {
  // Incoming ids move up by this maximum, so Bush arrives as 1 + 2 = 3.
  ds.maxObjectId = 2;
  ASSERT_EQ(appendDatasetFromDirectory(ds, options, dir.file("more/bush.duv"), dir.file("more/")), 1);
  // The default path moves to the new folder, so the old one is written into the name, backslash
  // kept.
  EXPECT_EQ(backgroundOf(ds, 1), "/data/set/PLOTS\\GEAR.HPG");
  EXPECT_EQ(backgroundOf(ds, 2), "C:\\PLOTS\\FRAME.HPG");  // absolute: left alone
  EXPECT_EQ(backgroundOf(ds, 3), "PICS\\BUSH.GIF");
  EXPECT_EQ(ds.defaultPath, dir.file("more/"));
  EXPECT_EQ(ds.modified, 1);
  EXPECT_EQ(ds.path, "/data/set/parts.duv");
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(AppendDatasetFile, FromTheSameDirectoryNamesStayAsTheyAre) {
  // With the default path unchanged by the merge, Gear's relative name still resolves and gets no
  // prefix.
  ds.defaultPath = dir.file("more/");
  ASSERT_EQ(appendDatasetFromDirectory(ds, options, dir.file("more/bush.duv"), dir.file("more/")), 1);
  EXPECT_EQ(backgroundOf(ds, 1), "PLOTS\\GEAR.HPG");
}

TEST_F(AppendDatasetFile, AFileThatDoesNotReadLeavesTheDatasetUnmarked) {
  const std::string bad = dir.write("more/bad.duv", "not a dataset\n");
  EXPECT_NE(appendDatasetFromDirectory(ds, options, bad, dir.file("more/")), 1);
  EXPECT_EQ(ds.modified, 0);
  EXPECT_FALSE(host.messages.empty());
}

}  // namespace
}  // namespace kenmo
