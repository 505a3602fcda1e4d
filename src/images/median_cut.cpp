/*
 * Reduces an image's colours to a small palette by median cut. histogramOf counts pixels by 15-bit
 * colour key, five bits a channel. medianCut lists the keys in use, puts them in one box and keeps
 * splitting the fullest box along its longest side, then averages each box into one colour. Boxes
 * are ranges of the shared entries vector, so sorting one box's range leaves the others intact.
 */
#include "images/median_cut.h"

#include <algorithm>
#include <array>

namespace kenmo {
namespace {

constexpr int kBins = 1 << 15;

// Axis 0 is red in bits 10 to 14, axis 1 green, axis 2 blue.
int channel(int key, int axis) {
  return (key >> (10 - 5 * axis)) & 31;
}

// The range is half open. count and the longest side hold only after measure, which must run again
// whenever the range changes.
struct Box {
  std::size_t begin = 0;  // range of `entries`
  std::size_t end = 0;
  std::uint64_t count = 0;
  int longestAxis = 0;
  int longestSide = 0;
};

struct Entry {
  int key;
  std::uint32_t count;
};

void measure(Box& box, const std::vector<Entry>& entries) {
  std::array<int, 3> lo{31, 31, 31}, hi{0, 0, 0};
  box.count = 0;
  for (std::size_t i = box.begin; i < box.end; ++i) {
    box.count += entries[i].count;
    for (int a = 0; a < 3; ++a) {
      lo[a] = std::min(lo[a], channel(entries[i].key, a));
      hi[a] = std::max(hi[a], channel(entries[i].key, a));
    }
  }
  // Starting at -1 lets a box of one colour, whose sides are all 0, still set its axis. On a tie
  // the lower axis wins.
  box.longestSide = -1;
  for (int a = 0; a < 3; ++a) {
    if (hi[a] - lo[a] > box.longestSide) {
      box.longestSide = hi[a] - lo[a];
      box.longestAxis = a;
    }
  }
}

// Repeats the top bits at the bottom so the full range is reached: 31 becomes 248 | 7 = 255, and 0
// stays 0.
std::uint8_t expand5(std::uint64_t v) {
  return static_cast<std::uint8_t>((v << 3) | (v >> 2));
}

}  // namespace

ColorHistogram histogramOf(const Dib& dib) {
  ColorHistogram histogram(kBins, 0);
  for (std::size_t y = 0; y < static_cast<std::size_t>(dib.height); ++y) {
    for (std::size_t x = 0; x < static_cast<std::size_t>(dib.width); ++x) {
      RgbQuad c = dib.colorAt(x, y);
      ++histogram[static_cast<std::size_t>(((c.red >> 3) << 10) | ((c.green >> 3) << 5) |
                                           (c.blue >> 3))];
    }
  }
  return histogram;
}

std::vector<RgbQuad> medianCut(const ColorHistogram& histogram, int maxColors) {
  std::vector<Entry> entries;
  for (int key = 0; key < kBins && key < static_cast<int>(histogram.size()); ++key) {
    if (histogram[static_cast<std::size_t>(key)])
      entries.push_back({key, histogram[static_cast<std::size_t>(key)]});
  }
  // An image without pixels still gets a palette of one black entry.
  if (entries.empty()) return {RgbQuad{}};
  std::vector<Box> boxes{{0, entries.size()}};
  measure(boxes[0], entries);
  while (static_cast<int>(boxes.size()) < maxColors) {
    // The most populous box that still holds more than one colour.
    Box* pick = nullptr;
    for (Box& b : boxes) {
      if (b.end - b.begin > 1 && (!pick || b.count > pick->count)) pick = &b;
    }
    // Each box is down to one colour, so the palette ends up smaller than maxColors.
    if (!pick) break;
    int axis = pick->longestAxis;
    auto first = entries.begin() + static_cast<std::ptrdiff_t>(pick->begin);
    auto last = entries.begin() + static_cast<std::ptrdiff_t>(pick->end);
    std::sort(first, last, [axis](const Entry& a, const Entry& b) {
      return channel(a.key, axis) < channel(b.key, axis);
    });
    // Split where half the pixels lie on each side, keeping at least one colour in each half.
    std::uint64_t half = pick->count / 2, seen = 0;
    std::size_t split = pick->begin;
    while (split < pick->end - 1 && seen + entries[split].count <= half)
      seen += entries[split++].count;
    // With counts 10, 1, 1 half is 6 and the first entry alone exceeds it, so the split would
    // leave the lower box empty; it moves on by one.
    if (split == pick->begin) ++split;
    // Takes the old end before the next line overwrites it. push_back may move the boxes and leave
    // pick dangling, so it comes last.
    Box upper{split, pick->end};
    pick->end = split;
    measure(*pick, entries);
    measure(upper, entries);
    boxes.push_back(upper);
  }
  std::vector<RgbQuad> colors;
  for (const Box& b : boxes) {
    std::array<std::uint64_t, 3> sum{};
    for (std::size_t i = b.begin; i < b.end; ++i) {
      for (int a = 0; a < 3; ++a)
        sum[a] += std::uint64_t{expand5(channel(entries[i].key, a))} * entries[i].count;
    }
    // Rounds to nearest: a sum of 5 over 2 pixels gives (5 + 1) / 2 = 3. The count is not 0, as
    // each box keeps an entry and unused keys were dropped.
    auto mean = [&](int a) { return static_cast<std::uint8_t>((sum[a] + b.count / 2) / b.count); };
    colors.push_back({mean(2), mean(1), mean(0), 0});
  }
  return colors;
}

}  // namespace kenmo
