// The "MaxBits" setting: the most bits per pixel a raster background keeps.
#pragma once

#include "platform/host.h"

namespace kenmo {

inline constexpr int kMaxBitsDefault = 24;

// `setting` is the integer "MaxBits" of section "Options" (default 24), read by the caller afresh
// for every load. 1, 4, 8 and 24 come back unchanged; any other value shows message 261 and
// gives 24.
int ReadMaxBits(Host& host, int setting);

}  // namespace kenmo
