#include "files/text_index_reader.h"

#include <algorithm>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "files/dataset_file_result.h"
#include "files/field_syntax.h"
#include "files/read_hot_spot.h"
#include "files/read_progress.h"
#include "files/separator_count.h"
#include "files/text_index_format.h"
#include "files/text_stream.h"
#include "files/whole_file.h"
#include "store/attributes.h"
#include "store/list_walk.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/records.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

using namespace text_index;

std::int32_t clampId(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

float toFloat(double v) {
  constexpr double kMax = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(v, -kMax, kMax));
}

bool isSkipped(const std::string& line) {
  return line.empty() || line.front() == '#';
}
bool endsSection(const std::string& line) {
  return line.starts_with("-9");
}

class TextIndexReader {
 public:
  TextIndexReader(Dataset& ds, std::span<const std::uint8_t> file)
      : ds_(ds),
        in_(file),
        progress_(ds.host(), static_cast<std::int64_t>(file.size())),
        idOffset_(ds.maxObjectId),
        frameOffset_(ds.maxForegroundNumber) {}

  int read();

 private:
  bool nextLine(std::string& line);
  bool readHeader(std::int32_t& starterId);
  int readObject(const std::string& line);
  int readPairLine(const std::string& line);
  void linkToNewPair(std::int32_t obj);
  std::int32_t objectWithFileId(std::int32_t fileId) const;
  // kFileLoaded to go on, anything else ends the file; `stop` when the frames have ended.
  int readFrame(bool& stop);
  int readSpots(ForegroundEntry* frame);

  bool goOn() { return progress_.at(static_cast<std::int64_t>(in_.position())); }

  Dataset& ds_;
  TextStream in_;
  ReadProgress progress_;
  const std::int32_t idOffset_;
  const std::int32_t frameOffset_;
  std::int32_t pair_ = 0;  // the pair of the current pair line and its continuations
  // pair_ was made by the current line: only the line's own IDs can have it already. While they
  // come in rising order none can repeat; after the first that does not, marks tell.
  bool pairIsNew_ = false;
  bool rising_ = true;
  std::int32_t lastLinked_ = 0;
  MarkSet linked_;
  std::vector<std::int32_t> lineObjects_;  // a pair line's IDs, then their objects
  // The objects this read put in the objects tree, by the ID the file gives them (when that is
  // not far beyond the number of objects): what the tree would find for their shifted IDs,
  // found without a search. Other IDs are looked up in the tree.
  std::vector<std::int32_t> byFileId_;
  std::int64_t objectLines_ = 0;
  bool abandoned_ = false;  // a frame could not be created: the rest of the file is not read
};

bool TextIndexReader::nextLine(std::string& line) {
  bool cut = false;
  if (!in_.readLine(line, kMaxLineLength, cut)) return false;
  if (cut) ds_.host().reportMessage(kMessageTooLong);
  return true;
}

// "Starter card %d": the number must be there.
bool TextIndexReader::readHeader(std::int32_t& starterId) {
  std::string line;
  if (!nextLine(line) || !line.starts_with(kHeader.substr(0, kHeader.size() - 1))) return false;
  std::string_view rest = std::string_view(line).substr(kHeader.size() - 1);
  std::size_t digit = rest.find_first_not_of(" \t");
  if (digit != std::string_view::npos && (rest[digit] == '-' || rest[digit] == '+')) ++digit;
  if (digit >= rest.size() || rest[digit] < '0' || rest[digit] > '9') return false;
  starterId = fieldNumber(rest);
  return true;
}

int TextIndexReader::readObject(const std::string& line) {
  FieldCursor fields(line, ds_.host());
  const std::int32_t fileId = fieldNumber(fields.next());
  const std::int32_t id = clampId(std::int64_t{idOffset_} + fileId);
  std::int32_t frame = fieldNumber(fields.next());
  if (frame > 0) frame = clampId(std::int64_t{frame} + frameOffset_);
  const auto type = static_cast<std::int16_t>(fieldNumber(fields.next()));
  std::string background = fields.next();
  if (background == "(null)" || background.size() > 256) background.clear();
  std::string description = fields.rest();
  const std::int32_t inTree = ds_.treeCount[kObjectsTree];
  const std::int32_t obj =
      createObject(ds_, id, static_cast<std::int16_t>(frame), background, type, description, 0);
  if (obj == 0) return kFileOutOfMemory;
  if (id > ds_.maxObjectId) ds_.maxObjectId = id;
  ++objectLines_;
  if (ds_.treeCount[kObjectsTree] != inTree && fileId > 0 &&
      id == std::int64_t{idOffset_} + fileId && fileId <= 2 * objectLines_ + 65536) {
    try {
      if (byFileId_.size() <= static_cast<std::size_t>(fileId))
        byFileId_.resize(fileId + std::size_t{1}, 0);
      byFileId_[static_cast<std::size_t>(fileId)] = obj;
    } catch (const std::bad_alloc&) {
      byFileId_.clear();  // the tree answers for every ID
    }
  }
  return kFileLoaded;
}

