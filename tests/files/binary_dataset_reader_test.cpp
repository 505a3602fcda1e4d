/*
 * Feeds saved, hand-built, damaged and shortened dataset files to the reader and checks the result
 * code, the data and the messages. Result 1 means the file was read, 0 that memory or the end tag
 * was lacking, -2 that the content is malformed and -1 that the file was not recognised. Damage
 * found by the checksum or the consistency check doesn't change result 1; it shows message 46 and
 * the data stays. Many tests start from the bytes of one small encoded dataset and change them at
 * offsets counted from the first table header or from the end.
 */
#include "files/binary_dataset_reader.h"

#include <gtest/gtest.h>

#include <limits>

#include "dataset_fixture.h"
#include "files/binary_dataset_format.h"
#include "files/binary_dataset_writer.h"
#include "scripted_host.h"
#include "store/records.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

// Offset of the Atts header: magic (10), tag 9 with its payload (5), tag 13 (1).
constexpr std::size_t kAttsHeader = 16;

std::vector<std::uint8_t> smallFile(const Options& options = {}) {
  Dataset ds;
  buildSmallDataset(ds);
  return encodeBinaryDataset(ds, options);
}

// Overwrites four bytes in place, low byte first as the file stores them: 1000000 becomes 40 42 0F
// 00 in hex. The file keeps its length, so later offsets stay valid.
void putI32At(std::vector<std::uint8_t>& bytes, std::size_t at, std::int32_t v) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Compares the four header fields and the slots from 0 up to and including count. The handle, the
// block size and the slots between count and capacity are not compared.
template <typename T>
void expectSameTable(const T& a, const T& b) {
  EXPECT_EQ(a.header.kind, b.header.kind);
  EXPECT_EQ(a.header.count, b.header.count);
  EXPECT_EQ(a.header.growStep, b.header.growStep);
  EXPECT_EQ(a.header.capacity, b.header.capacity);
  for (std::int32_t i = 0; i <= a.header.count; ++i) EXPECT_EQ(a[i], b[i]) << "slot " << i;
}

TEST(BinaryDatasetReader, ReadsBackEveryTableValueAndFrame) {
  Dataset written;
  buildSmallDataset(written);
  // A level above 1 would come back as 1 and make the comparison of the pair tables fail.
  written.pairs[1].level = 1;
  Options saved;
  saved.caseSensitive = 0;
  saved.defaultFont = 700;
  saved.confirmMultiple = 0;
  saved.showSecondaries = 0;
  std::vector<std::uint8_t> file = encodeBinaryDataset(written, saved);

  Dataset ds;
  // Starts from defaults, separate from the saved options, so that the changed settings must come
  // out of the file.
  Options options;
  ASSERT_EQ(readBinaryDatasetBytes(ds, options, file), 1);
  expectSameTable(ds.atts, written.atts);
  expectSameTable(ds.pairs, written.pairs);
  expectSameTable(ds.objs, written.objs);
  expectSameTable(ds.lists, written.lists);
  expectSameTable(ds.trees, written.trees);
  expectSameTable(ds.chars, written.chars);
  EXPECT_EQ(ds.treeRoot, written.treeRoot);
  EXPECT_EQ(ds.treeCount, written.treeCount);
  EXPECT_EQ(ds.listNodesInUse, 5);
  EXPECT_EQ(ds.maxObjectId, 7);
  EXPECT_EQ(ds.maxForegroundNumber, 1);
  EXPECT_EQ(ds.searchCount, 1);
  EXPECT_EQ(ds.searchList, 5);
  EXPECT_EQ(ds.starterObject, 1);
  EXPECT_EQ(ds.foregrounds, written.foregrounds);
  EXPECT_EQ(options.caseSensitive, 0);
  EXPECT_EQ(options.defaultFont, 700);
  EXPECT_EQ(options.confirmMultiple, 0);
  EXPECT_EQ(options.showSecondaries, 0);
}

// The saved size of 111 by 222 is in the file, yet the options keep their default width and height
// after the load.
TEST(BinaryDatasetReader, CardSizeTagNeverChangesTheCurrentCardSize) {
  Options saved;
  saved.defaultWidth = 111;
  saved.defaultHeight = 222;
  Dataset ds;
  Options options;
  ASSERT_EQ(readBinaryDatasetBytes(ds, options, smallFile(saved)), 1);
  EXPECT_EQ(options.defaultWidth, Options{}.defaultWidth);
  EXPECT_EQ(options.defaultHeight, Options{}.defaultHeight);
}

