// The packed DIB of the image decoders as a QImage, for painting and for picture files.
#pragma once

#include <QImage>

#include "platform/dib.h"

namespace kenmo {

// The DIB as an RGB32 image, top row first, colours through the DIB's table; a null image when
// the DIB is not consistent (see Dib::isConsistent).
QImage dibToImage(const Dib& dib);

}  // namespace kenmo
