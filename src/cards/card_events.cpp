// What a card does with its window's events: toolbar commands, focus, size, mouse and keys.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "cards/card_browser.h"
#include "shell/dataset_paths.h"
#include "shell/message_table.h"
#include "platform/path_resolver.h"
#include "shell/update_menu.h"

namespace kenmo {
namespace {

constexpr int kMessageNoApplication = 17;
constexpr int kMessageCannotExecute = 20;
constexpr int kMessageZoomTooFar = 85;
constexpr int kMessageZoomEmpty = 90;

// The error_code overload makes a path that cannot be examined count as no file instead of
// throwing.
bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

}  // namespace

void CardBrowser::command(Card& card, int id) {
  // While the help pointer is armed, the next command is spent as a help topic instead of being
  // carried out, so this test has to come before the switch.
  if (helpPointer_) {
    helpPointer_ = false;
    if (card.window) card.window->setCursor(CardCursor::Arrow);
    desk_.showHelp(id);
    return;
  }
  switch (id) {
    case kCardPrevious:
    case kCardNext:
      if (stepSearchList(id == kCardPrevious ? -1 : 1, true)) loadCardEntry(card, true);
      break;
    case kCardBacktrack:
      backtrack(card);
      break;
    case kCardDetails:
      // The windows are disabled around showDetails and this card alone is enabled again, so the
      // user cannot change other cards until it returns. The order is reversed afterwards.
      desk_.enableMainWindows(false);
      enableAllCards(false);
      if (card.window) card.window->setEnabled(true);
      desk_.showDetails(card);
      enableAllCards(true);
      desk_.enableMainWindows(true);
      break;
    case kCardClose:
      if (card.isBrowse()) destroyCard(card);
      else closeSingleEditCard();
      break;
    case kCardSpotTool:
    case kCardDeleteTool:
    case kCardLineTool:
      if (card.isBrowse()) break;
      // The value steers the mouse handlers: the line tool's 5 keeps the cross cursor in
      // mouseMove, while the delete tool's -1 fails the test for a positive mode and reaches
      // hoverEditSpot.
      editMode_ = id == kCardSpotTool ? defaultSpotStyle_ : id == kCardDeleteTool ? -1 : 5;
      updateToolButtons(card);
      if (card.window && id != kCardDeleteTool) card.window->setCursor(CardCursor::Cross);
      break;
    case kCardZoomIn:
      // Arming changes nothing in the view yet. It makes the next mouseDown start a zoom
      // rectangle, on an edit card too, where a press would otherwise go to editMouseDown.
      zoomArmed_ = true;
      setButton(card, kCardZoomIn, std::nullopt, false, true);
      if (card.window) {
        card.window->focus();
        card.window->setCursor(CardCursor::Cross);
      }
      break;
    case kCardZoomOut:
      zoomOut(card);
      break;
    case kCardSnapshot:
      ds_.host().setWaitCursor(true);
      snapshot(card);
      ds_.host().setWaitCursor(false);
      break;
    case kCardLaunch:
      // A program background can be launched whatever the toolbar setting; other types need
      // toolbar_.launch.
      if (typeOf(card) == static_cast<BackgroundCode>(BackgroundType::Program) || toolbar_.launch)
        launch(card);
      break;
    case kCardSearch:
      desk_.searchList().showAndFocus();
      break;
    case kCardMenu:
      goToMenuObject(card);
      break;
    default:
      if (card.isBrowse()) break;
      if (id >= kCmdSnapFirst && id <= kCmdSnapLast) {
        setSnapSize(card, id - 330);
        break;
      }
      desk_.enableMainWindows(false);
      enableAllCards(false);
      if (card.window) card.window->setEnabled(true);
      updateModeCommand(card, id);
      enableAllCards(true);
      desk_.enableMainWindows(true);
      break;
  }
}

void CardBrowser::zoomOut(Card& card) {
  disarmZoom(card);
  if (card.window) card.window->focus();
  // The whole content becomes the view again. The kept bitmap was drawn at the zoomed scale, so
  // the refresh has to drop it.
  card.entry().view = card.entry().content;
  setButton(card, kCardZoomOut, std::nullopt, false);
  refreshCard(card, CardRefreshScope::Area, CardCacheDrop::Bitmap);
}

// open_ is ordered with the most recently focused browse card first. Returning early for the front
// card keeps a repeated focus event from selecting its object again.
void CardBrowser::focused(Card& card) {
  if (!card.isBrowse() || frontCard() == &card) return;
  std::erase(open_, &card);
  open_.insert(open_.begin(), &card);
  selectCardObject(card, 501);
  stepSearchList(0, false);
}

// A half-finished drag, an armed zoom or a chosen edit tool must not survive the loss of focus, or
// the next click on the card would continue it.
void CardBrowser::deactivated(Card& card) {
  disarmZoom(card);
  dragging_ = false;
  if (!card.isBrowse() && editMode_ != 0) {
    editMode_ = 0;
    updateToolButtons(card);
  }
}

void CardBrowser::resized(Card& card, bool minimized) {
  if (minimized || card.entry().object == 0 || !card.window) return;
  BackgroundCode code = typeOf(card);
  // A plot is fitted to the client area, so a new size means a new scale and the kept bitmap is
  // stale.
  if (isVectorBackground(code)) {
    refreshCard(card, CardRefreshScope::Area, CardCacheDrop::Bitmap);
    return;
  }
  CardStackEntry& e = card.entry();
  // A raster bitmap holds the picture itself and stays valid at any window size. The other kinds
  // keep a bitmap as large as the card area, which no longer matches.
  if (backgroundClass(code) != kClassRaster) {
    e.bitmap.reset();
    e.palette.reset();
  }
  Size client = card.window->clientSize();
  bool always = !card.isBrowse();
  bool reset = false;
  // A bar that disappears leaves no way to scroll back, so the view start returns to the content
  // start. With content 640 wide, a client width of 644 shows the bar (640 > 639) and 645 does
  // not.
  auto fit = [&](CardScrollBar& bar, bool overflows, std::int16_t& viewStart,
                 std::int16_t contentStart) {
    bar.shown = overflows || always;
    if (!bar.shown && viewStart != contentStart) {
      viewStart = contentStart;
      reset = true;
    }
  };
  fit(card.vertical, e.content.bottom - e.content.top > client.cy - kCardStripHeight - 5,
      e.view.top, e.content.top);
  fit(card.horizontal, e.content.right - e.content.left > client.cx - 5, e.view.left,
      e.content.left);
  card.window->scrollBarsChanged();
  if (reset) refreshCard(card, CardRefreshScope::Area, CardCacheDrop::Keep);
}

void CardBrowser::mouseDown(Card& card, Point p, bool shift) {
  if (p.y < kCardStripHeight || !card.window) return;
  if (!card.isBrowse() && !zoomArmed_) {
    editMouseDown(card, p, shift);
    return;
  }
  if (!zoomArmed_) {
    // A click without a move before it (a touch, a script) still finds its spot.
    if (hoverSpot(card, p) >= 0 && card.isBrowse()) {
      // The index is copied and the selection cleared first, because following the spot can put
      // another object on this card, where the old index would mean a different spot.
      int index = selectedSpot_;
      selectedSpot_ = -1;
      if (card.window) card.window->setCursor(CardCursor::Arrow);
      followSpot(card, index);
    }
    return;
  }
  // Capture lets the drag see a release outside the window; mouseUp gives it back.
  card.window->captureMouse(true);
  card.window->setCursor(CardCursor::Cross);
  dragging_ = true;
  dragAnchor_ = dragPoint_ = p;
}

void CardBrowser::mouseMove(Card& card, Point p) {
  if (!card.window) return;
  if (!dragging_) {
    if (zoomArmed_ || editMode_ > 0) card.window->setCursor(CardCursor::Cross);
    else if (card.isBrowse()) hoverSpot(card, p);
    else hoverEditSpot(card, p);
    return;
  }
  if (!card.isBrowse() && !zoomArmed_) {
    editMouseMove(card, p);
    return;
  }
  Size client = card.window->clientSize();
  // The inner max calls keep the upper bound from falling below the lower one in a tiny window,
  // which std::clamp does not allow.
  p.x = std::clamp(p.x, 0, std::max(0, client.cx - 1));
  p.y = std::clamp(p.y, kCardStripHeight + 2, std::max(kCardStripHeight + 2, client.cy - 1));
  if (p == dragPoint_) return;
  dragPoint_ = p;
  card.window->showRubberBand(Rect{dragAnchor_.x, dragAnchor_.y, dragPoint_.x, dragPoint_.y});
}

void CardBrowser::mouseUp(Card& card, Point /*p*/, bool rightButton) {
  if (!dragging_) {
    selectedSpot_ = -1;
    if (rightButton) refreshCard(card, CardRefreshScope::Area, CardCacheDrop::Keep);
    return;
  }
  if (!card.window) return;
  if (!card.isBrowse() && !zoomArmed_) {
    editMouseUp(card);
    return;
  }
  dragging_ = false;
  card.window->captureMouse(false);
  card.window->showRubberBand(std::nullopt);
  // The corners are in drag order, so left may be greater than right. A plain click leaves both
  // points equal and counts as empty.
  Rect rect{dragPoint_.x, dragPoint_.y, dragAnchor_.x, dragAnchor_.y};
  bool empty = rect.left == rect.right || rect.top == rect.bottom;
  int zoomed = zoomToRectangle(card, rect);
  disarmZoom(card);
  setButton(card, kCardZoomOut, std::nullopt, true);
  card.window->setCursor(CardCursor::Arrow);
  // The bitmap is redrawn only after an accepted zoom. A refusal gets one of two messages,
  // depending on whether the rectangle had no width or no height.
  if (zoomed) refreshCard(card, CardRefreshScope::Area, CardCacheDrop::Bitmap);
  else ds_.host().reportMessage(empty ? kMessageZoomEmpty : kMessageZoomTooFar);
}

// Without shift, general help opens at once. With shift, the pointer is armed and stays so until
// command uses it or otherKey cancels it.
void CardBrowser::helpKey(Card& card, bool shift) {
  if (!shift) {
    desk_.showHelp(0);
    return;
  }
  helpPointer_ = true;
  if (card.window) card.window->setCursor(CardCursor::Help);
}

void CardBrowser::otherKey() { helpPointer_ = false; }

void CardBrowser::launch(Card& card) {
  const Obj* obj = objectOf(card.entry());
  if (!obj) return;
  std::string name(heapString(ds_, obj->background));
  std::string path = resolveStoredPath(name);
  // The stored name is tried as it stands first, then relative to the dataset's default path.
  if (!isRegularFile(path)) path = resolvedBackground(*obj);
  if (!isRegularFile(path)) return;
  if (obj->backgroundType == static_cast<BackgroundCode>(BackgroundType::Program)) {
    // A dataset from elsewhere must not start programs with one click: ask once per program.
    if (std::find(programsAllowed_.begin(), programsAllowed_.end(), path) == programsAllowed_.end()) {
      std::string question = "Run the program " + path + "?";
      if (ds_.host().ask(BoxKind::Question, kPromptTitle, question) != Answer::Yes) return;
      // Consent is kept per resolved path and only after a Yes, so a declined program is asked
      // about again next time.
      programsAllowed_.push_back(path);
    }
    if (!desk_.startProgram(path)) ds_.host().reportMessage(kMessageCannotExecute);
    return;
  }
  if (!desk_.openWithDesktop(path)) ds_.host().reportMessage(kMessageNoApplication);
}

void CardBrowser::snapshot(Card& card) {
  if (!card.window) return;
  card.window->focus();
  card.window->copyAreaToClipboard(snapshotArea(card), card.entry().palette);
}

// Gives the part of the card area that lies on the screen, in client coordinates. With the window
// at x = -50 and a frame of 4, a is -46, so the area starts at 46, and on a screen 1024 wide it
// ends at 1070 at most. The caller must have checked that the card has a window.
Rect CardBrowser::snapshotArea(const Card& card) const {
  Size client = card.window->clientSize();
  Rect area{0, kCardStripHeight, client.cx, client.cy};
  if (card.window->isMaximized()) return area;
  CardScreenPlacement p = card.window->placement();
  int a = p.windowOrigin.x + p.frameWidth;
  if (a < 0) area.left = -a;
  area.right = std::min(area.right, p.screen.cx - a);
  area.bottom = std::min(area.bottom, p.screen.cy - p.captionHeight - p.frameHeight -
                                          p.windowOrigin.y - p.menuHeight);
  return area;
}

}  // namespace kenmo