TEST(BinaryDatasetReader, TagsInAnyOrderAndUnknownTagBytesAreAccepted) {
  FileBytes f;
  // Tag 12 carries the starter object, tag 4 the highest object id and tag 16 the background
  // setting. Bytes 200 and 77 are unknown tags and are skipped alone, with no payload; taking one
  // along would shift the reading of what follows. The final 0 is the end tag.
  f.magic().u8(12).i32(1).u8(200).u8(4).i32(55).emptyTables().u8(77).u8(16).i16(0).u8(0);
  Dataset ds;
  Options options;
  EXPECT_EQ(readBinaryDatasetBytes(ds, options, asBytes(f.bytes())), 1);
  EXPECT_EQ(ds.starterObject, 1);
  EXPECT_EQ(ds.maxObjectId, 55);
  EXPECT_EQ(options.showBackground, 0);
}

TEST(BinaryDatasetReader, FileWithoutEndTagReadsAsOutOfMemory) {
  FileBytes f;
  // The stream stops right after a complete value, where the next tag should be. That value has
  // already been stored, so the highest id reads 3 despite result 0.
  f.magic().emptyTables().u8(4).i32(3);
  Dataset ds;
  Options options;
  EXPECT_EQ(readBinaryDatasetBytes(ds, options, asBytes(f.bytes())), 0);
  EXPECT_EQ(ds.maxObjectId, 3);
}

TEST(BinaryDatasetReader, EmptyTableIsItsHeaderAloneAndAllocatesNothing) {
  // A stray capacity with count 0 must not pretend there is a block.
  FileBytes f;
  // The arguments are kind, count, grow step and capacity. The first header claims 300 slots, but
  // no record bytes follow it, and the reader has to set its capacity back to 0.
  f.magic().u8(13).header(1, 0, 4096, 300).header(2, 0, 8192, 0).header(3, 0, 2048, 0);
  f.header(4, 0, 16384, 0).header(5, 0, 8192, 0).header(6, 0, 8192, 0).u8(0);
  Dataset ds;
  Options options;
  ASSERT_EQ(readBinaryDatasetBytes(ds, options, asBytes(f.bytes())), 1);
  EXPECT_EQ(ds.atts.blockBytes, 0);
  EXPECT_EQ(ds.atts.header.capacity, 0);
  EXPECT_EQ(ds.atts.header.handle, 0);
}

TEST(BinaryDatasetReader, LaterHotSpotRepeatWinsOverTheRecord) {
  std::string record(36, '\0');
  record[0] = 1;   // appearance 1 in the record...
  record[30] = 9;  // textStyle1 9, beyond the repeat
  std::string repeat(22, '\0');
  repeat[0] = 5;  // ...but 5 in the repeat
  FileBytes f;
  // Tag 14 is followed by the frame count (1), eight bytes of frame fields starting with number 3,
  // the spot count (1), the 36-byte record and the 22-byte repeat. The repeat overlays only the
  // first 22 bytes, so byte 0 changes from 1 to 5 while byte 30 keeps its 9.
  f.magic().emptyTables().u8(14).i16(1).i16(3).i32(0).i16(-1).i16(1).raw(record).raw(repeat).u8(0);
  Dataset ds;
  Options options;
  ASSERT_EQ(readBinaryDatasetBytes(ds, options, asBytes(f.bytes())), 1);
  ASSERT_EQ(ds.foregrounds.size(), 1u);
  EXPECT_EQ(ds.foregrounds[0].number, 3);
  ASSERT_EQ(ds.foregrounds[0].spots.size(), 1u);
  EXPECT_EQ(ds.foregrounds[0].spots[0].appearance, 5);
  EXPECT_EQ(ds.foregrounds[0].spots[0].textStyle1, 9);
}

TEST(BinaryDatasetReader, SearchDepthsInPairsAreLoweredToOne) {
  Dataset written;
  buildSmallDataset(written);
  // Encoding in memory writes the level as it stands, so the 4 reaches the file and the reader is
  // what lowers it.
  written.pairs[1].level = 4;
  Dataset ds;
  Options options;
  ASSERT_EQ(readBinaryDatasetBytes(ds, options, encodeBinaryDataset(written, options)), 1);
  EXPECT_EQ(ds.pairs[1].level, 1);
}

