#include "images/raster_loader.h"

#include <filesystem>
#include <optional>
#include <vector>

#include "images/bmp_reader.h"
#include "images/dib_palette.h"
#include "images/dib_transform.h"
#include "images/dither.h"
#include "images/gif_decoder.h"
#include "images/image_error.h"
#include "images/image_file.h"
#include "images/max_bits.h"
#include "images/pcx_reader.h"
#include "images/tga_reader.h"
#include "images/tiff_reader.h"
#include "platform/regular_file.h"
#include "render/image_identification.h"

namespace kenmo {
namespace {

struct Decoded {
  std::optional<Dib> dib;
  LogicalPalette palette;
};

// Reads the file's DIB by format; reports and gives no DIB on failure.
Decoded decode(Host& host, int format, std::span<const std::uint8_t> file) {
  Decoded out;
  int code = 0;
  switch (format) {
    case kImageTiff:
      out.dib = readTiffBytes(file, code);
      if (!out.dib) ReportImageError(host, kImageErrorTiff, code);
      break;
    case kImagePcx:
      out.dib = readPcxBytes(file, code);
      if (!out.dib) ReportImageError(host, kImageErrorPcx, code);
      break;
    case kImageBmp:
      out.dib = readBmpBytes(file, code);
      if (!out.dib) {
        ReportImageError(host, kImageErrorBmp, code);
        return out;
      }
      // The palette comes from the table before expansion, as the module made it.
      out.palette = PaletteFromDib(*out.dib);
      if (out.dib->compression != 0 && !ExpandDib(*out.dib)) {
        ReportImageError(host, kImageErrorGeneral, kLoadCannotExpand);
        out.dib.reset();
      }
      return out;
    case kImageGif:
      out.dib = decodeGifBytes(file, code);
      if (!out.dib) ReportImageError(host, kImageErrorGif, code);
      break;
    case kImageTarga:
      out.dib = readTgaBytes(file, code);
      if (!out.dib) ReportImageError(host, kImageErrorTarga, code);
      // Header byte 17, bit 0x20: the first row in the file is the top one.
      if (out.dib && tgaTopOrigin(file)) FlipDibVertically(*out.dib);
      break;
    default:
      ReportImageError(host, kImageErrorGeneral, kLoadUnknownFormat);
      return out;
  }
  if (out.dib) out.palette = PaletteFromDib(*out.dib);
  return out;
}

}  // namespace

int LoadRasterBackground(Host& host, const std::string& path, Extents& extents,
                         std::shared_ptr<const Dib>& bitmap, LogicalPalette& palette,
                         BackgroundCode type, int maxBitsSetting, std::string_view dither,
                         std::int64_t maxImagePixels) {
  if (maxImagePixels < 1) maxImagePixels = kDefaultMaxImagePixels;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    ReportImageError(host, kImageErrorGeneral, kLoadCannotOpen);
    return 0;
  }
  if (refuseIrregularFile(host, path)) return 0;
  // A file that exists but cannot be read is not identified (259), or fails to open as a GIF.
  std::vector<std::uint8_t> file;
  bool readable = readImageFile(path, file);
  bool gif = type == static_cast<BackgroundCode>(BackgroundType::Gif);
  if (gif && !readable) {
    ReportImageError(host, kImageErrorGif, kGifCannotOpen);
    return 0;
  }
  int format = gif ? kImageGif : identifyImage(file);
  // Refused before a pixel is allocated: a small file can declare gigabytes.
  if (std::optional<ImageDimensions> declared = declaredImageDimensions(format, file);
      declared && declared->pixels() > maxImagePixels) {
    ReportImageTooLarge(host, declared->width, declared->height, maxImagePixels);
    return 0;
  }
  Decoded decoded = decode(host, format, file);
  if (!decoded.dib) return 0;
  Dib& dib = *decoded.dib;
  if (std::int64_t{dib.width} * dib.height > maxImagePixels) {
    ReportImageTooLarge(host, dib.width, dib.height, maxImagePixels);
    return 0;
  }

  extents = {0, 0, clampToInt16(dib.width), clampToInt16(dib.height)};
  int bitCount = dib.bitCount;
  if (format == kImageTiff && bitCount == 4) {
    ReportImageError(host, kImageErrorGeneral, kLoadTiffVersion);
    return 0;
  }
  int maxBits = ReadMaxBits(host, maxBitsSetting);
  // An image that cannot become a bitmap (an empty GIF) is reported once, below, not also as a
  // failed dithering.
  bool drawable = dib.isConsistent();
  if (drawable) DitherDib(host, dib, decoded.palette, maxBits, bitCount, dither);

  bitmap.reset();
  if (drawable) {
    bitmap = std::make_shared<const Dib>(std::move(dib));
  } else {
    ReportImageError(host, kImageErrorGeneral, kLoadCannotCreate);
  }
  palette = std::move(decoded.palette);
  return 1;
}

}  // namespace kenmo