std::int32_t TextIndexReader::objectWithFileId(std::int32_t fileId) const {
  if (fileId > 0 && static_cast<std::size_t>(fileId) < byFileId_.size()) {
    if (const std::int32_t obj = byFileId_[static_cast<std::size_t>(fileId)]) return obj;
  }
  return treeFindKey(ds_, kObjectsTree, {}, clampId(std::int64_t{idOffset_} + fileId));
}

int TextIndexReader::readPairLine(const std::string& line) {
  FieldCursor fields(line, ds_.host());
  if (line.front() != '+') {
    std::string name = fields.next();
    std::string value = fields.next();
    pair_ = 0;
    pairIsNew_ = false;
    // A pair without a name or a value cannot be held; its IDs are passed over.
    if (name.empty() || value.empty()) return kFileLoaded;
    const std::int32_t n = findOrCreateName(ds_, name, true, false);
    const std::int32_t v = n ? findOrCreateValue(ds_, value, true, false) : 0;
    if (v == 0) return kFileOutOfMemory;
    pair_ = findPair(ds_, n, v);
    pairIsNew_ = pair_ == 0;
    rising_ = true;
    lastLinked_ = 0;
    if (pair_ == 0) pair_ = createPair(ds_, n, v, 0, true);
    if (pair_ == 0) return kFileOutOfMemory;
  }
  // The line's IDs are all read, then their objects found, and only then linked, so that the
  // fetches of the scattered entries and records they lead to overlap instead of waiting one
  // after another.
  lineObjects_.clear();
  while (fields.hasMore()) {
    const std::string_view field = fields.nextView();
    if (field.empty() || pair_ == 0) continue;
    const std::int32_t fileId = fieldNumber(field);
    if (fileId > 0 && static_cast<std::size_t>(fileId) < byFileId_.size()) {
      prefetchLine(&byFileId_[static_cast<std::size_t>(fileId)]);
    }
    lineObjects_.push_back(fileId);
  }
  for (std::int32_t& obj : lineObjects_) {
    obj = objectWithFileId(obj);
    ds_.objs.prefetch(obj);
  }
  for (const std::int32_t obj : lineObjects_) {
    if (obj != 0 && pairIsNew_ && ds_.objs.inBlock(obj)) {
      linkToNewPair(obj);
    } else if (obj != 0) {
      linkObjectPair(ds_, obj, pair_);
    } else {
      ds_.host().reportMessage(24);
    }
  }
  return kFileLoaded;
}

void TextIndexReader::linkToNewPair(std::int32_t obj) {
  if (rising_ && obj <= lastLinked_) {
    // The marks start from the objects linked so far: all of them this pair's own.
    rising_ = false;
    if (!linked_.reset(static_cast<std::int64_t>(ds_.objs.slots.size()))) {
      pairIsNew_ = false;  // linkObjectPair looks for a repeat itself
      linkObjectPair(ds_, obj, pair_);
      return;
    }
    forEachItem(ds_, ds_.pairs[pair_].objects, [&](std::int32_t o) { linked_.mark(o); });
  }
  if (rising_) {
    lastLinked_ = obj;
  } else if (linked_.marked(obj)) {
    return;
  } else {
    linked_.mark(obj);
  }
  linkObjectPairKnownNew(ds_, obj, pair_);
}

