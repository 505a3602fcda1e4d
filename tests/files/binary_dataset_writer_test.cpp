/*
 * Saves datasets and checks the bytes, the backup and what a save changes in the open dataset. A
 * save can stop early for a cancelled edit or an empty dataset; otherwise it resets the search,
 * compacts the tables, rewrites background names and encodes the result. The file then goes to
 * disk through a file system that tests can replace to make a chosen call fail. After a failed
 * save the old file must still be there, with no extra files beside it.
 */
#include "files/binary_dataset_writer.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "dataset_fixture.h"
#include "files/binary_dataset_format.h"
#include "files/binary_dataset_reader.h"
#include "platform/crc32c.h"
#include "platform/fault_injecting_file_system.h"
#include "scripted_host.h"
#include "store/list_walk.h"
#include "store/attributes.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/records.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

std::string bytesOf(const std::vector<std::uint8_t>& v) { return std::string(v.begin(), v.end()); }

TEST(BinaryDatasetWriter, WrittenReadAndWrittenAgainGivesTheSameBytes) {
  TempDir dir;
  Dataset ds;
  buildSmallDataset(ds);
  Options options;
  options.defaultLayout = 12;
  ASSERT_EQ(writeBinaryDataset(ds, options, dir.file("first.duv")), 1);

  Dataset again;
  Options loaded;
  ASSERT_EQ(readBinaryDataset(again, loaded, dir.file("first.duv")), 1);
  // Written with the options just loaded, so a setting lost in reading, such as layout 12, would
  // make the two files differ.
  ASSERT_EQ(writeBinaryDataset(again, loaded, dir.file("second.duv")), 1);
  std::string first = TempDir::read(dir.file("first.duv"));
  // Two empty files would also be equal, so the first one must have content.
  EXPECT_FALSE(first.empty());
  EXPECT_EQ(TempDir::read(dir.file("second.duv")), first);
}

// Objects 1..3000 (past the empty slot 2,730 of the object table) with pairs over a few names,
// then every seventh object deleted, so that the save compacts every table.
void buildEditedDataset(Dataset& ds) {
  std::int32_t names[3];
  for (int n = 0; n < 3; ++n) names[n] = findOrCreateName(ds, "name" + std::to_string(n), true, false);
  // Remembers the pair made for each name and value, with 0 for none yet, so that equal pairs are
  // created once and shared by many objects.
  std::vector<std::int32_t> pairs(3 * 40, 0);
  for (std::int32_t id = 1; id <= 3000; ++id) {
    std::int32_t obj = createObject(ds, id, 0, "plots\\p" + std::to_string(id) + ".hpg", 257,
                                    "Object " + std::to_string(id), 0);
    ASSERT_NE(obj, 0);
    ds.maxObjectId = id;
    for (int n = 0; n < 3; ++n) {
      // A reference into the cache, so a new pair is stored for later objects. For id 7 and n = 1
      // the value is 7 * 4 % 40 = 28, kept at 40 + 28 = 68.
      std::int32_t& pair = pairs[n * 40 + (id * (n + 3)) % 40];
      if (pair == 0) {
        std::string value = std::to_string((id * (n + 3)) % 40);
        pair = createPair(ds, names[n], findOrCreateValue(ds, value, true, false), 0, true);
      }
      ASSERT_EQ(linkObjectPair(ds, obj, pair), 1);
    }
  }
  // Deletes 7, 14 and so on up to 2996, which is 428 objects and leaves 2572.
  for (std::int32_t id = 7; id <= 3000; id += 7) ASSERT_EQ(deleteObjectById(ds, id), 1);
}

TEST(BinaryDatasetWriter, EditedDatasetRoundTripsToTheSameBytesAfterCompaction) {
  TempDir dir;
  Dataset ds;
  buildEditedDataset(ds);
  ASSERT_EQ(writeBinaryDataset(ds, Options{}, dir.file("first.duv")), 1);
  EXPECT_EQ(ds.treeCount[kObjectsTree], 3000 - 428);
  // The save resets the search to all remaining objects, so both counts agree.
  EXPECT_EQ(ds.searchCount, 3000 - 428);

  Dataset again;
  Options loaded;
  ASSERT_EQ(readBinaryDataset(again, loaded, dir.file("first.duv")), 1);
  // Every moved object kept its own strings, and names went to upper case.
  for (std::int32_t i = 1; i <= again.objs.header.count; ++i) {
    const Obj& obj = again.objs[i];
    // A slot with id 0 holds no object.
    if (obj.id == 0) continue;
    ASSERT_NE(obj.id % 7, 0);
    EXPECT_EQ(heapString(again, obj.description), "Object " + std::to_string(obj.id));
    EXPECT_EQ(heapString(again, obj.background), "PLOTS\\P" + std::to_string(obj.id) + ".HPG");
  }
  // The loaded tables are already compact and their names already in stored form, so a second save
  // has nothing left to change.
  ASSERT_EQ(writeBinaryDataset(again, loaded, dir.file("second.duv")), 1);
  EXPECT_EQ(TempDir::read(dir.file("second.duv")), TempDir::read(dir.file("first.duv")));
}

