/*
 * Decodes an older binary file into plain records and enters them into the dataset. A decoding
 * failure returns before the dataset is touched; after that PrototypeReader works through objects,
 * pairs, frames and the starter object. Objects come first because pair records find their objects
 * in the objects tree, and frames take their scaling type from the objects that use them. Both
 * offsets are applied wherever the file refers to an object or frame, so its references keep
 * meeting its own entries.
 */
#include "files/prototype_binary_reader.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <vector>

#include "files/dataset_file_result.h"
#include "files/prototype_binary_format.h"
#include "files/read_hot_spot.h"
#include "files/whole_file.h"
#include "store/attributes.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/records.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

using namespace prototype_binary;

// An incoming number raised by an offset; a sum beyond the 32-bit range stays at its edge.
std::int32_t offsetBy(std::int32_t offset, std::int32_t v) {
  // The sum is formed in 64 bits so that it cannot overflow before the clamp: 2147483647 + 5 gives
  // 2147483652, then 2147483647.
  return static_cast<std::int32_t>(
      std::clamp<std::int64_t>(std::int64_t{offset} + v, std::numeric_limits<std::int32_t>::min(),
                               std::numeric_limits<std::int32_t>::max()));
}

class PrototypeReader {
 public:
  // The offsets are copied here because objects() and frames() raise both maxima while they run.
  // With maxObjectId at 100, file IDs 1 and 2 become 101 and 102; reading the live maximum would
  // turn the second into 103.
  PrototypeReader(Dataset& ds, const PrototypeFile& file)
      : ds_(ds), file_(file), idOffset_(ds.maxObjectId), frameOffset_(ds.maxForegroundNumber) {}

  int read() {
    if (int r = objects(); r != kFileLoaded) return r;
    if (int r = pairs(); r != kFileLoaded) return r;
    frames();
    ds_.starterObject = 0;
    if (file_.starterId > 0) {
      ds_.starterObject = treeFindKey(ds_, kObjectsTree, {}, offsetBy(idOffset_, file_.starterId));
    }
    return kFileLoaded;
  }

 private:
  int objects() {
    for (const ObjectRecord& o : file_.objects) {
      const std::int32_t id = offsetBy(idOffset_, o.id);
      // Only a positive number is shifted: with an offset of 40, frame 3 becomes 43, while 0 stays
      // 0 and does not turn into a reference to frame 40.
      const std::int32_t frame =
          o.foreground > 0 ? offsetBy(frameOffset_, o.foreground) : o.foreground;
      std::int16_t type = backgroundTypeOfIndex(o.typeIndex);
      if (o.backgroundTooLong) {
        ds_.host().reportMessage(43);
        type = 0;
      }
      if (createObject(ds_, id, static_cast<std::int16_t>(frame), o.background, type, o.description,
                       0) == 0) {
        return kFileOutOfMemory;
      }
      // Compared rather than assigned, as the file's IDs need not rise.
      if (id > ds_.maxObjectId) ds_.maxObjectId = id;
    }
    return kFileLoaded;
  }

  // Each name is found or made once, in file order: up to and including the name record
  // `last`, or all of them.
  bool enterNames(std::vector<std::int32_t>& atts, std::size_t last) {
    // The size of `atts` marks how far earlier calls got, so a repeated `last` adds nothing.
    // kNoName is the largest size_t, which lets the call after the last value take in all
    // remaining names.
    for (std::size_t i = atts.size(); i < file_.names.size() && i <= last; ++i) {
      const std::string& text = file_.names[i];
      const std::int32_t n = text.empty() ? 0 : findOrCreateName(ds_, text, true, false);
      if (!text.empty() && n == 0) return false;
      // An empty name still takes a place, as 0, so that nameIndex fits both lists.
      atts.push_back(n);
    }
    return true;
  }

