// The HP-GL and HP-GL/2 instructions the plot renderer knows, as one table from mnemonic to
// action. A pair the table does not hold is a parse error (message 18).
#pragma once

#include <cstdint>

namespace kenmo {

enum class HpglAction : std::uint8_t {
  Error,
  Skip,  // recognised; numeric parameters are passed over by the scanner
  IgnoreParameters,
  IgnoreQuoted,  // parameters that may hold quoted text with letters (BP, CO)
  IgnoreLabel,
  EscToComma,
  EscToColon,
  // Pen moves and lines
  PlotAbsolute,
  PlotRelative,
  PenDown,
  PenUp,
  EncodedPolyline,
  BezierAbsolute,
  BezierRelative,
  // Circles, arcs, rectangles, wedges, polygons
  Circle,
  ArcAbsolute,
  ArcRelative,
  ArcThreePoint,
  ArcThreePointRelative,
  EdgeRectangleAbsolute,
  EdgeRectangleRelative,
  FillRectangleAbsolute,
  FillRectangleRelative,
  EdgeWedge,
  FillWedge,
  PolygonMode,
  EdgePolygon,
  FillPolygon,
  FillType,
  // Labels
  Label,
  BufferLabel,
  PrintBuffer,
  DefineTerminator,
  CharacterSize,
  Direction,
  RelativeDirection,
  LabelOrigin,
  ExtraSpace,
  Slant,
  DefineStandardFont,
  DefineAlternateFont,
  SelectStandardFont,
  SelectAlternateFont,
  SymbolMode,
  // Pens
  SelectPen,
  LineType,
  PenWidth,
  WidthUnit,
  PenColor,
  ColorRange,
  // Set-up
  Initialize,
  Defaults,
  InputP1P2,
  Scale,
  InputWindow,
  PageSize,
  Rotate,
};

// The action of the instruction (first, second); first is ESC (27) for the device controls
// ESC '.' + second. Any pair outside the table is HpglAction::Error.
HpglAction hpglActionOf(int first, int second);

}  // namespace kenmo
