#include "files/binary_dataset_reader.h"

#include <algorithm>
#include <array>
#include <vector>

#include "files/binary_append.h"
#include "files/binary_dataset_fields.h"
#include "files/binary_dataset_format.h"
#include "files/binary_dataset_records.h"
#include "files/dataset_file_result.h"
#include "files/whole_file.h"
#include "platform/byte_reader.h"
#include "platform/path_resolver.h"
#include "store/consistency_check.h"

namespace kenmo {
namespace {

using namespace binary_dataset;

class BinaryDatasetReader {
 public:
  BinaryDatasetReader(Dataset& ds, Options& options, std::span<const std::uint8_t> file)
      : ds_(ds), options_(options), in_(file) {}

  int read();

 private:
  // The result of one tag: kFileLoaded to go on, anything else ends the file.
  int readTag(std::uint8_t tag);
  void readScalarField(std::uint8_t tag);
  int readTables();
  template <typename T>
  int readTable(T& table);
  int readForegrounds();
  void finish();

  Dataset& ds_;
  Options& options_;
  ByteReader in_;
  VersionStamp stamp_;
  bool ended_ = false;  // the end tag was read
};

int BinaryDatasetReader::read() {
  in_.skip(kMagic.size());
  if (!in_.ok()) return kFileMalformed;
  // A file whose heap would be merged into strings already loaded is an append.
  if (ds_.chars.header.count != 0) {
    return appendBinaryDataset(ds_, in_.bytes(in_.remaining()));
  }
  // A truncated payload leaves the reader failed, which ends the loop without the end tag.
  while (!ended_ && !in_.atEnd()) {
    int result = readTag(in_.u8());
    if (result != kFileLoaded) return result;
  }
  finish();
  return ended_ ? kFileLoaded : kFileOutOfMemory;
}

int BinaryDatasetReader::readTag(std::uint8_t tag) {
  switch (tag) {
    case kTagEnd:
      ended_ = true;
      return kFileLoaded;
    case kTagTables:
      return readTables();
    case kTagForegrounds:
      return readForegrounds();
    case kTagVersion:
      stamp_.suffix = in_.i16le();
      stamp_.version = in_.i16le();
      return kFileLoaded;
    case kTagTrees:
      for (int k = 1; k <= 4; ++k) {
        ds_.treeRoot[k] = in_.i32le();
        ds_.treeCount[k] = in_.i32le();
      }
      return kFileLoaded;
    case kTagCardSize:
      // The card size is written for the record; the current one stays.
      in_.skip(4);
      return kFileLoaded;
    default:
      // Also skips a tag byte this program does not know: it carries no payload.
      readScalarField(tag);
      return kFileLoaded;
  }
}

void BinaryDatasetReader::readScalarField(std::uint8_t tag) {
  for (const DatasetField& f : kDatasetFields) {
    if (f.tag != tag) continue;
    std::int32_t v = in_.i32le();
    if (in_.ok()) ds_.*f.field = v;
    return;
  }
  for (const OptionField& f : kOptionFields) {
    if (f.tag != tag) continue;
    std::int16_t v = in_.i16le();
    if (in_.ok()) options_.*f.field = v;
    return;
  }
}

int BinaryDatasetReader::readTables() {
  int result = readTable(ds_.atts);
  if (result == kFileLoaded) result = readTable(ds_.pairs);
  if (result == kFileLoaded) result = readTable(ds_.objs);
  if (result == kFileLoaded) result = readTable(ds_.lists);
  if (result == kFileLoaded) result = readTable(ds_.trees);
  if (result == kFileLoaded) result = readTable(ds_.chars);
  return result;
}

template <typename T>
int BinaryDatasetReader::readTable(T& table) {
  std::span<const std::uint8_t> headerBytes = in_.bytes(kTableHeaderBytes);
  if (!in_.ok()) return kFileMalformed;
  TableHeader h;
  decode(headerBytes, 0, h);
  // Only this program's kind and a positive growth step keep later growth sound; a block that
  // cannot hold its own count + 1 records would be overrun.
  if (h.kind != T::kKind || h.growStep <= 0 || h.count < 0) return kFileMalformed;
  if (h.count != 0 && std::int64_t{h.capacity} < std::int64_t{h.count} + 1) return kFileMalformed;
  resizeBlock(ds_, table, 0);  // a fresh zero-filled block, whatever was there
  table.header.kind = h.kind;
  table.header.growStep = h.growStep;
  table.header.count = 0;
  if (h.count == 0) return kFileLoaded;  // the header alone: no block

  const std::size_t records = static_cast<std::size_t>(h.count) + 1;
  std::span<const std::uint8_t> block = in_.bytes(records * T::kRecordSize);
  if (!in_.ok()) return kFileMalformed;
  if (!resizeBlock(ds_, table, std::int64_t{h.capacity} * T::kRecordSize)) return kFileOutOfMemory;
  table.header.count = h.count;
  for (std::size_t i = 0; i < records; ++i) decode(block, i * T::kRecordSize, table.slots[i]);
  return kFileLoaded;
}

int BinaryDatasetReader::readForegrounds() {
  std::int16_t frames = in_.i16le();
  if (!in_.ok()) return kFileMalformed;
  for (int f = 0; f < frames; ++f) {
    std::span<const std::uint8_t> entry = in_.bytes(kForegroundEntryBytes);
    std::int16_t spots = in_.i16le();
    if (!in_.ok()) return kFileMalformed;
    // The entry's last two bytes mean nothing and are not kept.
    ForegroundEntry* frame = appendForeground(ds_, loadI16(entry, 0), loadI32(entry, 2));
    if (!frame) return kFileOutOfMemory;
    for (int s = 0; s < spots; ++s) {
      std::span<const std::uint8_t> record = in_.bytes(kHotSpotBytes);
      std::span<const std::uint8_t> repeat = in_.bytes(kHotSpotRepeatBytes);
      if (!in_.ok()) return kFileMalformed;
      // The repeat is read over the start of the record, so its bytes are the ones kept.
      std::array<std::uint8_t, kHotSpotBytes> merged{};
      std::copy(record.begin(), record.end(), merged.begin());
      std::copy(repeat.begin(), repeat.end(), merged.begin());
      HotSpot spot;
      decode(merged, 0, spot);
      if (!appendHotSpot(*frame, spot)) return kFileOutOfMemory;
    }
  }
  return kFileLoaded;
}

void BinaryDatasetReader::finish() {
  if (checkDataset(ds_, stamp_) == 0) ds_.host().reportMessage(46);
  // Search depths recorded in the pairs belong to the session that saved them.
  for (std::int32_t i = 1; i <= ds_.pairs.header.count; ++i) {
    Pair& pair = ds_.pairs[i];
    if (pair.level > 1) pair.level = 1;
  }
}

}  // namespace

int readBinaryDatasetBytes(Dataset& ds, Options& options, std::span<const std::uint8_t> file) {
  return BinaryDatasetReader(ds, options, file).read();
}

int readBinaryDataset(Dataset& ds, Options& options, std::string_view path) {
  std::vector<std::uint8_t> file;
  switch (readWholeFile(resolveStoredPath(path), file)) {
    case WholeFileRead::Ok:
      return readBinaryDatasetBytes(ds, options, file);
    case WholeFileRead::OutOfMemory:
      return kFileOutOfMemory;
    case WholeFileRead::CannotOpen:
    case WholeFileRead::ReadError:
      break;
  }
  return kFileNotRecognised;
}

}  // namespace kenmo
