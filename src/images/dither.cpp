/*
 * Lowers a DIB's colour depth by error diffusion: a colour table is cut from the image's own
 * histogram, then each pixel takes a table index and passes its error to neighbours not yet
 * visited. DitherDib decides whether a reduction is due and reports failures, reduceDib turns lack
 * of memory into an empty result, and reduce does the pixel work. The result is built apart from
 * the source, so the caller's DIB is replaced only on success.
 */
#include "images/dither.h"

#include <algorithm>
#include <array>
#include <new>
#include <span>
#include <vector>

#include "images/dib_palette.h"
#include "images/image_error.h"
#include "images/median_cut.h"

namespace kenmo {
namespace {

// One neighbour's share of the error, with dy counted downwards as seen. A tap must point right in
// the same row or into a later row, because pixels are visited left to right from the top.
struct Tap {
  int dx;
  int dy;
  int weight;
};

struct Kernel {
  DitherMethod method;
  int divisor;
  std::span<const Tap> taps;
};

constexpr Tap kFloydSteinberg[] = {{1, 0, 7}, {-1, 1, 3}, {0, 1, 5}, {1, 1, 1}};
constexpr Tap kJarvisJudiceNinke[] = {{1, 0, 7},  {2, 0, 5}, {-2, 1, 3}, {-1, 1, 5},
                                      {0, 1, 7},  {1, 1, 5}, {2, 1, 3},  {-2, 2, 1},
                                      {-1, 2, 3}, {0, 2, 5}, {1, 2, 3},  {2, 2, 1}};
constexpr Tap kStucki[] = {{1, 0, 8}, {2, 0, 4},  {-2, 1, 2}, {-1, 1, 4}, {0, 1, 8}, {1, 1, 4},
                           {2, 1, 2}, {-2, 2, 1}, {-1, 2, 2}, {0, 2, 4},  {1, 2, 2}, {2, 2, 1}};
// Six eighths of the error are passed on; the rest is dropped on purpose.
constexpr Tap kAtkinson[] = {{1, 0, 1}, {2, 0, 1}, {-1, 1, 1}, {0, 1, 1}, {1, 1, 1}, {0, 2, 1}};

constexpr Kernel kKernels[] = {
    {DitherMethod::FloydSteinberg, 16, kFloydSteinberg},
    {DitherMethod::JarvisJudiceNinke, 48, kJarvisJudiceNinke},
    {DitherMethod::Stucki, 42, kStucki},
    {DitherMethod::Atkinson, 8, kAtkinson},
};

constexpr int kKernelRows = 3;  // the deepest kernel reaches two rows down

const Kernel& kernelOf(DitherMethod method) {
  for (const Kernel& k : kKernels) {
    if (k.method == method) return k;
  }
  return kKernels[0];
}

// Nearest colour of the table, cached per 5-5-5 cell of the wanted colour.
class NearestColor {
 public:
  explicit NearestColor(const std::vector<RgbQuad>& colors)
      : colors_(colors), cache_(1 << 15, -1) {}
  // Channels must lie in 0..255, or the key leaves the 32768 cells. The first colour asked for
  // settles its whole cell: after (8, 0, 0), key 1024, a request for (15, 7, 7) gets the same
  // index without a search.
  int operator()(int r, int g, int b) {
    std::size_t key = static_cast<std::size_t>(((r >> 3) << 10) | ((g >> 3) << 5) | (b >> 3));
    if (cache_[key] < 0) cache_[key] = static_cast<std::int16_t>(search(r, g, b));
    return cache_[key];
  }

