// Recognition of a chosen background file by its content, and the CGM classification the image
// filter route shares.
#pragma once

#include <string>

#include "render/background_type.h"

namespace kenmo {

// The code for `path` (a file-system path) by content, first match wins: an identified raster
// image (TIFF 773, PCX 771, BMP/DIB 769, GIF 774, Targa 772), a Windows Write file (515), a
// binary CGM (4353); otherwise, and for a missing or unreadable file, 0. Never reports.
BackgroundCode recogniseBackground(const std::string& path);

inline constexpr int kCgmNotCgm = 0;        // not a ".CGM" or ".BIN" file
inline constexpr int kCgmBinary = 1;        // binary encoding's Begin Metafile
inline constexpr int kCgmCharacter = 2;     // character encoding's Begin Metafile
inline constexpr int kCgmOtherContent = 3;  // anything else, unreadable and short files included

// Classifies a ".CGM" or ".BIN" file (extension of the file's own name, any case) by its first
// two bytes.
int classifyCgm(const std::string& path);

}  // namespace kenmo
