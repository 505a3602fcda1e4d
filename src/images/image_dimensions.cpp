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
#include "images/image_dimensions.h"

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

struct FormatReader {
  int format;
  Read (*read)(ByteReader& in);
};

constexpr FormatReader kReaders[] = {
    {kImageBmp, bmpDimensions},     {kImageGif, gifDimensions},   {kImagePcx, pcxDimensions},
    {kImageTarga, targaDimensions}, {kImageTiff, tiffDimensions},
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
