/*
 * Reduces the first bytes of a file to one format number, with the first matching test deciding.
 * Fixed signatures are compared byte by byte. Bare DIB, PCX and Targa headers are instead judged
 * by whether their field values are plausible, the loosest of them last. Each call works only on
 * the bytes it is given and keeps no state.
 */
#include "render/image_identification.h"

#include "platform/byte_reader.h"

namespace kenmo {
namespace {

bool startsWith(std::span<const std::uint8_t> head, std::string_view magic) {
  if (head.size() < magic.size()) return false;
  for (std::size_t i = 0; i < magic.size(); ++i) {
    // The cast matters where char is signed: 0x89 in the PNG signature would otherwise compare as
    // a negative number and never match.
    if (head[i] != static_cast<std::uint8_t>(magic[i])) return false;
  }
  return true;
}

// Bare DIB: an information header (core 12, or 40 and the later 64/108/124 sizes) with one plane.
bool isBareDib(std::span<const std::uint8_t> head) {
  ByteReader in(head);
  std::uint32_t size = in.u32le();
  // The skip passes width and height, two 16-bit fields in the core header and two 32-bit fields
  // in the others, so the next read is the plane count.
  if (size == 12) {
    in.skip(4);
  } else if (size == 40 || size == 64 || size == 108 || size == 124) {
    in.skip(8);
  } else {
    return false;
  }
  return in.u16le() == 1 && in.ok();
}

// ZSoft header: manufacturer 10, version 0/2/3/4/5, encoding 1, bits per pixel 1/2/4/8.
bool isPcx(std::span<const std::uint8_t> head) {
  if (head.size() < 4 || head[0] != 0x0A || head[2] != 1) return false;
  std::uint8_t version = head[1];
  std::uint8_t bits = head[3];
  return (version == 0 || (version >= 2 && version <= 5)) &&
         (bits == 1 || bits == 2 || bits == 4 || bits == 8);
}

// Targa header (18 bytes, little-endian):
//   0 id length, 1 colour-map type (0/1), 2 image type (1-3 or 9-11),
//   3 first map entry (16), 5 map length (16), 7 map entry size (15/16/24/32 when mapped),
//   8 x origin, 10 y origin, 12 width, 14 height (16 each, nonzero), 16 pixel depth, 17 descriptor.
bool isTarga(std::span<const std::uint8_t> head) {
  ByteReader in(head);
  in.skip(1);
  std::uint8_t mapType = in.u8();
  std::uint8_t imageType = in.u8();
  in.skip(2);
  std::uint16_t mapLength = in.u16le();
  std::uint8_t mapEntryBits = in.u8();
  in.skip(4);
  std::uint16_t width = in.u16le();
  std::uint16_t height = in.u16le();
  std::uint8_t depth = in.u8();
  std::uint8_t descriptor = in.u8();
  // The size check covers all the reads above. The top two descriptor bits must be clear: 0x20
  // passes, 0x60 does not.
  if (!in.ok() || mapType > 1 || width == 0 || height == 0 || (descriptor & 0xC0) != 0) {
    return false;
  }
  bool mapped = imageType == 1 || imageType == 9;
  bool trueColor = imageType == 2 || imageType == 10;
  bool grey = imageType == 3 || imageType == 11;
  if (mapped) {
    bool entryOk =
        mapEntryBits == 15 || mapEntryBits == 16 || mapEntryBits == 24 || mapEntryBits == 32;
    // Only mapped images have their map fields checked; the other kinds may carry a map of any
    // length.
    return mapType == 1 && mapLength > 0 && entryOk && (depth == 8 || depth == 16);
  }
  if (trueColor) return depth == 15 || depth == 16 || depth == 24 || depth == 32;
  if (grey) return depth == 8 || depth == 16;
  return false;
}

}  // namespace

int identifyImage(std::span<const std::uint8_t> head) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the embedded zero byte. As plain C strings these would shorten to "II*"
  // and "MM" and match far more files.
  if (startsWith(head, "II*\0"sv) || startsWith(head, "MM\0*"sv)) {
    return kImageTiff;
  }
  if (startsWith(head, "GIF87a") || startsWith(head, "GIF89a")) return kImageGif;
  if (startsWith(head, "\x89PNG\r\n\x1a\n")) return kImagePng;
  if (startsWith(head, "\xff\xd8\xff")) return kImageJpeg;
  // Bytes 4 to 7 hold the RIFF length and are not compared. The size test must come before
  // subspan(8), which needs at least 8 bytes.
  if (startsWith(head, "RIFF") && head.size() >= 12 && startsWith(head.subspan(8), "WEBP"))
    return kImageWebp;
  if (startsWith(head, "BM") || isBareDib(head)) return kImageBmp;
  if (isPcx(head)) return kImagePcx;
  if (isTarga(head)) return kImageTarga;
  return kImageUnknown;
}

}  // namespace kenmo
