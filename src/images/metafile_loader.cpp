// Placeable metafile header (22 bytes, little-endian), before the metafile itself:
//   0   4  key 0x9AC6CDD7 (bytes D7 CD C6 9A)
//   4   2  handle (unused)
//   6   8  bounding box left, top, right, bottom, signed words
//   14  2  units per inch (unused)
//   16  4  reserved
//   20  2  checksum (not checked: writers get it wrong)
#include "images/metafile_loader.h"

#include <cstdlib>
#include <new>
#include <vector>

#include "images/image_file.h"
#include "images/wmf_player.h"
#include "platform/byte_reader.h"

namespace kenmo {
namespace {

constexpr std::size_t kPlaceableSize = 22;
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;

Extents extentsOf(std::int64_t width, std::int64_t height) {
  return {0, 0, clampToInt16(width), clampToInt16(height)};
}

int loadMetafile(Recording& recording, std::span<const std::uint8_t> file, Extents& extents) {
  if (file.size() <= kPlaceableSize) return 0;
  ByteReader header(file.first(kPlaceableSize));
  bool placeable = header.u32le() == kPlaceableKey;
  header.skip(2);
  std::int16_t left = header.i16le(), top = header.i16le();
  std::int16_t right = header.i16le(), bottom = header.i16le();

  RecordingCanvas canvas;
  MetafileBounds bounds;
  if (!playWindowsMetafile(file.subspan(placeable ? kPlaceableSize : 0), canvas, &bounds)) return 0;
  recording = canvas.take();
  if (placeable) {
    extents = extentsOf(std::int64_t{right} - left, std::int64_t{bottom} - top);
  } else if (bounds.firstWindowExt) {
    extents = extentsOf(std::abs(bounds.firstWindowExt->cx), std::abs(bounds.firstWindowExt->cy));
  } else if (bounds.pointBounds) {
    const Rect& b = *bounds.pointBounds;
    extents = extentsOf(std::int64_t{b.right} - b.left, std::int64_t{b.bottom} - b.top);
  } else {
    extents = {};
  }
  return 1;
}

}  // namespace

int loadMetafileBytes(Recording& recording, std::span<const std::uint8_t> file, Extents& extents) {
  try {
    return loadMetafile(recording, file, extents);
  } catch (const std::bad_alloc&) {
    return 0;
  }
}

int LoadMetafileBackground(Recording& recording, const std::string& path, Extents& extents) {
  std::vector<std::uint8_t> file;
  if (!readImageFile(path, file)) return 0;
  return loadMetafileBytes(recording, file, extents);
}

}  // namespace kenmo