TEST(BinaryDatasetReader, FailedConsistencyCheckWarnsAndKeepsTheData) {
  Dataset written;
  buildSmallDataset(written);
  // Set before encoding, so the checksum covers the wrong count and matches. Message 46 can then
  // come only from the consistency check.
  written.treeCount[4] = 9;  // pairs: the table holds one
  ScriptedHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  Options options;
  EXPECT_EQ(readBinaryDatasetBytes(ds, options, encodeBinaryDataset(written, options)), 1);
  EXPECT_EQ(host.messages, std::vector<int>{46});
  EXPECT_EQ(ds.treeCount[kObjectsTree], 1);
}

// The messages a load of `file` showed, and its result.
struct Load {
  int result = 0;
  std::vector<int> messages;
};

// Uses a new host and dataset for each call, so messages from one load can't show up in the result
// of another.
Load load(std::span<const std::uint8_t> file) {
  ScriptedHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  Options options;
  Load l;
  l.result = readBinaryDatasetBytes(ds, options, file);
  l.messages = host.messages;
  return l;
}

// Takes a copy and cuts it, leaving the caller's bytes whole. The file must be at least as long as
// the trailer, or the unsigned subtraction wraps.
std::vector<std::uint8_t> withoutTrailer(std::vector<std::uint8_t> file) {
  file.resize(file.size() - binary_dataset::kTrailerBytes);
  return file;
}

TEST(BinaryDatasetReader, ChecksumMismatchWarnsWith46AndKeepsTheData) {
  std::vector<std::uint8_t> file = smallFile();
  // The string is only for searching; its offsets are those of the byte vector.
  const std::string text(file.begin(), file.end());
  file[text.find("Pump")] = 'D';  // a description changed: nothing but the checksum can tell
  ScriptedHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  Options options;
  EXPECT_EQ(readBinaryDatasetBytes(ds, options, file), 1);
  EXPECT_EQ(host.messages, std::vector<int>{46});
  EXPECT_EQ(heapString(ds, ds.objs[1].description), "Dump");
}

TEST(BinaryDatasetReader, WhatFollowsTheEndTagDecidesWhetherAChecksumIsExpected) {
  const std::vector<std::uint8_t> file = smallFile();
  const std::vector<std::uint8_t> older = withoutTrailer(file);
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    std::vector<int> messages;
  };
  // Counts from the end, with 1 as the last byte: 8 is the first byte of the marker and 1 the last
  // byte of the checksum.
  auto changed = [&](std::size_t fromEnd, std::uint8_t x) {
    std::vector<std::uint8_t> b = file;
    b[b.size() - fromEnd] ^= x;
    return b;
  };
  auto plus = [&](std::string_view extra) {
    std::vector<std::uint8_t> b = older;
    b.insert(b.end(), extra.begin(), extra.end());
    return b;
  };
  // Eight bytes after the end tag are taken as a trailer and must carry the right marker and
  // checksum. The 4 and 22 bytes of junk have other lengths and are ignored, while "12345678" has
  // the trailer's length without its marker and so warns.
  const std::vector<Case> cases{
      {"with_trailer", file, {}},
      {"without_trailer_as_written_before", older, {}},
      {"damaged_marker", changed(8, 0x01), {46}},
      {"damaged_checksum", changed(1, 0x80), {46}},
      {"other_bytes_after_the_end_tag_ignored", plus("junk"), {}},
      {"longer_junk_after_the_end_tag_ignored", plus("junk after the end tag"), {}},
      {"eight_bytes_without_the_marker", plus("12345678"), {46}},
  };
  for (const Case& c : cases) {
    Load l = load(c.bytes);
    EXPECT_EQ(l.result, 1) << c.name;
    EXPECT_EQ(l.messages, c.messages) << c.name;
  }
}

TEST(BinaryDatasetReader, AnEndTagChangedIntoAnotherTagThatRunsIntoTheTrailerIsDamage) {
  std::vector<std::uint8_t> file = smallFile();
  const std::size_t endTag = file.size() - binary_dataset::kTrailerBytes - 1;
  // Tag 15 takes "KC" as the option Case; 'R' and 'C' are unknown tags; a zero among the
  // checksum bytes would then read as the end.
  file[endTag] = 15;
  // This is the third of the four checksum bytes. A zero there could end the stream with a single
  // byte behind it, too few to be taken as a trailer.
  file[file.size() - 2] = 0;
  Load l = load(file);
  // The other checksum bytes depend on the data and may act as tags with payloads, so either a
  // failed load or the warning is accepted.
  EXPECT_TRUE(l.result != 1 || l.messages == std::vector<int>{46});
}

