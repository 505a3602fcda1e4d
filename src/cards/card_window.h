// What the card browser asks of a card's window. The card record holds the state (title, button
// looks, scroll bars); the window shows it when told that it changed, and reports the events.
#pragma once

#include <optional>
#include <string>

#include "platform/canvas_types.h"
#include "platform/dib.h"

namespace kenmo {

enum class CardCursor { Arrow, Busy, Cross, Help, Hand, Delete };

// Where the window lies on the screen, for the parts of a snapshot that are visible.
struct CardScreenPlacement {
  Point windowOrigin;  // top-left of the frame
  int frameWidth = 0;
  int frameHeight = 0;
  int captionHeight = 0;
  int menuHeight = 0;  // 0 without a menu bar
  Size screen;
};

class CardWindow {
 public:

  virtual Size clientSize() const = 0;
  // The area is repainted later, erased first; nothing is painted now.
  virtual void invalidate(const Rect& area) = 0;
  // Moves the pixels of `area` by (dx, dy); what is uncovered is repainted later.
  virtual void scroll(int dx, int dy, const Rect& area) = 0;
  virtual void titleChanged() = 0;
  virtual void buttonsChanged() = 0;
  virtual void scrollBarsChanged() = 0;
  // The rubber rectangle of a zoom drag, drawn inverted over the card (none: erased).
  virtual void showRubberBand(const std::optional<Rect>& rect) = 0;
  // The rubber line of the line tool, from (left, top) to (right, bottom) (none: erased).
  virtual void showRubberLine(const std::optional<Rect>& line) = 0;

  // The action text of the spot under the pointer as a tip ("" hides it).
  virtual void showSpotTip(const std::string& text) = 0;

  virtual void focus() = 0;
  virtual bool hasFocus() const = 0;
  virtual bool isIconic() const = 0;
  virtual void restore() = 0;
  virtual bool isMaximized() const = 0;
  virtual void setEnabled(bool enabled) = 0;
  virtual void setCursor(CardCursor cursor) = 0;
  virtual void captureMouse(bool capture) = 0;
  virtual CardScreenPlacement placement() const = 0;
  // Paints the card now and puts the pixels of `area` (client coordinates) on the clipboard,
  // reduced to `palette` when there is one.
  virtual void copyAreaToClipboard(const Rect& area, const std::optional<LogicalPalette>& palette) = 0;
  // True when messages reported while the card paints are to be shown after the paint (the
  // window then calls CardBrowser::flushPaintMessages); otherwise they are shown at its end.
  virtual bool defersPaintMessages() const { return false; }
  // Closes and frees the window (later, when it is in the middle of an event); the browser has
  // already let go of the card.
  virtual void destroy() = 0;

 protected:
  ~CardWindow() = default;
};

}  // namespace kenmo
