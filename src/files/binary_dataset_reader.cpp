#include "files/binary_dataset_reader.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "files/binary_append.h"
#include "files/binary_dataset_fields.h"
#include "files/binary_dataset_format.h"
#include "files/binary_dataset_records.h"
#include "files/chunked_input.h"
#include "files/dataset_file_result.h"
#include "platform/crc32c.h"
#include "platform/path_resolver.h"
#include "platform/regular_file.h"
#include "store/consistency_check.h"

namespace kenmo {
namespace {

using namespace binary_dataset;

class BinaryDatasetReader {
 public:
  // `tail`: the file's last bytes (up to a trailer's size), where a trailer would be.
  BinaryDatasetReader(Dataset& ds, Options& options, ChunkedInput& in, DatasetLoad mode,
                      std::span<const std::uint8_t> tail)
      : ds_(ds), options_(options), in_(in), mode_(mode), tail_(tail) {}

  int read();

 private:
  // The result of one tag: kFileLoaded to go on, anything else ends the file.
  int readTag(std::uint8_t tag);
  void readScalarField(std::uint8_t tag);
  int readTables();
  template <typename T>
  int readTable(T& table);
  int readForegrounds();
  // The file's last bytes hold a trailer's marker.
  bool marked() const;
  bool trailerMatches();
  void finish(bool damaged);
  std::int16_t i16() {
    std::span<const std::uint8_t> b = in_.take(2);
    return in_.ok() ? loadI16(b, 0) : 0;
  }
  std::int32_t i32() {
    std::span<const std::uint8_t> b = in_.take(4);
    return in_.ok() ? loadI32(b, 0) : 0;
  }

