/*
 * Turns a background file into a bitmap, or into a reported message. The bitmap route checks that
 * filters are on, identifies and decodes the file within a pixel limit, reduces its depth and only
 * then hands out bitmap and palette. The metafile route merely picks a message number. On failure
 * either route clears the caller's type and returns 0.
 */
#include "images/filter_background.h"

#include <vector>

#include "images/dib_palette.h"
#include "images/dither.h"
#include "images/filter_image_error.h"
#include "images/image_error.h"
#include "images/image_file.h"
#include "images/jpeg_reader.h"
#include "images/max_bits.h"
#include "images/png_reader.h"
#include "images/webp_reader.h"
#include "render/background_recognition.h"
#include "render/image_identification.h"

namespace kenmo {
namespace {

constexpr BackgroundCode kMiscBitmap = static_cast<BackgroundCode>(BackgroundType::MiscBitmap);

// Clears the type and reports the reason itself, so callers need only return 0.
bool filtersOff(Host& host, int useIsvbFilters, BackgroundCode& type) {
  if (useIsvbFilters != 0) return false;
  type = 0;
  host.reportMessageDetail(kMissingFilterControl, kTurnFiltersOnHint);
  return true;
}

std::optional<Dib> decodeFilterImage(int format, std::span<const std::uint8_t> file, int& message,
                                     std::int64_t maxPixels) {
  switch (format) {
    case kImagePng:
      return readPngBytes(file, message, maxPixels);
    case kImageJpeg:
      return readJpegBytes(file, message, maxPixels);
    case kImageWebp:
      return readWebpBytes(file, message, maxPixels);
    default:
      message = kFilterNotRecognised;
      return std::nullopt;
  }
}

}  // namespace

int RunImageFilter(const std::string& path, Extents& /*extents*/) {
  int cgm = classifyCgm(path);
  // A ".CGM" or ".BIN" file that is not binary CGM is refused before the filter is asked.
  if (cgm > kCgmBinary) return kFilterCannotHandleCgm;
  if (cgm == kCgmBinary) return kFilterCgmNotDrawn;
  return kFilterNotRecognised;
}

FilterImage RunImageFilterBitmap(const std::string& path, std::int64_t maxImagePixels) {
  FilterImage out;
  // A limit of zero or less selects the default; it does not lift the limit.
  if (maxImagePixels < 1) maxImagePixels = kDefaultMaxImagePixels;
  std::vector<std::uint8_t> file;
  if (!readImageFile(path, file)) {
    out.message = kFilterNotRecognised;
    return out;
  }
  int format = identifyImage(file);
  if (!isFilterImageFormat(format)) {
    // The content test comes first, so the path is classified as CGM only when the bytes match no
    // format the filter reads.
    out.message = classifyCgm(path) == kCgmBinary ? kFilterCgmNotDrawn : kFilterNotRecognised;
    return out;
  }
  // Refused before a pixel is allocated: a small file can declare gigabytes.
  std::optional<ImageDimensions> declared = declaredImageDimensions(format, file);
  // When no size can be read from the header, the file still goes to the decoder, which gets the
  // same limit.
  if (declared && declared->pixels() > maxImagePixels) {
    out.tooLarge = declared;
    return out;
  }
  out.dib = decodeFilterImage(format, file, out.message, maxImagePixels);
  // Checks the real size too, for files whose header gave none. The product is taken in 64 bits,
  // as 65536 x 65536 would overflow 32. Dropping the DIB leaves tooLarge as the sole result.
  if (out.dib && std::int64_t{out.dib->width} * out.dib->height > maxImagePixels) {
    out.tooLarge = ImageDimensions{out.dib->width, out.dib->height};
    out.dib.reset();
  }
  return out;
}

int DrawFilterBackground(Host& host, const ImageSettings& settings, const std::string& path,
                         BackgroundCode& type, Extents& extents,
                         std::shared_ptr<const Dib>& bitmap, LogicalPalette& palette) {
  if (filtersOff(host, settings.useIsvbFilters, type)) return 0;
  FilterImage image = RunImageFilterBitmap(path, settings.maxImagePixels);
  // Must be tested before the missing DIB: a file refused from its header also has no DIB, but its
  // message is still 0.
  if (image.tooLarge) {
    type = 0;
    ReportImageTooLarge(host, image.tooLarge->width, image.tooLarge->height,
                        settings.maxImagePixels);
    return 0;
  }
  if (!image.dib) {
    type = 0;
    host.reportMessage(image.message);
    return 0;
  }
  Dib& dib = *image.dib;
  extents = {0, 0, clampToInt16(dib.width), clampToInt16(dib.height)};
  LogicalPalette colours = PaletteFromDib(dib);
  // The result is ignored on purpose: a refused or failed reduction has already been reported and
  // leaves the DIB intact, so the image is shown at its full depth.
  ReduceFilterBitmap(host, dib, colours, settings.maxBits, settings.dither);
  bitmap = std::make_shared<const Dib>(std::move(dib));
  palette = std::move(colours);
  return 1;
}

int DrawFilterBackground(Host& host, int useIsvbFilters, const std::string& path,
                         BackgroundCode& type, Extents& extents) {
  // The decoded bitmap and palette are dropped on return; settings other than the filter switch
  // keep their defaults, the pixel limit included.
  if (type == kMiscBitmap) {
    ImageSettings settings;
    settings.useIsvbFilters = useIsvbFilters;
    std::shared_ptr<const Dib> bitmap;
    LogicalPalette palette;
    return DrawFilterBackground(host, settings, path, type, extents, bitmap, palette);
  }
  if (filtersOff(host, useIsvbFilters, type)) return 0;
  int rc = RunImageFilter(path, extents);
  if (rc == 0) return 1;
  type = 0;
  host.reportMessage(rc);
  return 0;
}

int ReduceFilterBitmap(Host& host, Dib& bitmap, LogicalPalette& palette, int maxBitsSetting,
                       std::string_view dither) {
  int maxBits = ReadMaxBits(host, maxBitsSetting);
  if (maxBits == kMaxBitsDefault) return 0;
  // The 0 makes DitherDib compare against the bitmap's own depth.
  return DitherDib(host, bitmap, palette, maxBits, 0, dither);
}

}  // namespace kenmo
