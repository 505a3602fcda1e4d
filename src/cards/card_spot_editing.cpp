// The editing gestures of the single-edit card: drawing spots and lines, moving and resizing
// them, deleting them, the snap grid, and the Edit Spot and Text Properties dialogs.
#include <cmath>
#include <cstdlib>

#include "cards/card_browser.h"
#include "cards/card_spots.h"
#include "render/plot_fit.h"
#include "cards/foreground_frames.h"
#include "store/records.h"

namespace kenmo {
namespace {

// Width in pixels of the border inside a hit rectangle that resizes a spot. Further in, a drag
// moves it.
constexpr int kEditInset = 4;
constexpr std::size_t kSpotUndoSteps = 50;
// Largest distance in pixels from a line that still counts as hitting it. The distance is
// truncated first, so 4.9 still hits.
constexpr int kLineSlack = 4;
constexpr std::int16_t kLineStyle = static_cast<std::int16_t>(SpotStyle::Line);

// Puts the corners in order, since a drag can run in any direction, so that the result can be
// compared with a hit rectangle.
Rect ordered(Point a, Point b) {
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

}  // namespace

// Must run before a gesture changes the spots. The texts are copied out of the heap because the
// change may free the strings the spots refer to. The modified flag is kept too, so undoing the
// first change also makes the foreground count as unmodified again. Beyond 50 snapshots the oldest
// goes.
void CardBrowser::rememberSpots() {
  SpotsSnapshot snapshot{scratchFrame_.spots, {}, foregroundModified_};
  for (const HotSpot& spot : scratchFrame_.spots)
    snapshot.texts.emplace_back(heapString(ds_, spot.text), heapString(ds_, spot.actionText));
  spotUndo_.push_back(std::move(snapshot));
  if (spotUndo_.size() > kSpotUndoSteps) spotUndo_.erase(spotUndo_.begin());
}

// Takes back the snapshot of a gesture that changed nothing. Without this, the next undo would
// appear to do nothing.
void CardBrowser::forgetLastSpots() {
  if (!spotUndo_.empty()) spotUndo_.pop_back();
}

bool CardBrowser::undoSpotGesture() {
  if (!singleEdit_ || spotUndo_.empty()) return false;
  SpotsSnapshot snapshot = std::move(spotUndo_.back());
  spotUndo_.pop_back();
  // The present spots give up their strings first. Each restored spot then gets newly stored ones,
  // because the references saved in the snapshot may have been freed since.
  freeSpotList(ds_, scratchFrame_);
  for (std::size_t i = 0; i < snapshot.spots.size(); ++i) {
    HotSpot spot = snapshot.spots[i];
    spot.text = storeString(ds_, snapshot.texts[i].first);
    spot.actionText = storeString(ds_, snapshot.texts[i].second);
    scratchFrame_.spots.push_back(spot);
  }
  foregroundModified_ = snapshot.modified;
  selectedSpot_ = -1;
  refreshCard(*singleEdit_, CardRefreshScope::Area, CardCacheDrop::Keep);
  return true;
}

// Returns 1 for a line whose x and y run in opposite directions, 2 for other lines and 0 when the
// selection is empty or not a line. From (0, 10) to (10, 0) gives 1, and a horizontal or vertical
// line gives 2.
int CardBrowser::selectedLineDirection() const {
  if (selectedSpot_ < 0 || selectedSpot_ >= static_cast<int>(scratchFrame_.spots.size())) return 0;
  const HotSpot& s = scratchFrame_.spots[static_cast<std::size_t>(selectedSpot_)];
  if (s.appearance != kLineStyle) return 0;
  return ((s.x1 < s.x2 && s.y1 > s.y2) || (s.x1 > s.x2 && s.y1 < s.y2)) ? 1 : 2;
}

// Finds the spot under the pointer and sets selectedSpot_, moveFlag_ and resizeFlag_, which the
// mouse handlers rely on. The index of a hit rectangle is used as the index of a spot, so both
// lists must be in the same order. Where spots overlap, the first match wins.
int CardBrowser::hoverEditSpot(Card& card, Point p) {
  selectedSpot_ = -1;
  moveFlag_ = resizeFlag_ = false;
  if (p.y < kCardStripHeight) return -1;
  CardCursor cursor = helpPointer_ ? CardCursor::Help : CardCursor::Arrow;
  for (int i = 0; i < card.hitRectCount(); ++i) {
    const HitRect& r = card.hitRects[static_cast<std::size_t>(i)];
    if (!hitRectContains(r, p)) continue;
    // Set before the line test, because selectedLineDirection reads it.
    selectedSpot_ = i;
    bool insideX = r.left + kEditInset <= p.x && p.x <= r.right - kEditInset;
    bool insideY = r.top + kEditInset <= p.y && p.y <= r.bottom - kEditInset;
    if (int g = selectedLineDirection(); g > 0) {
      // On a plot the vertical direction is reversed on screen, so 1 and 2 change places.
      if (backgroundClass(typeOf(card)) == kClassPlot) g = 3 - g;
      double w = r.right - r.left;
      double h = r.bottom - r.top;
      double d = 0;
      // Signed distance from the pointer to the diagonal the line follows. In a rectangle 30 wide
      // and 40 high at the origin, direction 2, the corner (30, 0) gives (30 * 0 - 40 * 30) / 50 =
      // -24, a miss. With no width or no height the distance stays 0 and the whole rectangle hits.
      if (w != 0 && h != 0)
        d = std::trunc((g == 1 ? w * (p.y - r.bottom) + h * (p.x - r.left)
                               : w * (p.y - r.top) - h * (p.x - r.left)) /
                       std::sqrt(w * w + h * h));
      // The pointer is in the line's rectangle but off the line, so the search goes on to spots
      // listed later.
      if (std::fabs(d) > kLineSlack) {
        selectedSpot_ = -1;
        continue;
      }
      // One inner direction is enough to move a line: the rectangle of a nearly flat one is too
      // thin to have an inside in both. Only the corners resize.
      if (editMode_ == -1) cursor = CardCursor::Delete;
      else if (insideX || insideY) { moveFlag_ = true; cursor = CardCursor::Hand; }
      else { resizeFlag_ = true; cursor = CardCursor::Cross; }
      break;
    }
    if (editMode_ == -1) cursor = CardCursor::Delete;
    else if (insideX && insideY) { moveFlag_ = true; cursor = CardCursor::Hand; }
    else { resizeFlag_ = true; cursor = CardCursor::Cross; }
    break;
  }
  if (card.window) card.window->setCursor(cursor);
  return selectedSpot_;
}

// Rounds a device point to the grid by way of drawing coordinates, so the grid stays fixed to the
// drawing when the view scrolls or zooms.
Point CardBrowser::snapPoint(const Card& card, Point p) const {
  CardMapping m;
  mappingOf(card, m);
  int step = snapSize_;
  // Vector drawings have their own units, so the step is scaled by about 1/500 of the content
  // width: at width 5000, a snap size of 5 becomes 50.
  if (isVectorBackground(typeOf(card)))
    step = snapSize_ * floatToShort((card.entry().content.right - card.entry().content.left) * 0.002);
  // Prevents a division by zero below.
  if (step == 0) step = 1;
  std::int16_t u = floatToShort((p.x - m.offsetX) / m.scaleX);
  std::int16_t v = floatToShort((p.y - m.offsetY) / m.scaleY);
  u = static_cast<std::int16_t>(step * floatToShort(static_cast<double>(u) / step));
  v = static_cast<std::int16_t>(step * floatToShort(static_cast<double>(v) / step));
  return {m.offsetX + floatToShort(m.scaleX * u), m.offsetY + floatToShort(m.scaleY * v)};
}

void CardBrowser::showEditRubber(Card& card) {
  if (!card.window) return;
  if (editMode_ == 5) {
    card.window->showRubberLine(Rect{dragAnchor_.x, dragAnchor_.y, dragPoint_.x, dragPoint_.y});
  } else if (moveFlag_ && selectedSpot_ >= 0) {
    const HitRect& r = card.hitRects[static_cast<std::size_t>(selectedSpot_)];
    card.window->showRubberBand(Rect{dragPoint_.x, dragPoint_.y,
                                     dragPoint_.x + r.right - r.left, dragPoint_.y + r.bottom - r.top});
  } else {
    card.window->showRubberBand(Rect{dragAnchor_.x, dragAnchor_.y, dragPoint_.x, dragPoint_.y});
  }
}

// Starts a gesture. For a new spot dragAnchor_ and dragPoint_ both begin at the press. For a
// resize the anchor is the fixed corner. For a move dragPoint_ is the spot's top left corner and
// the anchor is the last mouse position.
void CardBrowser::editMouseDown(Card& card, Point p, bool shift) {
  auto snapped = [&](Point q) { return snapSize_ > 1 ? snapPoint(card, q) : q; };
  if (editMode_ > 0) {
    selectedSpot_ = -1;
    moveFlag_ = false;
    dragging_ = true;
    card.window->setCursor(CardCursor::Cross);
    dragPoint_ = snapped({p.x, std::max(p.y, kCardStripHeight)});
    dragAnchor_ = dragPoint_;
    return;
  }
  // Run again at the press so that the selection and flags belong to this very point.
  if (hoverEditSpot(card, p) < 0) return;
  if (shift && editMode_ == 0) {
    HotSpot& spot = scratchFrame_.spots[static_cast<std::size_t>(selectedSpot_)];
    auto bits = desk_.singleEditDialogs().spotTextProperties(spot.textStyle1, spot.textStyle2,
                                                            textDefaults());
    if (bits) {
      // The snapshot is taken only after the dialog is confirmed, but before the styles are
      // written.
      rememberSpots();
      spot.textStyle1 = bits->first;
      spot.textStyle2 = bits->second;
      foregroundModified_ = true;
      refreshCard(card, CardRefreshScope::Area, CardCacheDrop::Keep);
    }
    return;
  }
  const HitRect r = card.hitRects[static_cast<std::size_t>(selectedSpot_)];
  if (resizeFlag_) {
    dragging_ = true;
    card.window->setCursor(CardCursor::Cross);
    dragPoint_ = snapped(p);
    // The corner farther from the press stays fixed. Between 10 and 50, a press at 12 fixes 50 and
    // a press at 48 fixes 10.
    dragAnchor_.x = (r.left + r.right) / 2 > dragPoint_.x ? r.right : r.left;
    dragAnchor_.y = (r.top + r.bottom) / 2 > dragPoint_.y ? r.bottom : r.top;
    showEditRubber(card);
  } else if (moveFlag_) {
    dragging_ = true;
    card.window->setCursor(CardCursor::Hand);
    dragPoint_ = snapped({r.left, r.top});
    // editMouseUp compares with this position to tell a click from a move.
    moveStart_ = dragPoint_;
    dragAnchor_ = snapped(p);
    showEditRubber(card);
  } else if (editMode_ == -1) {
    // Reached because hoverEditSpot sets neither flag in delete mode. The snapshot must come
    // before the deletion, which frees the spot's strings.
    rememberSpots();
    deleteSelectedSpot();
    foregroundModified_ = true;
    // The delete tool works once. It is reset before updateToolButtons, which reads it.
    editMode_ = 0;
    updateToolButtons(card);
    refreshCard(card, CardRefreshScope::Area, CardCacheDrop::Keep);
    selectedSpot_ = -1;
  }
}

void CardBrowser::editMouseMove(Card& card, Point p) {
  Size client = card.window->clientSize();
  p.x = std::clamp(p.x, 0, std::max(0, client.cx - 1));
  // The inner maximum keeps the upper bound from falling below the lower one in a very low window,
  // which std::clamp does not allow.
  p.y = std::clamp(p.y, kCardStripHeight + 2, std::max(kCardStripHeight + 2, client.cy - 1));
  if (snapSize_ > 1) p = snapPoint(card, p);
  if (moveFlag_) {
    // Adds only the step since the last event, which is why the anchor then follows the mouse.
    dragPoint_.x += p.x - dragAnchor_.x;
    dragPoint_.y += p.y - dragAnchor_.y;
    dragAnchor_ = p;
  } else {
    if (p == dragPoint_) return;
    dragPoint_ = p;
  }
  showEditRubber(card);
}

// Frees the strings before the spot that refers to them is erased. selectedSpot_ is left as it
// was, so callers reset it.
void CardBrowser::deleteSelectedSpot() {
  if (selectedSpot_ < 0 || selectedSpot_ >= static_cast<int>(scratchFrame_.spots.size())) return;
  auto it = scratchFrame_.spots.begin() + selectedSpot_;
  freeString(ds_, it->text);
  freeString(ds_, it->actionText);
  scratchFrame_.spots.erase(it);
}

// Turns the dragged device points into drawing coordinates and writes them to a new or the
// selected spot. Returns false when there is no spot to write to.
bool CardBrowser::storeDraggedSpot(Card& card) {
  CardMapping m;
  mappingOf(card, m);
  auto toDrawing = [&](Point d) {
    return std::pair<float, float>{static_cast<float>(floatToShort((d.x - m.offsetX) / m.scaleX)),
                                   static_cast<float>(floatToShort((d.y - m.offsetY) / m.scaleY))};
  };
  Point pointDevice = dragPoint_;
  Point anchorDevice = dragAnchor_;
  if (moveFlag_ && selectedSpot_ >= 0) {
    const HitRect& r = card.hitRects[static_cast<std::size_t>(selectedSpot_)];
    // During a move the anchor is the mouse position, not a corner, so the bottom right corner is
    // rebuilt from the spot's size.
    anchorDevice = {dragPoint_.x + r.right - r.left, dragPoint_.y + r.bottom - r.top};
  }
  auto [px, py] = toDrawing(pointDevice);
  auto [ax, ay] = toDrawing(anchorDevice);
  if (editMode_ > 0) {
    HotSpot spot;
    spot.appearance = static_cast<std::int16_t>(editMode_);
    spot.spotData = 1;
    spot.x1 = px;
    spot.y1 = py;
    spot.x2 = ax;
    spot.y2 = ay;
    scratchFrame_.spots.push_back(spot);
    // Selects the new spot so that editMouseUp can open its dialog or remove it.
    selectedSpot_ = static_cast<int>(scratchFrame_.spots.size()) - 1;
    return true;
  }
  if (selectedSpot_ < 0 || selectedSpot_ >= static_cast<int>(scratchFrame_.spots.size())) return false;
  HotSpot& s = scratchFrame_.spots[static_cast<std::size_t>(selectedSpot_)];
  // If both ends shifted alike, in steps of ten, they keep their places. For x1 = 10 and x2 = 60
  // moved to 40..90, both sides give 3. For x1 = 60 and x2 = 10 they give -2 and 8, so x1 takes 90
  // and x2 takes 40.
  if (s.appearance == kLineStyle && moveFlag_) {
    // A moved line keeps which end is which.
    bool keepX = static_cast<int>(std::trunc(s.x1 - px)) / -10 == static_cast<int>(std::trunc(s.x2 - ax)) / -10;
    bool keepY = static_cast<int>(std::trunc(s.y1 - py)) / -10 == static_cast<int>(std::trunc(s.y2 - ay)) / -10;
    s.x1 = keepX ? px : ax;
    s.x2 = keepX ? ax : px;
    s.y1 = keepY ? py : ay;
    s.y2 = keepY ? ay : py;
  } else {
    s.x1 = ax;
    s.y1 = ay;
    s.x2 = px;
    s.y2 = py;
  }
  return true;
}

void CardBrowser::editMouseUp(Card& card) {
  dragging_ = false;
  card.window->captureMouse(false);
  bool spotTool = editMode_ > 0 && editMode_ != 5;
  // A spot needs width and height, while a line needs only two different ends, so that it may be
  // horizontal or vertical.
  if ((spotTool && (dragPoint_.x == dragAnchor_.x || dragPoint_.y == dragAnchor_.y)) ||
      (editMode_ == 5 && dragPoint_ == dragAnchor_)) {
    card.window->showRubberBand(std::nullopt);
    card.window->showRubberLine(std::nullopt);
    return;  // nothing drawn: the tool stays
  }
  card.window->showRubberBand(std::nullopt);
  card.window->showRubberLine(std::nullopt);
  // Taken before it is known whether anything will change, and dropped below if nothing did.
  rememberSpots();
  bool modified = false;
  // A move of less than two pixels both ways counts as a click and opens the dialog. Lines are
  // left out of this.
  bool clickOnly = moveFlag_ && std::abs(dragPoint_.x - moveStart_.x) < 2 &&
                   std::abs(dragPoint_.y - moveStart_.y) < 2;
  if (clickOnly) {
    if (selectedLineDirection() == 0) modified = editSpot(selectedSpot_);
  } else {
    bool unchanged = false;
    if (resizeFlag_ && selectedSpot_ >= 0) {
      const HitRect& r = card.hitRects[static_cast<std::size_t>(selectedSpot_)];
      // A resize that ends on the old rectangle is no change, so rounding in the conversion cannot
      // shift the spot.
      unchanged = ordered(dragPoint_, dragAnchor_) == Rect{r.left, r.top, r.right, r.bottom};
    }
    if (!unchanged && storeDraggedSpot(card)) {
      if (spotTool) {
        modified = editSpot(selectedSpot_);
        // Cancelling the dialog of a newly drawn spot takes the spot away again.
        if (!modified) deleteSelectedSpot();
      } else {
        modified = true;
      }
    }
  }
  if (!modified) forgetLastSpots();
  if (modified) {
    foregroundModified_ = true;
    if (typeOf(card) == static_cast<BackgroundCode>(BackgroundType::WindowsWrite)) {
      // The refresh below keeps caches, so for this type the rendering has to be dropped here.
      card.entry().bitmap.reset();
      card.entry().palette.reset();
    }
  }
  moveFlag_ = resizeFlag_ = false;
  refreshCard(card, CardRefreshScope::Area, CardCacheDrop::Keep);
  disarmZoom(card);
  // A tool serves one gesture. The reset comes before updateToolButtons so that the buttons show
  // it.
  editMode_ = 0;
  selectedSpot_ = -1;
  dragAnchor_ = dragPoint_ = Point{};
  card.window->setCursor(CardCursor::Arrow);
  updateToolButtons(card);
}

// Returns true only if the dialog was confirmed. A cancelled one leaves the spot and its strings
// untouched.
bool CardBrowser::editSpot(int index) {
  if (index < 0 || index >= static_cast<int>(scratchFrame_.spots.size())) return false;
  HotSpot& spot = scratchFrame_.spots[static_cast<std::size_t>(index)];
  SpotForm form{spot.appearance, spot.action, std::string(heapString(ds_, spot.text)),
                spot.action != 0 ? std::string(heapString(ds_, spot.actionText)) : std::string(),
                spot.textStyle1, spot.textStyle2};
  std::optional<SpotForm> edited =
      desk_.singleEditDialogs().editSpot(desk_.queryContext(), form, textDefaults());
  if (!edited) return false;
  // Looked up again after the dialog instead of using the reference from before it.
  HotSpot& s = scratchFrame_.spots[static_cast<std::size_t>(index)];
  freeString(ds_, s.text);
  freeString(ds_, s.actionText);
  s.text = storeString(ds_, edited->text);
  s.actionText = storeString(ds_, edited->actionText);
  s.appearance = edited->appearance;
  s.action = edited->action;
  s.textStyle1 = edited->textStyle1;
  s.textStyle2 = edited->textStyle2;
  defaultSpotStyle_ = edited->appearance;
  return true;
}

void CardBrowser::drawEditOverlay(Card& card, Canvas& canvas, const Rect& area) {
  if (card.isBrowse()) return;
  CardMapping m;
  if (!mappingOf(card, m)) return;
  bool vector = isVectorBackground(typeOf(card));
  const CardStackEntry& e = card.entry();
  int f = 1;
  if (vector) {
    // The same scale as in snapPoint, so that the dots lie where points snap.
    f = floatToShort((e.content.right - e.content.left) * 0.002);
    if (f == 0) f = 1;
  }
  auto at = [&](int x, int y) { return m.toDevice(x, y); };
  canvas.save();
  canvas.selectPen(Pen{PenStyle::Solid, 1, Color{80, 80, 80}});
  // Draws a cross at the drawing's origin, each arm broken on both sides of a short middle piece.
  for (auto [from, to] : {std::pair{-15, -4}, std::pair{-2, 2}, std::pair{4, 15}}) {
    canvas.moveTo(at(from * f, 0));
    canvas.lineTo(at(to * f, 0));
    canvas.moveTo(at(0, from * f));
    canvas.lineTo(at(0, to * f));
  }
  if (snapSize_ > 1) {
    int step = snapSize_ * f;
    int x0, x1, y0, y1;
    if (vector) {
      // The view's top may be greater than its bottom here, so the range is put in order.
      y0 = std::min(e.view.top, e.view.bottom) / step;
      y1 = std::max(e.view.top, e.view.bottom) / step;
      x0 = e.view.left / step;
      x1 = e.view.right / step;
    } else {
      y0 = e.view.top / step;
      x0 = e.view.left / step;
      y1 = (area.bottom - area.top) / step + y0;
      x1 = (area.right - area.left) / step + x0;
    }
    // A grid with more points than the card has pixels (a view zoomed far in) is left out.
    long points = static_cast<long>(x1 - x0 + 3) * (y1 - y0 + 3);
    if (points <= static_cast<long>(area.right - area.left) * (area.bottom - area.top)) {
      // One extra row and column on each side make up for the truncating divisions. From 0 to 10
      // this gives 13 columns, as counted in points.
      for (int x = x0 - 1; x <= x1 + 1; ++x)
        for (int y = y0 - 1; y <= y1 + 1; ++y) canvas.setPixel(at(x * step, y * step), kBlack);
    }
  }
  canvas.restore();
}

}  // namespace kenmo
