// The message numbers the built-in image filter's readers (PNG, JPEG, WebP) answer with.
#pragma once

namespace kenmo {

inline constexpr int kFilterImageOk = 0;
inline constexpr int kFilterNotRecognised = 5301;  // "Background file was not recognised ..."
inline constexpr int kFilterImageDamaged = 5309;   // "Corrupted or invalid background file."
inline constexpr int kFilterNoMemory = 5311;       // "Insufficient memory to display ..."
inline constexpr int kFilterUnsupported = 5342;    // "Unsupported version of background file."
inline constexpr int kFilterCgmNotDrawn = 5402;    // "This CGM file cannot be drawn"
inline constexpr int kFilterJpegCmyk = 5403;       // "This JPEG file holds CMYK colours, ..."

}  // namespace kenmo