int TextIndexReader::readFrame(bool& stop) {
  std::int32_t number = 0;
  if (!in_.skipPast('#') || !in_.readInt(number)) return kFileMalformed;
  if (number < 1) {
    stop = true;
    return kFileLoaded;
  }
  // Frame numbers are 16 bits wide in memory and in the binary file.
  const auto frameNumber = static_cast<std::int16_t>(clampId(std::int64_t{number} + frameOffset_));
  std::string name;
  nextLine(name);
  FieldCursor rest(name, ds_.host());
  name = rest.rest();
  const std::int32_t fileName = storeString(ds_, name);
  ForegroundEntry* frame = appendForeground(ds_, frameNumber, fileName);
  if (frame == nullptr) {
    std::int32_t unused = fileName;
    freeString(ds_, unused);
    ds_.host().reportMessage(7);
    stop = abandoned_ = true;  // reading ends here and the file counts as read
    return kFileLoaded;
  }
  if (frameNumber > ds_.maxForegroundNumber) ds_.maxForegroundNumber = frameNumber;
  return readSpots(frame);
}

int TextIndexReader::readSpots(ForegroundEntry* frame) {
  for (;;) {
    std::int32_t appearance = 0;
    if (!in_.readInt(appearance)) return kFileMalformed;
    if (appearance < 1) return kFileLoaded;
    std::int32_t ints[5] = {};  // spotData, action, textStyle1..3
    double reals[4] = {};
    bool ok = in_.readInt(ints[0]) && in_.readInt(ints[1]);
    for (double& r : reals) ok = ok && in_.readReal(r);
    for (int i = 2; i < 5; ++i) ok = ok && in_.readInt(ints[i]);
    std::string text;
    std::string action;
    bool cut = false;
    ok = ok && in_.skipPast('{') && in_.readUntil('}', kMaxFieldLength, text);
    if (!ok) return kFileMalformed;
    in_.readLine(action, kMaxFieldLength, cut);

    HotSpot spot;
    spot.appearance = static_cast<std::int16_t>(appearance);
    spot.spotData = static_cast<std::int16_t>(ints[0]);
    spot.action = static_cast<std::int16_t>(ints[1]);
    spot.x1 = toFloat(reals[0]);
    spot.y1 = toFloat(reals[1]);
    spot.x2 = toFloat(reals[2]);
    spot.y2 = toFloat(reals[3]);
    spot.textStyle1 = static_cast<std::int16_t>(ints[2]);
    spot.textStyle2 = static_cast<std::int16_t>(ints[3]);
    spot.textStyle3 = static_cast<std::int16_t>(ints[4]);
    // A spot that cannot be stored ends its frame; the next "#" starts the next frame.
    if (!appendReadHotSpot(ds_, *frame, spot, text, action, idOffset_, SpotTextSource::TextIndex))
      return kFileLoaded;
  }
}

int TextIndexReader::read() {
  std::int32_t starterId = 0;
  if (!readHeader(starterId)) return kFileMalformed;

  std::string line;
  for (;;) {
    if (!nextLine(line)) return kFileMalformed;
    if (isSkipped(line)) continue;
    if (endsSection(line)) break;
    if (!goOn()) return kFileCancelled;
    if (int r = readObject(line); r != kFileLoaded) return r;
  }
  for (;;) {
    if (!nextLine(line)) return kFileMalformed;
    if (isSkipped(line)) continue;
    if (endsSection(line)) break;
    if (!goOn()) return kFileCancelled;
    if (int r = readPairLine(line); r != kFileLoaded) return r;
  }
  for (bool stop = false; !stop;) {
    if (!goOn()) return kFileCancelled;
    if (int r = readFrame(stop); r != kFileLoaded) return r;
  }
  if (!abandoned_) {
    // After "# 0" the file must still hold its final "-999".
    nextLine(line);
    bool found = false;
    while (!found && nextLine(line)) found = !line.empty();
    if (!found || !endsSection(line)) return kFileMalformed;
  }

  ds_.starterObject = 0;
  if (starterId > 0) {
    ds_.starterObject =
        treeFindKey(ds_, kObjectsTree, {}, clampId(std::int64_t{idOffset_} + starterId));
  }
  return kFileLoaded;
}

}  // namespace

int readAsciiDatasetBytes(Dataset& ds, std::span<const std::uint8_t> file) {
  // Each ID on a pair line becomes two list cells, and each pair two more.
  ds.lists.reserveRoom(std::int64_t{ds.lists.header.count} + 2 * fieldSeparators(file));
  return TextIndexReader(ds, file).read();
}

int readAsciiDataset(Dataset& ds, std::string_view path) {
  std::vector<std::uint8_t> file;
  if (int r = readDatasetFileBytes(path, file); r != kFileLoaded) return r;
  return readAsciiDatasetBytes(ds, file);
}

}  // namespace kenmo
