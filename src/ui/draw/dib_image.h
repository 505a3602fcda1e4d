// The packed DIB of the image decoders as a QImage, for painting and for picture files.
#pragma once

#include <QImage>

#include "platform/dib.h"

namespace kenmo {

// The DIB as an RGB32 image, top row first, colours through the DIB's table; a null image when
// the DIB is not consistent (see Dib::isConsistent).
QImage dibToImage(const Dib& dib);

// The part `source` of the DIB (top-down pixel coordinates, inside the image) as an RGB32 image
// of `size` (at most the part's own size), each pixel sampled from the middle of the area it
// stands for. Drawing a large image small this way never holds a 32-bit copy at full size.
QImage dibToImage(const Dib& dib, const QRect& source, const QSize& size);

// Rows [firstRow, firstRow + rowCount) of that image only, for drawing a large one in bands.
QImage dibToImage(const Dib& dib, const QRect& source, const QSize& size, int firstRow,
                  int rowCount);

}  // namespace kenmo