 private:
  int search(int r, int g, int b) const {
    int best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < colors_.size(); ++i) {
      long dr = r - colors_[i].red, dg = g - colors_[i].green, db = b - colors_[i].blue;
      // Green differences weigh most and blue least. Only a strictly smaller distance wins, so
      // among equal entries the lowest index stays.
      long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
      if (bestDistance < 0 || d < bestDistance) {
        bestDistance = d;
        best = static_cast<int>(i);
      }
    }
    return best;
  }
  // Held by reference: the table must outlive this object and stay unchanged, or cached indices go
  // stale.
  const std::vector<RgbQuad>& colors_;
  std::vector<std::int16_t> cache_;
};

// Pixels narrower than a byte are OR-ed in, so rows must start zeroed and each pixel be written
// once. At 4 bits, x = 5 is the low half of byte 2; at 1 bit, x = 10 is bit 5 of byte 1.
void putIndex(Dib& out, std::size_t row, std::size_t x, int index) {
  std::uint8_t& b = out.bits[row * out.rowStride() + x * out.bitCount / 8];
  auto v = static_cast<std::uint8_t>(index);
  switch (out.bitCount) {
    case 8:
      b = v;
      break;
    case 4:
      b |= static_cast<std::uint8_t>(x % 2 == 0 ? v << 4 : v);
      break;
    default:
      b |= static_cast<std::uint8_t>(v << (7 - x % 8));
      break;
  }
}

std::optional<Dib> reduce(const Dib& dib, int bits, DitherMethod method) {
  if ((bits != 1 && bits != 4 && bits != 8) || !dib.isConsistent()) return std::nullopt;
  Dib out;
  out.width = dib.width;
  out.height = dib.height;
  out.bitCount = static_cast<std::uint16_t>(bits);
  out.xPelsPerMeter = dib.xPelsPerMeter;
  out.yPelsPerMeter = dib.yPelsPerMeter;
  out.colors = medianCut(histogramOf(dib), 1 << bits);
  out.bits.assign(out.imageSize(), 0);

  const Kernel& kernel = kernelOf(method);
  NearestColor nearest(out.colors);
  std::size_t w = static_cast<std::size_t>(dib.width);
  // Errors still to be added, three channels, for this row and the two below (a ring).
  std::vector<int> error(kKernelRows * w * 3, 0);
  // Row 3 reuses the slot of row 0, which works because a cell is zeroed once its pixel has read
  // it. A tap with dy 3 would wrap into the current row.
  auto errorAt = [&](std::size_t y, std::size_t x) -> int* {
    return &error[((y % kKernelRows) * w + x) * 3];
  };
  // Visual order: the top row first (the last DIB row).
  for (std::size_t y = 0; y < static_cast<std::size_t>(dib.height); ++y) {
    std::size_t row = static_cast<std::size_t>(dib.height) - 1 - y;
    for (std::size_t x = 0; x < w; ++x) {
      RgbQuad c = dib.colorAt(x, row);
      int* e = errorAt(y, x);
      // Sums are kept undivided until here, so small shares are not rounded away one by one. Under
      // Floyd-Steinberg a red error of 10 leaves 70 to the right, which adds 70 / 16 = 4.
      int want[3] = {std::clamp(c.red + e[0] / kernel.divisor, 0, 255),
                     std::clamp(c.green + e[1] / kernel.divisor, 0, 255),
                     std::clamp(c.blue + e[2] / kernel.divisor, 0, 255)};
      e[0] = e[1] = e[2] = 0;
      int index = nearest(want[0], want[1], want[2]);
      putIndex(out, row, x, index);
      const RgbQuad& got = out.colors[static_cast<std::size_t>(index)];
      // Measured from the clamped colour, so error beyond 0..255 is discarded instead of building
      // up.
      int diff[3] = {want[0] - got.red, want[1] - got.green, want[2] - got.blue};
      for (const Tap& t : kernel.taps) {
        std::ptrdiff_t tx = static_cast<std::ptrdiff_t>(x) + t.dx;
        // Shares that fall off either side are dropped; those below the last row land in the ring
        // and are never read.
        if (tx < 0 || tx >= static_cast<std::ptrdiff_t>(w)) continue;
        int* target = errorAt(y + static_cast<std::size_t>(t.dy), static_cast<std::size_t>(tx));
        for (int ch = 0; ch < 3; ++ch) target[ch] += diff[ch] * t.weight;
      }
    }
  }
  return out;
}

}  // namespace

DitherMethod ditherMethodOf(std::string_view setting) {
  if (setting == "JJN") return DitherMethod::JarvisJudiceNinke;
  if (setting == "Smooth") return DitherMethod::Stucki;
  if (setting == "Sharp") return DitherMethod::Atkinson;
  return DitherMethod::FloydSteinberg;
}

std::optional<Dib> reduceDib(const Dib& dib, int bits, DitherMethod method) {
  try {
    return reduce(dib, bits, method);
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}

int DitherDib(Host& host, Dib& dib, LogicalPalette& palette, int maxBits, int bitCount,
              std::string_view dither) {
  int b = bitCount != 0 ? bitCount : dib.bitCount;
  // 24 keeps every depth: a 32-bit image has no 24-bit reduction with a colour table.
  if (b <= maxBits || maxBits >= 24) return 0;
  DitherMethod method = ditherMethodOf(dither);
  bool zeziz = method == DitherMethod::Stucki || method == DitherMethod::Atkinson;
  if (maxBits == 8 && zeziz) {
    ReportImageError(host, kImageErrorGeneral, kLoadDitherNeedsFewerBits);
    return 0;
  }
  std::optional<Dib> reduced = reduceDib(dib, maxBits, method);
  if (!reduced) {
    ReportImageError(host, kImageErrorGeneral, kLoadDitherFailed);
    return 0;
  }
  // The DIB is replaced first because the palette is made from its new colour table.
  dib = std::move(*reduced);
  palette = PaletteFromDib(dib);
  return 1;
}

}  // namespace kenmo