TEST(BinaryDatasetReader, EverySingleByteChangeOfASavedDemoDatasetIsReported) {
  TempDir dir;
  Dataset demo;
  Options options;
  ASSERT_EQ(readBinaryDataset(demo, options, KENMO_DEMO_DATASET), 1);
  // Saving again with the current writer makes sure that the bytes under test end in a trailer.
  ASSERT_EQ(writeBinaryDataset(demo, options, dir.file("demo.duv")), 1);
  const std::string saved = TempDir::read(dir.file("demo.duv"));
  std::vector<std::uint8_t> file(saved.begin(), saved.end());
  // If the unchanged file already gave a message, the changes below would count as reported
  // without proving anything.
  ASSERT_TRUE(load(file).messages.empty());
  std::size_t silent = 0;
  for (std::size_t at = 0; at < file.size(); ++at) {
    // The lowest bit (a count or index one off) and every bit in turn.
    const std::uint8_t x = at % 2 == 0 ? 0x01 : 0xFF;
    // The same xor at the end of the loop restores the byte, so each load sees exactly one changed
    // byte.
    file[at] ^= x;
    Load l = load(file);
    // Not loaded: the dispatcher shows message 8 or 11 (a magic changed within its first seven
    // characters is turned away earlier, with message 25).
    const bool reported = l.result != 1 || l.messages == std::vector<int>{46};
    if (!reported) ++silent;
    EXPECT_TRUE(reported) << "offset " << at << " xor " << int{x};
    file[at] ^= x;
  }
  EXPECT_EQ(silent, 0u);
}

TEST(BinaryDatasetReader, TableThatCannotBeAllocatedReadsAsOutOfMemory) {
  Dataset ds;
  // A limit of 1 KiB is too small for the tables of even the small file. The result is 0, as for a
  // missing end tag, and not the malformed -2.
  ds.allocationLimit = 1024;
  Options options;
  EXPECT_EQ(readBinaryDatasetBytes(ds, options, smallFile()), 0);
}

TEST(BinaryDatasetReader, HugeCapacityWithFewRecordsIsNotAllocatedWhole) {
  std::vector<std::uint8_t> file = smallFile();
  // The capacity is the fourth 32-bit field of the header, hence offset 12. The checksum no longer
  // matches either, but that alone leaves the result at 1.
  putI32At(file, kAttsHeader + 12, std::numeric_limits<std::int32_t>::max());
  Dataset ds;
  ds.allocationLimit = 64 << 20;  // far below the 16 GiB the capacity asks for
  Options options;
  ASSERT_EQ(readBinaryDatasetBytes(ds, options, file), 1);
  // Slot 0 counts as well, so a table with n records needs at least n + 1 slots.
  EXPECT_GE(ds.atts.header.capacity, ds.atts.header.count + 1);
  EXPECT_LT(ds.atts.header.capacity, 4096);
}

TEST(BinaryDatasetReader, EveryTruncationEndsInMalformedOrOutOfMemory) {
  std::vector<std::uint8_t> file = smallFile();
  const std::size_t endTag = file.size() - binary_dataset::kTrailerBytes - 1;
  // Cut inside the magic, the table block or the foreground block: malformed. Cut before a tag
  // byte or inside a single-value tag (9 at the start, 1-23 at the end): no end tag.
  const std::size_t scalarTags = endTag - (33 + 10 * 5 + 8 * 3 + 5);
  const std::size_t foregroundTag = scalarTags - (1 + 2 + 8 + 2 + 36 + 22);  // one frame, one spot
  for (std::size_t cut = 0; cut <= endTag; ++cut) {
    Dataset ds;
    Options options;
    int result = readBinaryDatasetBytes(ds, options, std::span(file).first(cut));
    // Cuts at 10 to 15 fall inside tag 9 or before tag 13 and give 0. From 16 on, tag 13 has been
    // read and its tables are owed, so a cut gives -2. At foregroundTag the tables are complete
    // and only a tag is missing, which gives 0 again.
    bool malformed = cut < 10 || (cut >= kAttsHeader && cut < scalarTags && cut != foregroundTag);
    EXPECT_EQ(result, malformed ? -2 : 0) << "cut at " << cut;
  }
  // Cut inside the trailer: the data is whole, only its checksum is gone, as in an older file.
  for (std::size_t cut = endTag + 1; cut < file.size(); ++cut) {
    ScriptedHost host;
    Dataset ds;
    ds.attach(&host, nullptr, nullptr);
    Options options;
    EXPECT_EQ(readBinaryDatasetBytes(ds, options, std::span(file).first(cut)), 1) << cut;
    EXPECT_TRUE(host.messages.empty()) << cut;
  }
}

