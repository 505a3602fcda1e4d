// The older binary dataset file ("BOSKAT" followed by anything but '9', such as "BOSKAT800"):
// its layout, and its records decoded into plain structures before they enter the dataset.
//
// All integers little-endian; strings are NUL-terminated.
//
//   part         content
//   magic        the bytes up to and including the first zero byte
//   header       i16 starter object ID; i16 (ignored); i16 first object's ID, -999 = no objects
//   object       i16 foreground number; i16 file-type index (kTypeOfIndex); string background
//                name (at most 255 characters); string description (at most 899); i16 the next
//                object's ID, -999 after the last
//   attributes   (i16 code, string) records: -1 names the attribute of the value records that
//                follow; -2 gives a value, followed by the i16 IDs of the objects that have the
//                pair, ended by ID 0; another code is skipped with its string; -999 ends the
//                sequence and must be followed by a second -999
//   frames       i16 frame number (below 1 ends the frames and must be -999); string file name;
//                hot spots, each 22 bytes (i16 appearance, i16 spotData, i16 action, f32 x1, y1,
//                x2, y2), string text, string action text; a spot whose appearance is below 1
//                is the 22 bytes alone and ends the frame
//
// Quirks: background names are stored as "(null)" when there is none. A name that fills all 255
// characters was cut by the writer and is dropped. The hot-spot coordinates were kept in the
// units of an older card mapping and are rescaled by the background type of the first object
// that uses the frame.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "store/dataset.h"

namespace kenmo::prototype_binary {

inline constexpr std::int16_t kEnd = -999;
inline constexpr std::int16_t kNameCode = -1;
inline constexpr std::int16_t kValueCode = -2;
inline constexpr std::size_t kMaxBackgroundLength = 255;
inline constexpr std::size_t kMaxTextLength = 899;
inline constexpr int kSpotRecordBytes = 22;

// BackgroundType codes of the file-type indices 0..16; any other index maps to 0.
inline constexpr std::int16_t kTypeOfIndex[] = {0,    257,  513, 769, 260, 259, 514, 1025, 258,
                                                4354, 4353, 770, 771, 772, 773, 774, 515};

std::int16_t backgroundTypeOfIndex(std::int16_t index);

struct ObjectRecord {
  std::int16_t id = 0;
  std::int16_t foreground = 0;
  std::int16_t typeIndex = 0;
  std::string background;          // "" when stored as "(null)" or too long
  bool backgroundTooLong = false;  // filled all 255 characters (message 43)
  std::string description;
};

// One -2 record and the -1 record before it.
struct ValueRecord {
  std::size_t nameIndex = kNoName;  // that -1 record's place in PrototypeFile::names
  std::string value;
  std::vector<std::int16_t> ids;

  static constexpr std::size_t kNoName = static_cast<std::size_t>(-1);
};

struct SpotRecord {
  HotSpot spot;  // appearance through y2; the rest 0
  std::string text;
  std::string actionText;
};

struct FrameRecord {
  std::int16_t number = 0;
  std::string fileName;
  std::vector<SpotRecord> spots;
};

struct PrototypeFile {
  std::int16_t starterId = 0;
  std::vector<ObjectRecord> objects;
  std::vector<std::string> names;  // the -1 records, in file order
  std::vector<ValueRecord> values;
  std::vector<FrameRecord> frames;
};

// Decodes the whole file (from its first byte). Returns 1 when every part ended as it should,
// -2 when the file ends early or a part ends without its -999, 0 when memory runs out.
int decodePrototypeFile(std::span<const std::uint8_t> bytes, PrototypeFile& file);

// Multiplies a frame's coordinates as the older card mapping requires for a frame first used by
// an object of type `backgroundType` (-1 when no object uses it).
void scalePrototypeSpot(HotSpot& spot, std::int16_t backgroundType);

}  // namespace kenmo::prototype_binary
