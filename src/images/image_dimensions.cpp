// Header fields read here (all little-endian unless said):
//   BMP   optional 14-byte "BM" file header; information header size u32, then width and height
//         as u16 (size 12) or i32 (larger; a negative height means top-down rows)
//   GIF   "GIF87a"/"GIF89a", screen descriptor (7 bytes, bit 7 of byte 4: global colour table of
//         3 * 2^(n+1) bytes); extension blocks (0x21, label, sub-blocks) are skipped up to the
//         first image descriptor (0x2C: left, top, width, height as u16), the image shown
//   PCX   xmin, ymin, xmax, ymax u16 at 4 (inclusive)
//   Targa width, height u16 at 12
//   TIFF  "II" or "MM" (byte order of everything after), 42, offset of the first directory
//         u32; directory: count u16, then 12-byte entries of tag u16, type u16 (3 SHORT, 4
//         LONG), count u32, value; tags 256 (width) and 257 (length)
//   PNG   signature (8), then the IHDR chunk: length u32be, "IHDR", width and height u32be
//   JPEG  markers (0xFF, code, then for most a length u16be that counts itself); the first
//         start-of-frame (0xC0-0xCF but 0xC4, 0xC8, 0xCC): precision u8, height, width u16be
//   WebP  "RIFF", size, "WEBP", then the first chunk: "VP8 " (key frame: 3 bytes frame tag,
//         9D 01 2A, width and height u16le, low 14 bits), "VP8L" (0x2F, then 14-bit width-1 and
//         height-1 packed little-endian) or "VP8X" (flags u32, canvas width-1 and height-1 u24le)
#include "images/image_dimensions.h"

#include <string_view>

#include "platform/byte_reader.h"
#include "render/image_identification.h"

