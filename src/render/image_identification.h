// Identification of raster image files by their first bytes, answering with the old image
// module's numbers: 1 TIFF, 2 PCX, 4 BMP/DIB, 7 GIF, 8 Targa, 0 anything else; and numbers of
// this program's own for the formats the image filter reads: 20 PNG, 21 JPEG, 22 WebP.
#pragma once

#include <cstdint>
#include <span>

namespace kenmo {

inline constexpr int kImageUnknown = 0;
inline constexpr int kImageTiff = 1;
inline constexpr int kImagePcx = 2;
inline constexpr int kImageBmp = 4;
inline constexpr int kImageGif = 7;
inline constexpr int kImageTarga = 8;
inline constexpr int kImagePng = 20;
inline constexpr int kImageJpeg = 21;
inline constexpr int kImageWebp = 22;

// True for the formats of the image filter (PNG, JPEG, WebP).
constexpr bool isFilterImageFormat(int format) {
  return format == kImagePng || format == kImageJpeg || format == kImageWebp;
}

// How many leading bytes identifyImage() looks at; fewer is fine.
inline constexpr std::size_t kImageHeadBytes = 32;

// The format of a file whose first bytes are `head`. Formats with a signature are tested first;
// Targa, which has none, is accepted only for a plausible 18-byte header.
int identifyImage(std::span<const std::uint8_t> head);

}  // namespace kenmo
