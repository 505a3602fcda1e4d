/*
 * Maps an error kind and code to the text of one box and shows it. imageErrorText does the
 * choosing and has no side effects; ReportImageError passes its result to the host. The message
 * field carries the decision between them: a nonzero number goes out by number, while 0 means the
 * text was built here and goes out as a string.
 */
#include "images/image_error.h"

#include <cstdio>

#include "shell/message_table.h"

namespace kenmo {
namespace {

constexpr int kGeneralReadFailure = 280;

ImageErrorText stored(int message) {
  return {message, messageText(message)};
}

// Leaves message at 0, which marks the text as having no table number. snprintf cuts anything
// longer than 255 characters.
ImageErrorText formatted(const char* format, int code) {
  char text[256];
  std::snprintf(text, sizeof text, format, code);
  return {0, text};
}

}  // namespace

ImageErrorText imageErrorText(int kind, int code) {
  switch (kind) {
    case kImageErrorTiff:
      if (code == 1) return stored(291);
      if (code == 2) return stored(292);
      if (code == 3 || code == 4) return stored(293);
      if (code == 6 || code == 8 || code == 11) return stored(294);
      return formatted("Error reading TIFF file (%d).", code);
    case kImageErrorPcx:
      if (code == 2 || code == 11 || code == 12) return stored(311);
      if (code == 3 || code == 4 || code == 9) return stored(312);
      if (code == 5) return stored(313);
      return formatted("Error reading PCX file (%d).", code);
    case kImageErrorBmp:
      return formatted("Error reading BMP file (%d).", code);
    case kImageErrorGif:
      return formatted("Error reading GIF file (%d).", code);
    case kImageErrorTarga:
      // Codes 11 and 12 are left out of both ranges, so they get message 303 like any code above
      // 20 or below 1.
      if ((code >= 1 && code <= 10) || (code >= 13 && code <= 18)) return stored(301);
      if (code == 19 || code == 20) return stored(302);
      return stored(303);
    case kImageErrorGeneral:
      // Code 5 gives 256 + 5 = 261; a code outside 1 to 8, such as 9, gives 280.
      if (code >= 1 && code <= 8) return stored(256 + code);
      return stored(kGeneralReadFailure);
    default:
      return {0, "Error reading background file."};
  }
}

std::string imageTooLargeText(std::int64_t width, std::int64_t height, std::int64_t maxPixels) {
  char text[256];
  // The casts make the arguments match %lld on platforms where std::int64_t is a long.
  std::snprintf(text, sizeof text,
                "This image is too large to display: %lld x %lld pixels, more than the %lld the "
                "MaxImagePixels setting in KENMO.INI allows.",
                static_cast<long long>(width), static_cast<long long>(height),
                static_cast<long long>(maxPixels));
  return text;
}

void ReportImageTooLarge(Host& host, std::int64_t width, std::int64_t height,
                         std::int64_t maxPixels) {
  host.reportText(kErrorTitle, imageTooLargeText(width, height, maxPixels));
}

void ReportImageError(Host& host, int kind, int code) {
  ImageErrorText box = imageErrorText(kind, code);
  if (box.message != 0) {
    host.reportMessage(box.message);
  } else {
    host.reportText(kErrorTitle, box.text);
  }
}

}  // namespace kenmo