TEST(BinaryDatasetWriter, EmitsTheTagsInTheirFixedOrder) {
  Dataset ds;
  buildSmallDataset(ds);
  std::string file = bytesOf(encodeBinaryDataset(ds, Options{}));
  // The length is given because the text ends in a zero byte, which would be lost if the literal
  // were taken as a C string.
  ASSERT_EQ(file.substr(0, 10), std::string("BOSKAT900\0", 10));
  EXPECT_EQ(file.substr(10, 5), std::string("\x09\x20\x00\x6a\x00", 5));
  EXPECT_EQ(file[15], 13);
  // The trailer: "KCRC" and the CRC-32C of everything before it.
  const std::size_t trailer = file.size() - binary_dataset::kTrailerBytes;
  EXPECT_EQ(file.substr(trailer, 4), "KCRC");
  const std::vector<std::uint8_t> bytes(file.begin(), file.end());
  const std::uint32_t crc = crc32c(0, std::span(bytes).first(trailer));
  // The checksum is stored low byte first, and each cast keeps the lowest eight bits of the
  // shifted value.
  const std::string stored{static_cast<char>(crc), static_cast<char>(crc >> 8),
                           static_cast<char>(crc >> 16), static_cast<char>(crc >> 24)};
  EXPECT_EQ(file.substr(trailer + 4), stored);
  // From the end tag: 23 (+4), 21 22 20 19 18 17 16 15 (+2 each), 12 11 10 8..2 (+4 each), 1
  // (+32).
  std::size_t at = trailer - 1;
  EXPECT_EQ(file[at], 0);
  std::vector<int> tags;
  // Walks backwards, since the tables in front vary in length while these tags have fixed sizes.
  // Each step is the tag byte plus its payload: 5 for four bytes, 3 for two and 33 for 32.
  at -= 5;
  tags.push_back(file[at]);
  for (int i = 0; i < 8; ++i) tags.push_back(file[at -= 3]);
  for (int i = 0; i < 10; ++i) tags.push_back(file[at -= 5]);
  tags.push_back(file[at -= 33]);
  EXPECT_EQ(tags, (std::vector<int>{23, 21, 22, 20, 19, 18, 17, 16, 15, 12, 11, 10, 8, 7, 6, 5, 4,
                                    3, 2, 1}));
  // Tag byte 1, frame count 2, frame fields 8, spot count 2, record 36 and repeat 22 add up to 71.
  EXPECT_EQ(file[at - 71], 14);  // the foreground block: one frame with one spot
}

TEST(BinaryDatasetWriter, ConsecutiveSavesKeepThePreviousFileAsBackup) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("old.duv.d"));
  // The folder name contains ".duv" and the file's extension is in upper case. Only the extension
  // of the file itself may be replaced, giving set.bak inside the folder and no old.bak beside it.
  const std::string path = dir.file("old.duv.d/set.DUV");
  ScriptedHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  buildSmallDataset(ds);
  ASSERT_EQ(writeBinaryDataset(ds, Options{}, path), 1);
  std::string first = TempDir::read(path);
  Options changed;
  // Makes the second file differ from the first, so the checks can tell the backup from the new
  // file.
  changed.defaultFont = 1;
  ASSERT_EQ(writeBinaryDataset(ds, changed, path), 1);
  EXPECT_EQ(TempDir::read(dir.file("old.duv.d/set.bak")), first);
  EXPECT_NE(TempDir::read(path), first);
  EXPECT_FALSE(std::filesystem::exists(dir.file("old.bak")));
  EXPECT_TRUE(host.messages.empty());
}