namespace kenmo {
namespace {

using Read = std::optional<ImageDimensions>;

Read bmpDimensions(ByteReader& in) {
  std::span<const std::uint8_t> magic = in.bytes(2);
  if (!in.ok()) return std::nullopt;
  in.seek(magic[0] == 'B' && magic[1] == 'M' ? 14 : 0);
  std::uint32_t headerSize = in.u32le();
  ImageDimensions d;
  if (headerSize == 12) {
    d.width = in.u16le();
    d.height = in.u16le();
  } else {
    d.width = in.i32le();
    std::int64_t height = in.i32le();
    d.height = height < 0 ? -height : height;
  }
  return in.ok() ? Read(d) : std::nullopt;
}

void skipSubBlocks(ByteReader& in) {
  for (std::uint8_t n = in.u8(); in.ok() && n != 0; n = in.u8()) in.skip(n);
}

Read gifDimensions(ByteReader& in) {
  in.skip(10);
  std::uint8_t flags = in.u8();
  in.skip(2);
  if (flags & 0x80) in.skip(3u << ((flags & 7) + 1));
  while (in.ok()) {
    std::uint8_t block = in.u8();
    if (block == 0x21) {
      in.u8();
      skipSubBlocks(in);
    } else if (block == 0x2C) {
      in.skip(4);
      ImageDimensions d;
      d.width = in.u16le();
      d.height = in.u16le();
      return in.ok() ? Read(d) : std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

Read pcxDimensions(ByteReader& in) {
  in.skip(4);
  std::int64_t xmin = in.u16le(), ymin = in.u16le(), xmax = in.u16le(), ymax = in.u16le();
  if (!in.ok()) return std::nullopt;
  return ImageDimensions{xmax - xmin + 1, ymax - ymin + 1};
}

Read targaDimensions(ByteReader& in) {
  in.skip(12);
  ImageDimensions d;
  d.width = in.u16le();
  d.height = in.u16le();
  return in.ok() ? Read(d) : std::nullopt;
}

Read tiffDimensions(ByteReader& in) {
  std::span<const std::uint8_t> order = in.bytes(2);
  if (!in.ok()) return std::nullopt;
  const bool big = order[0] == 'M';
  auto u16 = [&] { return big ? in.u16be() : in.u16le(); };
  auto u32 = [&] { return big ? in.u32be() : in.u32le(); };
  u16();
  in.seek(u32());
  std::uint16_t entries = u16();
  ImageDimensions d;
  for (std::uint16_t i = 0; i < entries && in.ok(); ++i) {
    std::uint16_t tag = u16();
    std::uint16_t type = u16();
    u32();  // count
    std::int64_t value = 0;
    if (type == 3) {
      value = u16();
      u16();
    } else {
      value = u32();
    }
    if (tag == 256) d.width = value;
    if (tag == 257) d.height = value;
  }
  if (!in.ok() || d.width == 0 || d.height == 0) return std::nullopt;
  return d;
}

Read pngDimensions(ByteReader& in) {
  in.skip(8);
  in.u32be();
  std::span<const std::uint8_t> type = in.bytes(4);
  if (!in.ok() || type[0] != 'I' || type[1] != 'H' || type[2] != 'D' || type[3] != 'R')
    return std::nullopt;
  ImageDimensions d;
  d.width = in.u32be();
  d.height = in.u32be();
  return in.ok() ? Read(d) : std::nullopt;
}

bool isStartOfFrame(std::uint8_t code) {
  return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

Read jpegDimensions(ByteReader& in) {
  in.skip(2);
  while (in.ok()) {
    if (in.u8() != 0xFF) return std::nullopt;
    std::uint8_t code = in.u8();
    while (in.ok() && code == 0xFF) code = in.u8();  // fill bytes
    if (code == 0x01 || (code >= 0xD0 && code <= 0xD7)) continue;  // markers without length
    if (code == 0xD9 || code == 0xDA) return std::nullopt;        // no frame before the data
    std::uint16_t length = in.u16be();
    if (!in.ok() || length < 2) return std::nullopt;
    if (isStartOfFrame(code)) {
      in.u8();
      ImageDimensions d;
      d.height = in.u16be();
      d.width = in.u16be();
      return in.ok() ? Read(d) : std::nullopt;
    }
    in.skip(length - 2u);
  }
  return std::nullopt;
}

Read webpDimensions(ByteReader& in) {
  std::span<const std::uint8_t> riff = in.bytes(4);
  in.skip(4);
  std::span<const std::uint8_t> webp = in.bytes(4);
  std::span<const std::uint8_t> chunk = in.bytes(4);
  in.u32le();
  if (!in.ok()) return std::nullopt;
  auto is = [](std::span<const std::uint8_t> tag, std::string_view name) {
    for (std::size_t i = 0; i < 4; ++i)
      if (tag[i] != static_cast<std::uint8_t>(name[i])) return false;
    return true;
  };
  if (!is(riff, "RIFF") || !is(webp, "WEBP")) return std::nullopt;
  auto kind = [&](std::string_view name) { return is(chunk, name); };
  ImageDimensions d;
  if (kind("VP8 ")) {
    in.skip(3);
    std::span<const std::uint8_t> start = in.bytes(3);
    if (!in.ok() || start[0] != 0x9D || start[1] != 0x01 || start[2] != 0x2A) return std::nullopt;
    d.width = in.u16le() & 0x3FFF;
    d.height = in.u16le() & 0x3FFF;
  } else if (kind("VP8L")) {
    if (in.u8() != 0x2F) return std::nullopt;
    std::uint32_t bits = in.u32le();
    d.width = (bits & 0x3FFF) + 1;
    d.height = ((bits >> 14) & 0x3FFF) + 1;
  } else if (kind("VP8X")) {
    in.skip(4);
    std::span<const std::uint8_t> size = in.bytes(6);
    if (!in.ok()) return std::nullopt;
    d.width = (size[0] | size[1] << 8 | size[2] << 16) + 1;
    d.height = (size[3] | size[4] << 8 | size[5] << 16) + 1;
  } else {
    return std::nullopt;
  }
  return in.ok() ? Read(d) : std::nullopt;
}

struct FormatReader {
  int format;
  Read (*read)(ByteReader& in);
};

constexpr FormatReader kReaders[] = {
    {kImageBmp, bmpDimensions},     {kImageGif, gifDimensions},   {kImagePcx, pcxDimensions},
    {kImageTarga, targaDimensions}, {kImageTiff, tiffDimensions}, {kImagePng, pngDimensions},
    {kImageJpeg, jpegDimensions},   {kImageWebp, webpDimensions},
};

}  // namespace

std::optional<ImageDimensions> declaredImageDimensions(int format,
                                                       std::span<const std::uint8_t> file) {
  for (const FormatReader& r : kReaders) {
    if (r.format != format) continue;
    ByteReader in(file);
    return r.read(in);
  }
  return std::nullopt;
}

}  // namespace kenmo
