// Plain value types of the drawing layer: points, colours, pens, brushes, fonts, text alignment,
// the window/viewport mapping. Values, not handles: nothing here is created or deleted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kenmo {

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  std::int32_t cx = 0;
  std::int32_t cy = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// Edges in logical units; like the old GDI, shapes cover left..right-1 and top..bottom-1.
struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Color {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{255, 255, 255};

enum class PenStyle : std::uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Null, InsideFrame };

// A width of 0 or 1 is a cosmetic pen: one device pixel whatever the mapping. Wider pens are in
// logical units and scale with the mapping.
struct Pen {
  PenStyle style = PenStyle::Solid;
  std::int32_t width = 1;
  Color color = kBlack;
  friend bool operator==(const Pen&, const Pen&) = default;
};

enum class BrushStyle : std::uint8_t { Solid, Null, Hatched };
enum class HatchStyle : std::uint8_t {
  Horizontal,
  Vertical,
  ForwardDiagonal,
  BackwardDiagonal,
  Cross,
  DiagonalCross
};

struct Brush {
  BrushStyle style = BrushStyle::Solid;
  Color color = kWhite;
  HatchStyle hatch = HatchStyle::Horizontal;  // only for Hatched
  friend bool operator==(const Brush&, const Brush&) = default;
};

inline constexpr Pen kNullPen{PenStyle::Null, 1, kBlack};
inline constexpr Brush kNullBrush{BrushStyle::Null, kWhite, HatchStyle::Horizontal};

// Pitch (low two bits) and family (high nibble) of Font::pitchAndFamily, as the old CreateFont.
inline constexpr std::uint8_t kDefaultPitch = 0x00;
inline constexpr std::uint8_t kFixedPitch = 0x01;
inline constexpr std::uint8_t kVariablePitch = 0x02;
inline constexpr std::uint8_t kFamilyDontCare = 0x00;
inline constexpr std::uint8_t kFamilyRoman = 0x10;
inline constexpr std::uint8_t kFamilySwiss = 0x20;
inline constexpr std::uint8_t kFamilyModern = 0x30;
inline constexpr std::uint8_t kFamilyScript = 0x40;
inline constexpr std::uint8_t kFamilyDecorative = 0x50;

// A logical font as the old CreateFont described it. Sizes are in logical units.
struct Font {
  std::int32_t height = 0;       // > 0 cell height, < 0 character height, 0 the default size
  std::int32_t width = 0;        // average character width, 0 = matched to the height
  std::int32_t escapement = 0;   // angle of the baseline, tenths of a degree anticlockwise
  std::int32_t orientation = 0;  // tenths of a degree; kept, not drawn
  std::int32_t weight = 400;     // 400 normal, 700 bold
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  std::uint8_t charSet = 0;
  std::uint8_t pitchAndFamily = 0;
  std::string faceName;  // empty: chosen by pitch and family
  friend bool operator==(const Font&, const Font&) = default;
};

// The old stock SYSTEM_FIXED_FONT: 8 units wide, 15 units a line.
inline Font systemFixedFont() {
  Font f;
  f.height = 15;
  f.width = 8;
  f.pitchAndFamily = kFixedPitch | kFamilyModern;
  return f;
}

enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Bottom, Baseline };

struct TextAlign {
  HorizontalAlign horizontal = HorizontalAlign::Left;
  VerticalAlign vertical = VerticalAlign::Top;
  bool updateCurrentPosition = false;  // text starts at, and moves, the current position
  friend bool operator==(const TextAlign&, const TextAlign&) = default;
};

// From the old TA_ flag word (TA_UPDATECP 1, TA_RIGHT 2, TA_CENTER 6, TA_BOTTOM 8, TA_BASELINE 24).
TextAlign textAlignFromFlags(std::uint16_t flags);
std::uint16_t textAlignFlags(const TextAlign& align);

enum class BackgroundMode : std::uint8_t { Transparent, Opaque };
enum class PolyFillMode : std::uint8_t { Alternate, Winding };

// Binary raster operations of pens and fills, numbered as the old R2_ codes.
enum class DrawMode : std::uint8_t {
  Black = 1,
  NotMergePen,
  MaskNotPen,
  NotCopyPen,
  MaskPenNot,
  Not,
  XorPen,
  NotMaskPen,
  MaskPen,
  NotXorPen,
  Nop,
  MergeNotPen,
  CopyPen,
  MergePenNot,
  MergePen,
  White
};

// Raster operations of bitmap draws, with the old ternary ROP codes; others draw as SrcCopy.
enum class RasterOp : std::uint32_t {
  SrcCopy = 0x00CC0020,
  SrcPaint = 0x00EE0086,
  SrcAnd = 0x008800C6,
  SrcInvert = 0x00660046,
  NotSrcCopy = 0x00330008,
};

// Text (1 unit = 1 pixel, y down), the fixed modes (taken at 96 pixels per inch, y up) and the two
// scalable modes. In Isotropic mode both axes take the smaller of the two scales, keeping signs.
enum class MapMode : std::uint8_t {
  Text,
  LoMetric,
  HiMetric,
  LoEnglish,
  HiEnglish,
  Twips,
  Isotropic,
  Anisotropic
};

// device = (logical - windowOrg) * scale + viewportOrg, scale per axis from the mode and extents.
struct Mapping {
  MapMode mode = MapMode::Text;
  Point windowOrg;
  Size windowExt{1, 1};
  Point viewportOrg;
  Size viewportExt{1, 1};

  double scaleX() const;
  double scaleY() const;
  double toDeviceX(double x) const { return (x - windowOrg.x) * scaleX() + viewportOrg.x; }
  double toDeviceY(double y) const { return (y - windowOrg.y) * scaleY() + viewportOrg.y; }
  friend bool operator==(const Mapping&, const Mapping&) = default;
};

// The old TEXTMETRIC fields renderers lay text out with, in logical units.
struct FontMetrics {
  std::int32_t height = 0;  // ascent + descent
  std::int32_t ascent = 0;
  std::int32_t descent = 0;
  std::int32_t internalLeading = 0;
  std::int32_t externalLeading = 0;
  std::int32_t averageCharWidth = 0;
  std::int32_t maxCharWidth = 0;
  friend bool operator==(const FontMetrics&, const FontMetrics&) = default;
};

// ExtTextOut's extras: an optional rectangle filled with the background colour and/or clipping
// the text, and per-character advances.
struct TextOutOptions {
  bool opaque = false;   // fill `rect` with the background colour first
  bool clipped = false;  // clip the text to `rect`
  Rect rect;
  std::vector<std::int32_t> dx;  // advance after each character; empty: the font's own widths
  friend bool operator==(const TextOutOptions&, const TextOutOptions&) = default;
};

}  // namespace kenmo
