// The card record: one per card window, with its stack of up to ten entries and the caches each
// entry keeps so that a repaint does not read or render the background file again.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_toolbar.h"

#include "platform/canvas_types.h"
#include "platform/device_bitmap.h"
#include "platform/dib.h"
#include "platform/recording.h"
#include "render/extents.h"
#include "render/write_document.h"

namespace kenmo {

class CardWindow;

enum class CardKind : std::int16_t { Browse = 1, SingleEdit = 2 };

inline constexpr int kCardStackSize = 10;
inline constexpr int kMaxHitRects = 60;
inline constexpr int kCardStripHeight = 23;

struct CardStackEntry {
  std::int32_t object = 0;  // Obj index, 0 = none
  Extents content{0, 0, 1, 1};
  Extents view{0, 0, 1, 1};
  // The background picture (rasters) or a rendering of the card area (plots, documents).
  std::shared_ptr<const DeviceBitmap> bitmap;
  std::optional<LogicalPalette> palette;
  std::optional<Recording> recording;
  std::unique_ptr<WriteDocument> document;
  std::int16_t savedSlot = 0;  // search-list slot holding the list before a query link left
};

// Device rectangle of a hot spot; the list ends at the first rectangle whose left and right are
// both -1.
struct HitRect {
  std::int16_t left = -1;
  std::int16_t top = 0;
  std::int16_t right = -1;
  std::int16_t bottom = 0;
  bool isEndMarker() const { return left == -1 && right == -1; }
};

struct CardScrollBar {
  bool shown = false;
  int position = 0;  // 0..100
};

struct Card {
  CardKind kind = CardKind::Browse;
  std::int16_t depth = 0;
  std::array<CardStackEntry, kCardStackSize> stack;
  std::array<HitRect, kMaxHitRects + 1> hitRects{};
  int focusedSpot = -1;  // hit rectangle that has the keyboard focus, -1 none
  std::vector<CardToolbarButton> buttons;
  std::string title;
  CardScrollBar vertical;
  CardScrollBar horizontal;
  CardWindow* window = nullptr;  // set once the window exists

  CardStackEntry& entry() { return stack[depth]; }
  const CardStackEntry& entry() const { return stack[depth]; }
  bool isBrowse() const { return kind == CardKind::Browse; }
  void clearHitRects() { hitRects[0] = HitRect{}; }
  // The hit rectangles before the end marker.
  int hitRectCount() const {
    int n = 0;
    while (n < kMaxHitRects && !hitRects[static_cast<std::size_t>(n)].isEndMarker()) ++n;
    return n;
  }
  // The button of `command`, or nullptr when this card has none.
  CardToolbarButton* button(int command) {
    for (CardToolbarButton& b : buttons)
      if (b.command == command) return &b;
    return nullptr;
  }
};

}  // namespace kenmo
