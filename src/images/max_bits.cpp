/*
 * Narrows the configured depth to one of four values, so callers need handle no others.
 */
#include "images/max_bits.h"

#include "images/image_error.h"

namespace kenmo {

int ReadMaxBits(Host& host, int setting) {
  if (setting == 1 || setting == 4 || setting == 8 || setting == 24) return setting;
  ReportImageError(host, kImageErrorGeneral, kLoadBadMaxBits);
  return kMaxBitsDefault;
}

}  // namespace kenmo