TEST(BinaryDatasetWriter, NothingToSaveShowsMessage84AndLeavesTheOldFileWhereItIs) {
  TempDir dir;
  const std::string path = dir.write("set.duv", "previous");
  ScriptedHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  // Result 2 sets an empty dataset apart from a failed save, which gives 0.
  EXPECT_EQ(writeBinaryDataset(ds, Options{}, path), 2);
  EXPECT_EQ(host.messages, std::vector<int>{84});
  EXPECT_EQ(TempDir::read(path), "previous");
  EXPECT_FALSE(std::filesystem::exists(dir.file("set.bak")));
}

TEST(BinaryDatasetWriter, CancelledPendingEditStopsBeforeAnythingIsTouched) {
  TempDir dir;
  const std::string path = dir.write("set.duv", "previous");
  Dataset ds;
  buildSmallDataset(ds);
  EXPECT_EQ(writeBinaryDataset(ds, Options{}, path, [] { return false; }), 0);
  EXPECT_EQ(TempDir::read(path), "previous");
  EXPECT_FALSE(std::filesystem::exists(dir.file("set.bak")));
  // The search list still starts at its old cell, so the save stopped before resetting the search.
  EXPECT_EQ(ds.searchList, 5);
}

TEST(BinaryDatasetWriter, FileThatCannotBeCreatedFailsWithMessage6AndTheReason) {
  TempDir dir;
  ScriptedHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  buildSmallDataset(ds);
  // The parent folder does not exist, so creating the file fails and the system's reason follows
  // the path in the message detail.
  EXPECT_EQ(writeBinaryDataset(ds, Options{}, dir.file("missing/set.duv")), 0);
  EXPECT_EQ(host.messages, std::vector<int>{6});
  EXPECT_EQ(host.details, std::vector<std::string>{dir.file("missing/set.duv") +
                                                   ": No such file or directory"});
}

// A saved file and its backup from the save before, as a failed save must leave them.
struct SavedTwice {
  // Declared before the path, which is initialised from it.
  TempDir dir;
  std::string path = dir.file("set.duv");
  std::string saved;
  std::string backup;
  // Saves twice with different fonts, so that file and backup have different bytes and a mix-up
  // shows. It uses EXPECT because the ASSERT macros return from the function and can't be used in
  // a constructor.
  SavedTwice() {
    Dataset ds;
    buildSmallDataset(ds);
    Options first;
    first.defaultFont = 1;
    EXPECT_EQ(writeBinaryDataset(ds, first, path), 1);
    EXPECT_EQ(writeBinaryDataset(ds, Options{}, path), 1);
    saved = TempDir::read(path);
    backup = TempDir::read(dir.file("set.bak"));
  }
  // `backupRenewed`: the failure came after the backup step, which kept the saved file as the
  // backup in place of the earlier one.
  void expectUntouched(const std::string& why, bool backupRenewed = false) const {
    EXPECT_EQ(TempDir::read(path), saved) << why;
    EXPECT_EQ(TempDir::read(dir.file("set.bak")), backupRenewed ? saved : backup) << why;
    // The exact list of names also shows that no temporary file stays behind.
    EXPECT_EQ(dir.names(), (std::vector<std::string>{"set.bak", "set.duv"})) << why;
  }
};

TEST(BinaryDatasetWriter, ASaveThatFailsAtAnyStepLeavesFileAndBackupAsTheyWere) {
  Options changed;
  changed.defaultLayout = 3;
  std::vector<std::string> steps;
  {
    SavedTwice s;
    Dataset ds;
    buildSmallDataset(ds);
    // A first run without faults records the file system calls, which gives the loop below its
    // steps to fail.
    FaultInjectingFileSystem counting;
    ASSERT_EQ(writeBinaryDataset(ds, changed, s.path, {}, counting), 1);
    steps = counting.calls();
  }
  ASSERT_EQ(steps.size(), 9u);
  ASSERT_EQ(steps[6], "rename");  // the backup into place
  // Up to the rename that puts the new file in place (the folder sync comes after it).
  for (std::size_t n = 0; n + 1 < steps.size(); ++n) {
    SavedTwice s;
    ScriptedHost host;
    Dataset ds;
    ds.attach(&host, nullptr, nullptr);
    buildSmallDataset(ds);
    FaultInjectingFileSystem fs;
    fs.failCall(static_cast<int>(n), ENOSPC);
    EXPECT_EQ(writeBinaryDataset(ds, changed, s.path, {}, fs), 0) << steps[n];
    EXPECT_EQ(host.messages, std::vector<int>{6}) << steps[n];
    // Step 7 moves the new file into place. The backup was renamed at step 6, so by then it holds
    // the saved file and not the earlier backup.
    s.expectUntouched(steps[n], n == 7);
  }
}

