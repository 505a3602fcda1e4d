/*
 * Decodes a prototype binary file from memory into plain records, and offers the helpers that map
 * background types and scale hot spots. The decoder makes a single forward pass: a header, then
 * objects, attributes and frames, each section ended by its own marker. Sections must be read in
 * that order, because nothing in the data says where one begins. Scaling is not part of decoding,
 * so spots come out with their stored coordinates.
 */
#include "files/prototype_binary_format.h"

#include <bit>
#include <cmath>
#include <limits>
#include <new>
#include <string_view>

#include "files/dataset_file_result.h"
#include "platform/byte_reader.h"

namespace kenmo::prototype_binary {
namespace {

// A NUL-terminated string; at most `keep` characters are kept, `length` is the whole length.
// False when the file ends before the terminator.
bool readString(ByteReader& in, std::size_t keep, std::string& out, std::size_t& length) {
  // Reading goes on to the terminator even when `keep` is reached, so the next read starts at the
  // right byte. With `keep` 0 the string is simply skipped.
  out.clear();
  length = 0;
  while (!in.atEnd()) {
    std::uint8_t c = in.u8();
    if (c == 0) return true;
    if (out.size() < keep) out.push_back(static_cast<char>(c));
    ++length;
  }
  return false;
}

bool readString(ByteReader& in, std::size_t keep, std::string& out) {
  std::size_t length = 0;
  return readString(in, keep, out, length);
}

float f32(std::span<const std::uint8_t> b, std::size_t at) {
  // Built by shifts from the lowest byte up, so the result does not depend on the byte order of
  // the machine.
  std::uint32_t bits =
      static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
      (static_cast<std::uint32_t>(b[at + 2]) << 16) | (static_cast<std::uint32_t>(b[at + 3]) << 24);
  return std::bit_cast<float>(bits);
}

std::int16_t i16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::int16_t>(b[at] | (b[at + 1] << 8));
}

class Decoder {
 public:
  Decoder(std::span<const std::uint8_t> bytes, PrototypeFile& file) : in_(bytes), file_(file) {}

  int decode() {
    std::string magic;
    // The opening string is passed over, not compared; it only has to be terminated.
    if (!readString(in_, 0, magic)) return kFileMalformed;
    file_.starterId = in_.i16le();
    in_.i16le();
    // The first object's ID is read ahead, because the same field may instead hold the end marker
    // of an empty object list.
    std::int16_t id = in_.i16le();
    if (!in_.ok()) return kFileMalformed;
    // The short-circuit keeps the sections in file order and stops at the first that fails.
    if (!objects(id) || !attributes() || !frames()) return kFileMalformed;
    return kFileLoaded;
  }

 private:
  bool objects(std::int16_t id) {
    while (id != kEnd) {
      ObjectRecord& o = file_.objects.emplace_back();
      o.id = id;
      o.foreground = in_.i16le();
      o.typeIndex = in_.i16le();
      std::size_t length = 0;
      if (!in_.ok() || !readString(in_, kMaxBackgroundLength, o.background, length)) return false;
      // An overlong background is dropped and flagged, not cut, since a shortened file name would
      // point at something else. The test needs the whole length, as `background` itself holds at
      // most the limit.
      if (length >= kMaxBackgroundLength) {
        o.background.clear();
        o.backgroundTooLong = true;
      } else if (o.background == "(null)") {
        o.background.clear();
      }
      if (!readString(in_, kMaxTextLength, o.description)) return false;
      // Either the next object's ID or the end marker, which the loop condition tells apart.
      id = in_.i16le();
      if (!in_.ok()) return false;
    }
    return true;
  }

  bool attributes() {
    std::string text;
    for (;;) {
      std::int16_t code = in_.i16le();
      if (!in_.ok()) return false;
      // The section closes with two end markers in a row; a single one makes the file malformed.
      if (code == kEnd) return in_.i16le() == kEnd && in_.ok();
      if (!readString(in_, kMaxTextLength, text)) return false;
      if (code == kNameCode) {
        file_.names.push_back(text);
      } else if (code == kValueCode) {
        ValueRecord& v = file_.values.emplace_back();
        // A value belongs to the name read most recently. One that comes before the first name
        // keeps the record's default index.
        if (!file_.names.empty()) v.nameIndex = file_.names.size() - 1;
        v.value = text;
        // The object IDs have no count in front; a 0 ends the list.
        for (std::int16_t objectId = in_.i16le(); objectId != 0; objectId = in_.i16le()) {
          if (!in_.ok()) return false;
          v.ids.push_back(objectId);
        }
      }
      // Any other code is skipped with its string.
    }
  }