  Dataset& ds_;
  Options& options_;
  ChunkedInput& in_;
  DatasetLoad mode_;
  std::span<const std::uint8_t> tail_;
  VersionStamp stamp_;
  bool ended_ = false;  // the end tag was read
};

int BinaryDatasetReader::read() {
  in_.take(kMagic.size());
  if (!in_.ok()) return kFileMalformed;
  if (mode_ == DatasetLoad::Append) {
    const std::uint32_t magicCrc = in_.takenCrc();
    std::span<const std::uint8_t> fields = in_.takeRest();
    if (!in_.ok()) return in_.outOfMemory() ? kFileOutOfMemory : kFileMalformed;
    // A file that ends with a trailer is checked before it is merged; damage is a warning, as
    // for a fresh load, and the merge goes ahead.
    if (marked() && fields.size() >= tail_.size() &&
        crc32c(magicCrc, fields.first(fields.size() - tail_.size())) != loadU32(tail_, 4)) {
      ds_.host().reportMessage(46);
    }
    return appendBinaryDataset(ds_, fields);
  }
  // A truncated payload leaves the reader failed, which ends the loop without the end tag.
  while (!ended_ && !in_.atEnd()) {
    std::span<const std::uint8_t> tag = in_.take(1);
    if (!in_.ok()) break;
    int result = readTag(tag[0]);
    if (result != kFileLoaded) return result;
  }
  const bool damaged = ended_ && !trailerMatches();
  finish(damaged);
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
      stamp_.suffix = i16();
      stamp_.version = i16();
      return kFileLoaded;
    case kTagTrees:
      for (int k = 1; k <= 4; ++k) {
        ds_.treeRoot[k] = i32();
        ds_.treeCount[k] = i32();
      }
      return kFileLoaded;
    case kTagCardSize:
      // The card size is written for the record; the current one stays.
      in_.take(4);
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
    std::int32_t v = i32();
    if (in_.ok()) ds_.*f.field = v;
    return;
  }
  for (const OptionField& f : kOptionFields) {
    if (f.tag != tag) continue;
    std::int16_t v = i16();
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
  std::span<const std::uint8_t> headerBytes = in_.take(kTableHeaderBytes);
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
  // A short file is malformed before any block is asked for.
  if (in_.remaining() < std::uint64_t{records} * T::kRecordSize) return kFileMalformed;
  // A damaged capacity must not ask for gigabytes: room beyond twice the records and one grow
  // step is not kept, and the block grows again when it is needed.
  const std::int64_t room = std::min<std::int64_t>(
      h.capacity, 2 * std::int64_t{h.count} + 2 + T::kGrowStep / T::kRecordSize);
  if (!resizeBlock(ds_, table, room * T::kRecordSize)) return kFileOutOfMemory;
  dropIndexes(ds_);
  table.header.count = h.count;
  constexpr std::size_t kPerPiece = ChunkedInput::kWindow / T::kRecordSize;
  for (std::size_t first = 0; first < records; first += kPerPiece) {
    const std::size_t n = std::min(kPerPiece, records - first);
    std::span<const std::uint8_t> piece = in_.take(n * T::kRecordSize);
    if (!in_.ok()) return kFileMalformed;
    for (std::size_t i = 0; i < n; ++i) decode(piece, i * T::kRecordSize, table.slots[first + i]);
  }
  return kFileLoaded;
}

int BinaryDatasetReader::readForegrounds() {
  std::int16_t frames = i16();
  if (!in_.ok()) return kFileMalformed;
  for (int f = 0; f < frames; ++f) {
    // The entry's last two bytes mean nothing and are not kept.
    const std::int16_t number = i16();
    const std::int32_t fileName = i32();
    in_.take(2);
    const std::int16_t spots = i16();
    if (!in_.ok()) return kFileMalformed;
    ForegroundEntry* frame = appendForeground(ds_, number, fileName);
    if (!frame) return kFileOutOfMemory;
    for (int s = 0; s < spots; ++s) {
      // The repeat is read over the start of the record, so its bytes are the ones kept.
      std::array<std::uint8_t, kHotSpotBytes> merged{};
      std::span<const std::uint8_t> record = in_.take(kHotSpotBytes);
      std::copy(record.begin(), record.end(), merged.begin());
      std::span<const std::uint8_t> repeat = in_.take(kHotSpotRepeatBytes);
      std::copy(repeat.begin(), repeat.end(), merged.begin());
      if (!in_.ok()) return kFileMalformed;
      HotSpot spot;
      decode(merged, 0, spot);
      if (!appendHotSpot(*frame, spot)) return kFileOutOfMemory;
    }
  }
  return kFileLoaded;
}

bool BinaryDatasetReader::marked() const {
  return tail_.size() == static_cast<std::size_t>(kTrailerBytes) &&
         std::equal(kTrailerMarker.begin(), kTrailerMarker.end(), tail_.begin(),
                    [](char m, std::uint8_t b) { return static_cast<std::uint8_t>(m) == b; });
}

// What follows the end tag. A file that ends with a trailer (its marker in the last 8 bytes)
// must have its end tag before the trailer and the checksum of every byte before the trailer;
// an end tag found inside the trailer means a damaged tag made the reader run on. Without a
// marker at the end: exactly a trailer's size of bytes after the end tag is a trailer with a
// damaged marker; no bytes is a file written before trailers existed; anything else is
// ignored, as it always was.
bool BinaryDatasetReader::trailerMatches() {
  constexpr auto kBytes = static_cast<std::uint64_t>(kTrailerBytes);
  const std::uint64_t rest = in_.remaining();
  if (!marked()) return rest != kBytes;
  if (rest < kBytes) return false;
  while (in_.ok() && in_.remaining() > kBytes) {
    in_.take(static_cast<std::size_t>(
        std::min<std::uint64_t>(ChunkedInput::kWindow, in_.remaining() - kBytes)));
  }
  return in_.ok() && loadU32(tail_, 4) == in_.takenCrc();
}

void BinaryDatasetReader::finish(bool damaged) {
  // A checksum mismatch is damage like a failed check: one warning, the data stays loaded.
  if (checkDataset(ds_, stamp_) == 0 || damaged) ds_.host().reportMessage(46);
  // Search depths recorded in the pairs belong to the session that saved them.
  for (std::int32_t i = 1; i <= ds_.pairs.header.count; ++i) {
    Pair& pair = ds_.pairs[i];
    if (pair.level > 1) pair.level = 1;
  }
}

}  // namespace

int readBinaryDatasetBytes(Dataset& ds, Options& options, std::span<const std::uint8_t> file,
                           DatasetLoad mode) {
  ChunkedInput in(file);
  const std::size_t tail = std::min<std::size_t>(file.size(), kTrailerBytes);
  return BinaryDatasetReader(ds, options, in, mode, file.last(tail)).read();
}

int readBinaryDataset(Dataset& ds, Options& options, std::string_view path, DatasetLoad mode) {
  const std::string file = resolveStoredPath(path);
  OpenFile f = openRegularFile(file);
  struct stat info {};
  if (!f || fstat(fileno(f.get()), &info) != 0 || !S_ISREG(info.st_mode)) return kFileNotRecognised;
  // The last bytes are read aside (pread leaves the stream where it is), so the trailer is
  // known before the tags are.
  std::array<std::uint8_t, kTrailerBytes> tail{};
  std::size_t tailSize = 0;
  if (info.st_size >= kTrailerBytes &&
      ::pread(fileno(f.get()), tail.data(), tail.size(), info.st_size - kTrailerBytes) ==
          static_cast<ssize_t>(tail.size())) {
    tailSize = tail.size();
  }
  ChunkedInput in(f.get(), static_cast<std::uint64_t>(info.st_size));
  return BinaryDatasetReader(ds, options, in, mode, std::span(tail).first(tailSize)).read();
}

}  // namespace kenmo
