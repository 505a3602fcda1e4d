// One-pixel solid lines written straight into a 32-bit QImage. Qt's raster engine blends a
// cosmetic line pixel by pixel; plots of a million long lines need a plain Bresenham instead.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>

namespace kenmo {

// True for the image formats drawRasterLine writes (32 bits a pixel, alpha ignored or opaque).
bool rasterLinesSupported(const QImage& image);

// Draws the segment between two device points (pixel (i, j) covers [i, i+1) x [j, j+1)) in
// the opaque colour `rgb`, both ends included, clipped to `clip` (itself within the image).
void drawRasterLine(QImage& image, const QRect& clip, QPointF from, QPointF to, QRgb rgb);

}  // namespace kenmo
