// The raster loader's error box: which text an (error kind, code) pair shows.
#pragma once

#include <cstdint>
#include <string>

#include "platform/host.h"

namespace kenmo {

// Error kinds: the image module that failed, or the loader itself.
inline constexpr int kImageErrorTiff = 1;
inline constexpr int kImageErrorPcx = 2;
inline constexpr int kImageErrorBmp = 4;
inline constexpr int kImageErrorGif = 7;
inline constexpr int kImageErrorTarga = 8;
inline constexpr int kImageErrorGeneral = 11;

// Codes of kind 11: message 256 + code.
inline constexpr int kLoadCannotOpen = 1;            // 257
inline constexpr int kLoadCannotExpand = 2;          // 258
inline constexpr int kLoadUnknownFormat = 3;         // 259
inline constexpr int kLoadTiffVersion = 4;           // 260
inline constexpr int kLoadBadMaxBits = 5;            // 261
inline constexpr int kLoadDitherFailed = 6;          // 262
inline constexpr int kLoadCannotCreate = 7;          // 263
inline constexpr int kLoadDitherNeedsFewerBits = 8;  // 264

struct ImageErrorText {
  int message = 0;   // the message-table number the text comes from; 0 for a formatted text
  std::string text;  // what the box shows
};

// The text of the box for `kind` and `code`.
ImageErrorText imageErrorText(int kind, int code);

// The text shown for an image larger than the "MaxImagePixels" setting allows.
std::string imageTooLargeText(std::int64_t width, std::int64_t height, std::int64_t maxPixels);

// Shows that text once in a box titled "KENMO : Error".
void ReportImageTooLarge(Host& host, std::int64_t width, std::int64_t height,
                         std::int64_t maxPixels);

// Shows the box (titled "KENMO : Error") once: texts from the message table by number, the
// formatted ones ("Error reading GIF file (0).") as text.
void ReportImageError(Host& host, int kind, int code);

}  // namespace kenmo