  int pairs() {
    std::vector<std::int32_t> names;
    for (const ValueRecord& r : file_.values) {
      if (r.nameIndex != ValueRecord::kNoName && !enterNames(names, r.nameIndex)) {
        return kFileOutOfMemory;
      }
      // A value before any name, or an empty text, cannot make a pair; its IDs are passed over.
      const std::int32_t n = r.nameIndex == ValueRecord::kNoName ? 0 : names[r.nameIndex];
      if (n == 0 || r.value.empty()) continue;
      const std::int32_t v = findOrCreateValue(ds_, r.value, true, false);
      if (v == 0) return kFileOutOfMemory;
      // The pair may already exist, from the dataset or an earlier record; its objects are then
      // added to it.
      std::int32_t pair = findPair(ds_, n, v);
      if (pair == 0) pair = createPair(ds_, n, v, 0, true);
      if (pair == 0) return kFileOutOfMemory;
      for (std::int16_t id : r.ids) {
        const std::int32_t obj = treeFindKey(ds_, kObjectsTree, {}, offsetBy(idOffset_, id));
        if (obj != 0) {
          linkObjectPair(ds_, obj, pair);
        } else {
          ds_.host().reportMessage(24);
        }
      }
    }
    // Names that follow the last value record, or have no values, are entered here.
    return enterNames(names, ValueRecord::kNoName) ? kFileLoaded : kFileOutOfMemory;
  }

  // The background type of the first object, by ascending ID, using each frame number.
  std::unordered_map<std::int32_t, std::int16_t> firstTypeOfFrames() {
    std::unordered_map<std::int32_t, std::int16_t> types;
    treeWalk(ds_, kObjectsTree, [&](std::int32_t node) {
      const Obj& obj = ds_.objs[ds_.trees[node].key];
      // try_emplace keeps the first entry: if objects 5 and 9 use frame 43 with types 257 and 513,
      // the result is 257. The keys are already shifted, as objects() stored them.
      if (obj.foreground > 0) types.try_emplace(obj.foreground, obj.backgroundType);
    });
    return types;
  }

  void frames() {
    const auto types = firstTypeOfFrames();
    for (const FrameRecord& f : file_.frames) {
      const auto number = static_cast<std::int16_t>(offsetBy(frameOffset_, f.number));
      const auto found = types.find(number);
      const std::int16_t type = found == types.end() ? -1 : found->second;
      const std::int32_t fileName = storeString(ds_, f.fileName);
      ForegroundEntry* frame = appendForeground(ds_, number, fileName);
      if (frame == nullptr) {
        std::int32_t unused = fileName;
        // No frame took the name, so it is released here. read() still goes on to set the starter
        // object and returns kFileLoaded.
        freeString(ds_, unused);
        ds_.host().reportMessage(7);
        return;  // as if the frames had ended
      }
      if (number > ds_.maxForegroundNumber) ds_.maxForegroundNumber = number;
      for (const SpotRecord& s : f.spots) {
        // Scaling changes the spot in place, so it works on a copy of the decoded record.
        HotSpot spot = s.spot;
        scalePrototypeSpot(spot, type);
        if (!appendReadHotSpot(ds_, *frame, spot, s.text, s.actionText, idOffset_,
                               SpotTextSource::OlderBinary))
          break;
      }
    }
  }

  Dataset& ds_;
  const PrototypeFile& file_;
  const std::int32_t idOffset_;
  const std::int32_t frameOffset_;
};

}  // namespace

int readPrototypeDatasetBytes(Dataset& ds, std::span<const std::uint8_t> file) {
  PrototypeFile decoded;
  if (int r = decodePrototypeFile(file, decoded); r != kFileLoaded) return r;
  return PrototypeReader(ds, decoded).read();
}

int readPrototypeDataset(Dataset& ds, std::string_view path) {
  std::vector<std::uint8_t> file;
  if (int r = readDatasetFileBytes(path, file); r != kFileLoaded) return r;
  return readPrototypeDatasetBytes(ds, file);
}

}  // namespace kenmo