  bool frames() {
    for (;;) {
      std::int16_t number = in_.i16le();
      if (!in_.ok()) return false;
      // Any number below 1 stops the section, but only the end marker counts as a proper end.
      if (number < 1) return number == kEnd;
      FrameRecord& frame = file_.frames.emplace_back();
      frame.number = number;
      if (!readString(in_, kMaxBackgroundLength, frame.fileName)) return false;
      for (;;) {
        // The entry that ends a spot list is as long as a real one, so the full record is consumed
        // before its first field is tested. No strings follow that last entry.
        std::span<const std::uint8_t> b = in_.bytes(kSpotRecordBytes);
        if (!in_.ok()) return false;
        HotSpot spot;
        spot.appearance = i16(b, 0);
        if (spot.appearance < 1) break;
        spot.spotData = i16(b, 2);
        spot.action = i16(b, 4);
        // Three 16-bit fields fill bytes 0 to 5, so the four floats start at 6 and are unaligned;
        // f32 reads them byte by byte.
        spot.x1 = f32(b, 6);
        spot.y1 = f32(b, 10);
        spot.x2 = f32(b, 14);
        spot.y2 = f32(b, 18);
        SpotRecord& record = frame.spots.emplace_back();
        record.spot = spot;
        if (!readString(in_, kMaxTextLength, record.text) ||
            !readString(in_, kMaxTextLength, record.actionText)) {
          return false;
        }
      }
    }
  }

  ByteReader in_;
  PrototypeFile& file_;
};

// A product that does not fit a float becomes the largest float of its sign, so the coordinate
// stays a number.
float scaled(float v, double factor) {
  // Multiplied as double, where a float times these factors cannot overflow, so the range can be
  // checked before narrowing.
  double product = static_cast<double>(v) * factor;
  constexpr double kMax = std::numeric_limits<float>::max();
  // NaN fails both comparisons below and would pass through unchanged.
  if (std::isnan(product)) return 0.0f;
  if (product > kMax) return std::numeric_limits<float>::max();
  if (product < -kMax) return -std::numeric_limits<float>::max();
  return static_cast<float>(product);
}

}  // namespace

std::int16_t backgroundTypeOfIndex(std::int16_t index) {
  constexpr std::int16_t kCount = sizeof(kTypeOfIndex) / sizeof(kTypeOfIndex[0]);
  return index >= 0 && index < kCount ? kTypeOfIndex[index] : 0;
}

// On any result but kFileLoaded, `file` may hold the records decoded up to that point.
int decodePrototypeFile(std::span<const std::uint8_t> bytes, PrototypeFile& file) {
  try {
    return Decoder(bytes, file).decode();
  } catch (const std::bad_alloc&) {
    return kFileOutOfMemory;
  }
}

// Works in place, so a spot must be scaled only once. For type 513 a corner at (2, 3) becomes (16,
// 45); for 257 a coordinate of 0.5 becomes 5000. Types without a case keep their coordinates.
void scalePrototypeSpot(HotSpot& spot, std::int16_t backgroundType) {
  double fx = 1.0;
  double fy = 1.0;
  switch (backgroundType) {
    case 513:
    case 514:
    case 515:
      fx = 8.0;
      fy = 15.0;
      break;
    case 257:
      fx = fy = 10000.0;
      break;
    case 258:
      fx = fy = 1000.0;
      break;
    default:
      return;
  }
  spot.x1 = scaled(spot.x1, fx);
  spot.x2 = scaled(spot.x2, fx);
  spot.y1 = scaled(spot.y1, fy);
  spot.y2 = scaled(spot.y2, fy);
}

}  // namespace kenmo::prototype_binary
