#include "images/filter_background.h"

#include "images/dither.h"
#include "images/max_bits.h"
#include "render/background_recognition.h"

namespace kenmo {

int RunImageFilter(const std::string& path, Extents& /*extents*/) {
  // A ".CGM" or ".BIN" file that is not binary CGM is refused before the control is asked.
  if (classifyCgm(path) > kCgmBinary) return kFilterCannotHandleCgm;
  return kFilterControlFailed;
}

int DrawFilterBackground(Host& host, int useIsvbFilters, const std::string& path,
                         BackgroundCode& type, Extents& extents) {
  if (useIsvbFilters == 0) {
    type = 0;
    host.reportMessage(kMissingFilterControl);
    return 0;
  }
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
  return DitherDib(host, bitmap, palette, maxBits, 0, dither);
}

}  // namespace kenmo
