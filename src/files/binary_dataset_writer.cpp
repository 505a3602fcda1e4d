#include "files/binary_dataset_writer.h"

#include <algorithm>
#include <array>

#include "files/binary_dataset_fields.h"
#include "files/binary_dataset_format.h"
#include "files/binary_dataset_records.h"
#include "files/dataset_backup.h"
#include "files/save_preparation.h"
#include "platform/crc32c.h"
#include "platform/path_resolver.h"
#include "platform/safe_file_writer.h"
#include "query/search_list.h"
#include "store/compaction.h"

namespace kenmo {
namespace {

using namespace binary_dataset;

// The file's bytes as they are produced: collected whole, or written to a file in pieces so
// that a large dataset is never held twice in memory. Every byte goes into the running checksum
// that the trailer carries.
class FileImage {
 public:
  FileImage() = default;
  explicit FileImage(SafeFileWriter& file) : file_(&file) { bytes_.reserve(2 * kPieceBytes); }

  void u8(std::uint8_t v) { bytes_.push_back(v); }
  void i16(std::int16_t v) { storeI16(grow(2), 0, v); }
  void i32(std::int32_t v) { storeI32(grow(4), 0, v); }
  void text(std::string_view s) { bytes_.insert(bytes_.end(), s.begin(), s.end()); }
  void raw(InBytes b) { bytes_.insert(bytes_.end(), b.begin(), b.end()); }

  // The header and, unless the table is empty, its slots 0..count.
  template <typename T>
  void table(const T& t) {
    encode(t.header, grow(kTableHeaderBytes), 0);
    if (t.header.count <= 0) return;
    const std::size_t records = static_cast<std::size_t>(t.header.count) + 1;
    constexpr std::size_t kPerPiece = kPieceBytes / T::kRecordSize;
    for (std::size_t first = 0; first < records; first += kPerPiece) {
      const std::size_t n = std::min(kPerPiece, records - first);
      OutBytes piece = grow(n * T::kRecordSize);
      for (std::size_t i = 0; i < n; ++i) {
        encode(t[static_cast<std::int64_t>(first + i)], piece, i * T::kRecordSize);
      }
      flushIfFull();
    }
  }

  void flushIfFull() {
    if (file_ && bytes_.size() >= kPieceBytes) flush();
  }
  // Appends the trailer over everything before it and writes what is left; false when any
  // write failed.
  bool failed() const { return failed_; }
  bool finish() {
    absorb();
    text(kTrailerMarker);
    storeU32(grow(4), 0, crc_);
    if (file_) flush();
    return !failed_;
  }
  std::vector<std::uint8_t> take() { return std::move(bytes_); }

 private:
  static constexpr std::size_t kPieceBytes = 1 << 16;

  OutBytes grow(std::size_t n) {
    std::size_t at = bytes_.size();
    bytes_.resize(at + n);
    return OutBytes(bytes_).subspan(at, n);
  }
  // Adds the bytes not yet counted to the checksum.
  void absorb() {
    crc_ = crc32c(crc_, InBytes(bytes_).subspan(absorbed_));
    absorbed_ = bytes_.size();
  }
  void flush() {
    absorb();
    if (!failed_ && !file_->write(bytes_)) failed_ = true;
    bytes_.clear();
    absorbed_ = 0;
  }

  SafeFileWriter* file_ = nullptr;
  std::vector<std::uint8_t> bytes_;
  std::size_t absorbed_ = 0;  // bytes_[0, absorbed_) are in crc_
  std::uint32_t crc_ = 0;
  bool failed_ = false;
};

void writeForegrounds(const Dataset& ds, FileImage& out) {
  out.i16(static_cast<std::int16_t>(ds.foregrounds.size()));
  for (const ForegroundEntry& frame : ds.foregrounds) {
    out.i16(frame.number);
    out.i32(frame.fileName);
    out.i16(0);  // the entry's two unused bytes
    out.i16(static_cast<std::int16_t>(frame.spots.size()));
    for (const HotSpot& spot : frame.spots) {
      std::array<std::uint8_t, kHotSpotBytes> record{};
      encode(spot, record, 0);
      out.raw(record);
      out.raw(InBytes(record).first(kHotSpotRepeatBytes));
    }
    out.flushIfFull();
  }
}

void encodeInto(const Dataset& ds, const Options& options, FileImage& out) {
  out.text(kMagic);
  out.u8(kTagVersion);
  out.i16(kWrittenSuffix);
  out.i16(kWrittenVersion);
  out.u8(kTagTables);
  out.table(ds.atts);
  out.table(ds.pairs);
  out.table(ds.objs);
  out.table(ds.lists);
  out.table(ds.trees);
  out.table(ds.chars);
  out.u8(kTagForegrounds);
  writeForegrounds(ds, out);
  out.u8(kTagTrees);
  for (int k = 1; k <= 4; ++k) {
    out.i32(ds.treeRoot[k]);
    out.i32(ds.treeCount[k]);
  }
  for (const DatasetField& f : kDatasetFields) {
    out.u8(f.tag);
    out.i32(ds.*f.field);
  }
  for (const OptionField& f : kOptionFields) {
    out.u8(f.tag);
    out.i16(options.*f.field);
  }
  out.u8(kTagCardSize);
  out.i16(options.defaultWidth);
  out.i16(options.defaultHeight);
  out.u8(kTagEnd);
  out.finish();
}

}  // namespace

std::vector<std::uint8_t> encodeBinaryDataset(const Dataset& ds, const Options& options) {
  FileImage out;
  encodeInto(ds, options, out);
  return out.take();
}

int writeBinaryDataset(Dataset& ds, const Options& options, std::string_view path,
                       const SettlePendingEdit& settlePendingEdit, FileSystem& fs) {
  if (settlePendingEdit && !settlePendingEdit()) return 0;
  // Written under the name given: another case of it may be another file.
  const std::string file = resolveWritePath(path);
  // The file keeps the whole dataset as its search list; the window is told to show it.
  QueryContext search(ds);
  resetSearchList(search, true);
  ds.observer().refillSearchWindow();
  storeBackgroundNamesRelative(ds);
  compact(ds);
  if (ds.chars.header.count == 0) {
    ds.host().reportMessage(84);
    return 2;
  }
  // The old file is kept under its backup name only once the new one is complete, so a
  // failure anywhere leaves it where it was.
  SafeFileWriter writer(fs);
  if (writer.begin(file, backupPathFor)) {
    FileImage out(writer);
    encodeInto(ds, options, out);
    if (!out.failed()) writer.commit();
  }
  if (writer.failed()) {
    reportWriteFailure(ds.host(), writer.failure());
    return 0;
  }
  return 1;
}

}  // namespace kenmo