struct Falsified {
  const char* name;
  std::size_t offset;  // into the Atts header
  std::int32_t value;
  std::int32_t capacity;  // written as the header's capacity too when not 0
};

TEST(BinaryDatasetReader, FalsifiedTableHeadersAreMalformed) {
  // Offsets 0, 4, 8 and 12 are kind, count, grow step and capacity. The last case raises the
  // capacity above its count of 1000000, so that the capacity rule holds and the shortage of
  // record bytes is what fails.
  const Falsified cases[] = {
      {"capacity_below_count_plus_one", 12, 2, 0},
      {"negative_count", 4, -1, 0},
      {"zero_grow_step", 8, 0, 0},
      {"wrong_kind", 0, 2, 0},
      {"count_beyond_the_file", 4, 1000000, 2000000},
  };
  for (const Falsified& c : cases) {
    std::vector<std::uint8_t> file = smallFile();
    putI32At(file, kAttsHeader + c.offset, c.value);
    if (c.capacity != 0) putI32At(file, kAttsHeader + 12, c.capacity);
    Dataset ds;
    Options options;
    EXPECT_EQ(readBinaryDatasetBytes(ds, options, file), -2) << c.name;
  }
}

TEST(BinaryDatasetReader, FileAppendedToALoadedDatasetIsMergedIntoIt) {
  Dataset ds;
  Options options;
  ASSERT_EQ(readBinaryDatasetBytes(ds, options, smallFile()), 1);
  // The frame of the second file is kept as a frame of its own even though it is equal to the
  // first, which gives two.
  ASSERT_EQ(readBinaryDatasetBytes(ds, options, smallFile(), DatasetLoad::Append), 1);
  EXPECT_EQ(ds.treeCount[kObjectsTree], 2);  // object 7 and its copy 14
  EXPECT_EQ(ds.treeCount[4], 1);             // the pair colour = red absorbed its copy
  EXPECT_EQ(ds.maxObjectId, 14);
  EXPECT_EQ(ds.foregrounds.size(), 2u);
}

TEST(BinaryDatasetReader, AMergedFileWithAWrongChecksumWarnsAndIsMergedAll) {
  ScriptedHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  Options options;
  ASSERT_EQ(readBinaryDatasetBytes(ds, options, smallFile()), 1);
  std::vector<std::uint8_t> damaged = smallFile();
  const std::string text(damaged.begin(), damaged.end());
  // The damage comes after encoding, so the stored checksum belongs to "Pump" and no longer fits.
  damaged[text.find("Pump")] = 'D';
  EXPECT_EQ(readBinaryDatasetBytes(ds, options, damaged, DatasetLoad::Append), 1);
  EXPECT_EQ(host.messages, std::vector<int>{46});
  EXPECT_EQ(ds.treeCount[kObjectsTree], 2);
  // Cleared so that the next check shows an intact file merging quietly after one that warned.
  host.messages.clear();
  EXPECT_EQ(readBinaryDatasetBytes(ds, options, smallFile(), DatasetLoad::Append), 1);
  EXPECT_TRUE(host.messages.empty());
}

TEST(BinaryDatasetReader, MissingFileIsNotRecognised) {
  TempDir dir;
  Dataset ds;
  Options options;
  // A file that can't be opened gives -1, apart from the -2 for malformed content.
  EXPECT_EQ(readBinaryDataset(ds, options, dir.file("none.duv")), -1);
}

TEST(BinaryDatasetReader, ReadsAFileFromDisk) {
  TempDir dir;
  std::vector<std::uint8_t> file = smallFile();
  std::string path = dir.write("a.duv", std::string(file.begin(), file.end()));
  Dataset ds;
  Options options;
  EXPECT_EQ(readBinaryDataset(ds, options, path), 1);
  EXPECT_EQ(ds.treeCount[kObjectsTree], 1);
}

}  // namespace
}  // namespace kenmo::testing