TEST(BinaryDatasetWriter, AFullDiskLeavesTheOldFileAndSaysWhy) {
  SavedTwice s;
  ScriptedHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  buildEditedDataset(ds);  // well over one 64 KiB piece
  FaultInjectingFileSystem fs;
  // Room for one piece of 65536 bytes and 4464 bytes of the next, so the disk fills up in the
  // middle of writing.
  fs.limitBytes(70000);
  EXPECT_EQ(writeBinaryDataset(ds, Options{}, s.path, {}, fs), 0);
  EXPECT_EQ(host.details, std::vector<std::string>{s.path + ": No space left on device"});
  s.expectUntouched("full disk");
}

TEST(BinaryDatasetWriter, ABackupThatCannotBeMadeRefusesTheSave) {
  TempDir dir;
  const std::string path = dir.write("o.duv", "previous");
  // Writing a file inside makes o.bak a folder, and a file can't be renamed onto a folder.
  dir.write("o.bak/notes.txt", "a folder in the way");
  ScriptedHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  buildSmallDataset(ds);
  EXPECT_EQ(writeBinaryDataset(ds, Options{}, path), 0);
  EXPECT_EQ(host.messages, std::vector<int>{6});
  ASSERT_EQ(host.details.size(), 1u);
  // Searching back from position 0 only tests the start of the text, so the system's own reason in
  // the brackets can vary.
  EXPECT_EQ(host.details[0].rfind(dir.file("o.bak") + ": the backup cannot be made (", 0), 0u)
      << host.details[0];
  EXPECT_EQ(TempDir::read(path), "previous");
  EXPECT_EQ(dir.names(), (std::vector<std::string>{"o.bak", "o.duv"}));
}

TEST(BinaryDatasetWriter, ANameWithDuvInsideKeepsItsBackupApartFromOtherFiles) {
  TempDir dir;
  const std::string path = dir.write("notes.duv.v2", "previous");
  dir.write("notes.bak", "unrelated");
  Dataset ds;
  buildSmallDataset(ds);
  ASSERT_EQ(writeBinaryDataset(ds, Options{}, path), 1);
  EXPECT_EQ(TempDir::read(dir.file("notes.bak")), "unrelated");
  // The last extension is .v2 and not .duv, so .bak is added to the whole name and not put in
  // place of an extension.
  EXPECT_EQ(TempDir::read(dir.file("notes.duv.v2.bak")), "previous");
}

TEST(BinaryDatasetWriter, StoresBackgroundNamesRelativeInUpperCase) {
  TempDir dir;
  Dataset ds;
  buildSmallDataset(ds);
  ds.defaultPath = "/Data/Sets/";
  ds.objs[1].background = storeString(ds, "/data/sets/plots/pump.hpg");
  ASSERT_EQ(writeBinaryDataset(ds, Options{}, dir.file("set.duv")), 1);
  // The default path matches although its case differs, and the rest is stored with backslashes.
  // The value is read from the open dataset, so the save rewrites the names there as well as in
  // the file.
  EXPECT_EQ(heapString(ds, ds.objs[1].background), "PLOTS\\PUMP.HPG");

  ds.objs[1].background = storeString(ds, "/elsewhere/a.gif");
  ASSERT_EQ(writeBinaryDataset(ds, Options{}, dir.file("set.duv")), 1);
  // Outside the default path nothing is cut off; only the case and the separators change.
  EXPECT_EQ(heapString(ds, ds.objs[1].background), "\\ELSEWHERE\\A.GIF");
}

TEST(BinaryDatasetWriter, ResetsTheSearchToEveryObjectBeforeWriting) {
  TempDir dir;
  Dataset ds;
  buildSmallDataset(ds);
  ds.searchDepth = 3;
  ds.pairs[1].level = 3;
  freeList(ds, ds.searchList);
  // Together with the freed list this leaves a search that finds nothing, which must not reach the
  // file.
  ds.searchCount = 0;
  ASSERT_EQ(writeBinaryDataset(ds, Options{}, dir.file("set.duv")), 1);
  EXPECT_EQ(ds.searchDepth, 0);
  EXPECT_EQ(ds.pairs[1].level, 1);
  EXPECT_EQ(ds.searchCount, 1);
  ASSERT_NE(ds.searchList, 0);
  // The list holds the object's slot in the table, 1, and not its id.
  EXPECT_EQ(ds.lists[ds.searchList].item, 1);
  EXPECT_EQ(listLength(ds, ds.searchList), 1);
}

}  // namespace
}  // namespace kenmo::testing
