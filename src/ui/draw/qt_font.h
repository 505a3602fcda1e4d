// Logical fonts to Qt fonts: installed families chosen by face name (a face that is not installed
// through fontconfig to the closest installed face of the same kind), or by pitch and family
// (fixed -> monospace, roman -> serif, swiss and the rest -> sans), sized in device pixels.
// A weight of 0 ("don't care") is normal weight.
#pragma once

#include <QFont>

#include "platform/canvas_types.h"

namespace kenmo {

// The Qt font for `font` when one logical unit is `unitX` x `unitY` device pixels (magnitudes).
// The cell height (positive height) or character height (negative) and the average width are
// met as closely as the family allows; 0 sizes take the old system font's 16-unit cell.
QFont qtFontFor(const Font& font, double unitX, double unitY);

}  // namespace kenmo
