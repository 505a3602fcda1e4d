/*
 * Keeps the stack of visited entries in each card in step with its window, its toolbar buttons and
 * the one search list that the cards share. A selection in the list is copied into the front
 * card's top entry by stepSearchList(), and loadCardEntry() then resets and repaints that entry.
 * Pushing and backtracking move the top of the stack, and an entry can hold a saved search-list
 * slot that backtracking puts back. Slot numbers can change, so the slot methods at the end tell
 * which numbers the stacks still hold and rewrite them.
 */
#include "cards/card_browser.h"

#include <algorithm>

#include "cards/foreground_frames.h"
#include "query/list_entry.h"
#include "query/search_list.h"
#include "query/search_steps.h"
#include "render/background_renderers.h"
#include "shell/message_table.h"
#include "shell/settings.h"
#include "store/records.h"

namespace kenmo {
namespace {

constexpr int kMessageOutOfMemory = 7;
constexpr int kMessageStackFull = 31;
constexpr int kMessageCardClosed = 34;
constexpr int kDefaultCardWidth = 510;
constexpr int kDefaultCardHeight = 455;
constexpr int kScreenSlack = 5;
constexpr int kFocusSearchLimit = 501;
constexpr int kStatusLeft = 184;
constexpr int kStatusBottom = 22;

bool isProgram(BackgroundCode code) {
  return code == static_cast<BackgroundCode>(BackgroundType::Program);
}

}  // namespace

// Allocated one by one, so the Card pointers in open_ and singleEdit_ stay valid when cards_ grows
// or loses another element.
struct CardBrowser::CardSlot {
  Card card;
  CardWindow* window = nullptr;  // freed by its destroy()
};

CardBrowser::CardBrowser(Dataset& dataset, CardDesk& desk, const ProfileFile& ini,
                         const Options& options, const TextMeasurer& measurer)
    : ds_(dataset),
      desk_(desk),
      ini_(ini),
      options_(options),
      measurer_(measurer),
      toolbar_(readToolbarSettings(ini)) {}

CardBrowser::~CardBrowser() {
  freeFrame(ds_, scratchFrame_);
  for (auto& c : cards_) {
    // Cleared before destroy(), so that nothing reached through the card during the window's end
    // can call back into it.
    c->card.window = nullptr;
    if (c->window) c->window->destroy();
  }
}

const Obj* CardBrowser::objectOf(const CardStackEntry& entry) const {
  // Zero, negative and unused indices all give nullptr, so callers treat a deleted object like an
  // empty card.
  if (entry.object <= 0 || !ds_.objs.inUse(entry.object)) return nullptr;
  return &ds_.objs[entry.object];
}

BackgroundCode CardBrowser::typeOf(const Card& card) const {
  const Obj* obj = objectOf(card.entry());
  return obj ? obj->backgroundType : 0;
}

// --- The card list -------------------------------------------------------------------------

Card* CardBrowser::openCard(CardKind kind) {
  auto slot = std::make_unique<CardSlot>();
  if (!slot) {
    ds_.host().reportMessage(kMessageOutOfMemory);
    return nullptr;
  }
  Card& card = slot->card;
  bool browse = kind == CardKind::Browse;
  card.kind = kind;
  card.clearHitRects();
  card.buttons = layoutCardToolbar(browse, browse && menuObjectId_ > 0, toolbar_);

  Size screen = desk_.screenSize();
  int width = options_.defaultWidth;
  int height = options_.defaultHeight;
  bool maximized = false;
  // On a screen 1024 wide, widths up to 1019 are kept; 1020 falls back to 510 and the card opens
  // maximized. Height is tested separately, and either one is enough to maximize.
  if (width <= 0 || width > screen.cx - kScreenSlack) {
    width = kDefaultCardWidth;
    maximized = true;
  }
  if (height <= 0 || height > screen.cy - kScreenSlack) {
    height = kDefaultCardHeight;
    maximized = true;
  }
  CardWindowPlacement placement;
  if (browse) {
    // Browse cards sit in the lower right corner: 510 by 455 on a 640 by 480 screen gives left 125
    // and top 20.
    placement.frame.left = screen.cx - width - kScreenSlack;
    placement.frame.top = screen.cy - height - kScreenSlack;
  } else {
    // The single-edit card sits at the left, with room for its menu bar.
    placement.frame.left = 20;
    // The top is taken before the height grows by 20, so the bottom edge lands exactly on the
    // screen's lower edge.
    placement.frame.top = screen.cy - height - 20;
    height += 20;
  }
  placement.frame.right = placement.frame.left + width;
  placement.frame.bottom = placement.frame.top + height;
  placement.maximized = maximized;

  slot->window = desk_.createCardWindow(card, placement);
  // Nothing is registered yet, so a failed window just lets the slot and its card go.
  if (!slot->window) return nullptr;
  card.window = slot->window;
  cards_.push_back(std::move(slot));
  // Only browse cards enter open_. Turning the option off makes later selections reuse this card
  // until the option is set again.
  if (browse) {
    desk_.searchList().setNewCardOption(false);
    open_.insert(open_.begin(), &card);
  }
  return &card;
}

void CardBrowser::showSelectedObject() {
  Card* card = frontCard();
  if (!card || desk_.searchList().newCardOption()) {
    card = openCard();
    if (!card) return;
  } else {
    card->window->focus();
  }
  // A delta of 0 moves nothing; it copies the current selection into the front card and updates
  // the step buttons.
  if (stepSearchList(0, true)) loadCardEntry(*frontCard(), true);
}

bool CardBrowser::stepSearchList(int delta, bool apply) {
  CardSearchList& list = desk_.searchList();
  int count = list.count();
  Card* front = frontCard();
  // With no selection, the front card's own object serves as the starting point, if the list still
  // contains it.
  if (list.selection() < 0 && front && front->entry().object > 0) {
    int found = list.findEntry(objectEntry(ds_, front->entry().object), count);
    if (found >= 0) list.select(found);
  }
  int selection = list.selection();
  if (selection < 0) {
    for (Card* c : open_) {
      setButton(*c, kCardPrevious, std::nullopt, false);
      setButton(*c, kCardNext, std::nullopt, false);
    }
    return false;
  }
  int index = selection + delta;
  // Stepping past either end changes neither the selection nor the buttons.
  if (index < 0 || index > count - 1) return false;
  if (delta != 0) list.select(index);
  bool result = true;
  if (apply && front) {
    std::string text = list.entry(index);
    // An empty entry leaves the card's object alone and returns false, although the selection may
    // already have moved.
    if (text.empty()) result = false;
    else front->entry().object = entryIndex(text);
  }
  // All browse cards step through the same list, so each gets the same state: at index 2 of 3
  // entries, Previous is enabled and Next is not.
  for (Card* c : open_) {
    setButton(*c, kCardPrevious, std::nullopt, index > 0);
    setButton(*c, kCardNext, std::nullopt, index < count - 1);
  }
  return result;
}

std::int32_t CardBrowser::frontCardObject() const {
  Card* front = frontCard();
  return front ? front->entry().object : 0;
}

// --- Buttons -------------------------------------------------------------------------------

void CardBrowser::setButton(Card& card, int command, std::optional<bool> visible,
                            std::optional<bool> enabled, std::optional<bool> pressed) {
  CardToolbarButton* b = card.button(command);
  if (!b) return;
  bool changed = false;
  // An absent value leaves its field untouched, and the window is told once, only if at least one
  // field really changed.
  auto apply = [&](bool& field, std::optional<bool> value) {
    if (value && field != *value) {
      field = *value;
      changed = true;
    }
  };
  apply(b->visible, visible);
  apply(b->enabled, enabled);
  apply(b->pressed, pressed);
  if (changed && card.window) card.window->buttonsChanged();
}

void CardBrowser::disarmZoom(Card& card) {
  if (!zoomArmed_) return;
  zoomArmed_ = false;
  setButton(card, kCardZoomIn, std::nullopt, true, false);
}

void CardBrowser::updateZoomButtons(Card& card) {
  bool vector = isVectorBackground(typeOf(card));
  setButton(card, kCardZoomIn, vector, std::nullopt);
  setButton(card, kCardZoomOut, vector, std::nullopt);
}

void CardBrowser::updateLaunchButton(Card& card) {
  setButton(card, kCardLaunch, isProgram(typeOf(card)) || toolbar_.launch, std::nullopt);
}

// --- One card ------------------------------------------------------------------------------

void CardBrowser::loadCardEntry(Card& card, bool newEntry) {
  // Hit rectangles and the focused spot belong to the entry shown before, so they must not survive
  // the load.
  card.clearHitRects();
  card.focusedSpot = -1;
  const Obj* obj = objectOf(card.entry());
  card.title = obj ? std::string(heapString(ds_, obj->description)) : std::string();
  if (card.window) card.window->titleChanged();
  disarmZoom(card);
  BackgroundCode code = typeOf(card);
  if (isVectorBackground(code))
    setButton(card, kCardZoomOut, std::nullopt, !(card.entry().view == card.entry().content));
  // A new entry starts from its full extents. A revisited one keeps its stored view, which is how
  // backtracking returns to the same zoom or scroll position.
  if (newEntry) {
    setEntryFrame(card);
  } else {
    updateZoomButtons(card);
    card.vertical.shown = false;
    card.horizontal.shown = false;
    updateLaunchButton(card);
  }
  dragging_ = false;
  if (card.window && card.window->isIconic()) card.window->restore();
  // Runs after restore(), because the fit is computed from the window's client size.
  if (!isVectorBackground(code)) fitScrollBars(card, false);
  if (card.window) card.window->scrollBarsChanged();
  refreshCard(card, CardRefreshScope::AreaAndStatus,
              newEntry ? CardCacheDrop::All : CardCacheDrop::Keep);
}

void CardBrowser::fitScrollBars(Card& card, bool alwaysShown) {
  CardStackEntry& e = card.entry();
  Size client = card.window ? card.window->clientSize() : Size{};
  int h = client.cy - kCardStripHeight;
  int w = client.cx;
  int contentHeight = e.content.bottom - e.content.top;
  int contentWidth = e.content.right - e.content.left;
  auto fit = [&](CardScrollBar& bar, int room, int extent, std::int16_t& viewStart,
                 std::int16_t contentStart) {
    // The position is a percentage of the hidden part. Content 600 wide in a room of 400 overflows
    // by 205, so a view 41 units in gives 4100 / 205 = 20. The test for a positive overflow also
    // keeps the division away from zero.
    int overflow = extent - (room - 5);
    if (overflow > 0) {
      bar.shown = true;
      bar.position = (viewStart - contentStart) * 100 / overflow;
    } else {
      bar.shown = alwaysShown;
      // Content that fits is moved back to its origin, or a view scrolled earlier would stay
      // shifted with no bar to undo it.
      viewStart = contentStart;
      bar.position = 0;
    }
  };
  fit(card.vertical, h, contentHeight, e.view.top, e.content.top);
  fit(card.horizontal, w, contentWidth, e.view.left, e.content.left);
}

void CardBrowser::setEntryFrame(Card& card) {
  CardStackEntry& e = card.entry();
  BackgroundCode code = typeOf(card);
  e.content = initialContentExtents(code);
  if (!isVectorBackground(code)) {
    const Obj* obj = objectOf(e);
    Extents box{0, 0, 5, 5};
    // The single-edit card measures the scratch frame being edited; a browse card looks up the
    // foreground of its object, and without one the box stays 5 by 5.
    const ForegroundEntry* frame = !card.isBrowse() ? &scratchFrame_
                                   : obj            ? findForeground(ds_, obj->foreground)
                                                    : nullptr;
    if (frame) {
      auto widen = [](double v, std::int16_t& low, std::int16_t& high) {
        // Leaves a margin of 5 around each spot edge: from the start box 0 to 5, a value of 300
        // moves the high side to 305, and -10 then moves the low side to -15.
        if (v > high - 5) high = clampToInt16(static_cast<std::int64_t>(v) + 5);
        else if (v < low + 5) low = clampToInt16(static_cast<std::int64_t>(v) - 5);
      };
      for (const HotSpot& s : frame->spots) {
        widen(s.x1, box.left, box.right);
        widen(s.x2, box.left, box.right);
        widen(s.y1, box.top, box.bottom);
        widen(s.y2, box.top, box.bottom);
      }
    }
    e.content = box;
  }
  // An equal view and content means unzoomed and unscrolled; loadCardEntry() compares the two to
  // enable Zoom Out.
  e.view = e.content;
  updateZoomButtons(card);
  updateLaunchButton(card);
  card.vertical.shown = false;
  card.horizontal.shown = false;
  if (card.window) card.window->scrollBarsChanged();
}

void CardBrowser::refreshCard(Card& card, CardRefreshScope scope, CardCacheDrop drop) {
  CardStackEntry& e = card.entry();
  // Caches are dropped even when the card has no window, and before the repaint is requested. A
  // Bitmap drop leaves the bitmap and palette of raster backgrounds in place.
  if (drop == CardCacheDrop::All) {
    e.recording.reset();
    freeWriteDocument(e.document);
  }
  if (drop == CardCacheDrop::All ||
      (drop == CardCacheDrop::Bitmap && backgroundClass(typeOf(card)) != kClassRaster)) {
    e.bitmap.reset();
    e.palette.reset();
  }
  if (!card.window) return;
  Size client = card.window->clientSize();
  if (scope != CardRefreshScope::Status) card.window->invalidate(cardArea(client));
  if (scope != CardRefreshScope::Area)
    card.window->invalidate({kStatusLeft, 0, client.cx, kStatusBottom});
}

void CardBrowser::releaseEntry(CardStackEntry& entry, bool dropSlot) {
  entry.bitmap.reset();
  entry.palette.reset();
  entry.recording.reset();
  freeWriteDocument(entry.document);
  // The number is cleared before compaction because slotIsFree() would otherwise still report it
  // as held. Callers that pass false keep the number and must deal with it themselves.
  if (dropSlot && entry.savedSlot != 0) {
    clearSearchListSlot(ds_, entry.savedSlot);
    entry.savedSlot = 0;
    compactSearchListSlots(ds_, *this);
  }
}

void CardBrowser::pushCardEntry(Card& card) {
  // The entry about to be covered gives up its bitmap and palette but keeps its recording and
  // document for the way back.
  card.entry().bitmap.reset();
  card.entry().palette.reset();
  if (card.depth < kCardStackSize - 1) {
    ++card.depth;
    if (card.depth == kCardStackSize - 1 && readIntSetting(ini_, kOptionsSection, "StackWarning"))
      ds_.host().reportMessage(kMessageStackFull);
  } else {
    // On a full stack the oldest entry is released and rotated to the end, where it becomes the
    // new top; depth stays at its maximum.
    releaseEntry(card.stack[0], true);
    std::rotate(card.stack.begin(), card.stack.begin() + 1, card.stack.end());
  }
  CardStackEntry& fresh = card.entry();
  // The new top may hold leftovers of an entry left by backtracking. Its object index is not
  // touched here, so it must be set before the entry is loaded.
  releaseEntry(fresh, false);
  fresh.savedSlot = 0;
  fresh.content = fresh.view = Extents{0, 0, 1, 1};
  setButton(card, kCardBacktrack, std::nullopt, true);
}

void CardBrowser::restoreSavedSlot(CardStackEntry& entry) {
  CardSearchList& list = desk_.searchList();
  ds_.host().setWaitCursor(true);
  // Hidden while it is emptied and refilled, so the intermediate lists don't show. The wait cursor
  // set above is ended by finishBacktrack().
  list.setVisible(false);
  ObjectList saved = restoreSearchListSlot(ds_, entry.savedSlot, true);
  entry.savedSlot = 0;
  compactSearchListSlots(ds_, *this);
  QueryContext& ctx = desk_.queryContext();
  resetSearchList(ctx, true);
  narrowSearchList(ctx, saved);
  noteSearchStep(ctx, "The list before the link");
  refreshSearchWindow(ctx, true);
  list.setVisible(true);
}

void CardBrowser::selectCardObject(Card& card, int limit) {
  CardSearchList& list = desk_.searchList();
  int found = card.entry().object > 0
                  ? list.findEntry(objectEntry(ds_, card.entry().object), limit)
                  : -1;
  // An object that is not found selects -1, which clears the selection.
  list.select(found);
}

void CardBrowser::finishBacktrack(Card& card, bool newEntry) {
  // The selection has to be set first, since stepSearchList() derives the button states from it.
  // Passing false keeps the card's object as it is.
  selectCardObject(card, desk_.searchList().count());
  stepSearchList(0, false);
  if (card.window) card.window->focus();
  loadCardEntry(card, newEntry);
  ds_.host().setWaitCursor(false);
}

void CardBrowser::backtrack(Card& card) {
  if (card.depth == 0) return;
  // Must come before the depth changes, as entry() follows the depth.
  releaseEntry(card.entry(), false);
  --card.depth;
  if (card.depth == 0) setButton(card, kCardBacktrack, std::nullopt, false);
  // The old list has to be back before finishBacktrack() looks for the object in it.
  if (card.entry().savedSlot != 0) restoreSavedSlot(card.entry());
  finishBacktrack(card, false);
}

void CardBrowser::goToMenuObject(Card& card) {
  std::int32_t menu = 0;
  // The menu object is remembered by id and its index is looked up at each use, so renumbered
  // objects do no harm. Ids of 0 or below never match.
  for (std::int32_t i = 1; i <= ds_.objs.header.count; ++i) {
    if (ds_.objs.inUse(i) && ds_.objs[i].id == menuObjectId_ && menuObjectId_ > 0) {
      menu = i;
      break;
    }
  }
  if (menu == 0 || (menu == card.stack[0].object && card.depth == 0)) return;
  CardSearchList& list = desk_.searchList();
  ds_.host().setWaitCursor(true);
  list.setVisible(false);
  QueryContext& ctx = desk_.queryContext();
  resetSearchList(ctx, true);
  refreshSearchWindow(ctx, true);
  stepSearchList(0, false);
  list.setVisible(true);
  // The entire stack is released with its slots, because going to the menu starts a new path with
  // nothing to backtrack to.
  for (int i = 0; i <= card.depth; ++i) releaseEntry(card.stack[i], true);
  card.depth = 0;
  card.stack[0].object = menu;
  setButton(card, kCardBacktrack, std::nullopt, false);
  finishBacktrack(card, true);
}

void CardBrowser::destroyCard(Card& card) {
  auto it = std::find_if(cards_.begin(), cards_.end(),
                         [&](const auto& c) { return &c->card == &card; });
  if (it == cards_.end()) return;
  disarmZoom(card);
  dragging_ = false;
  if (card.isBrowse()) {
    std::erase(open_, &card);
    // With the last browse card gone, the next selection must open a new one.
    if (open_.empty()) desk_.searchList().setNewCardOption(true);
  } else {
    editMode_ = 0;
    singleEdit_ = nullptr;
    spotUndo_.clear();
    freeFrame(ds_, scratchFrame_);
    if (scratchObj_ > 0) deleteObj(ds_, scratchObj_);
    scratchObj_ = 0;
    // The scratch object has just been deleted, so the card must not keep its index.
    card.stack[0].object = 0;
    desk_.singleEditOpened(false);
  }
  for (int i = 0; i <= card.depth; ++i) releaseEntry(card.stack[i], true);
  // The slot leaves cards_ before its window is destroyed, so a callback meanwhile finds the card
  // already unlisted. The caller's reference is dead after this method returns.
  std::unique_ptr<CardSlot> gone = std::move(*it);
  cards_.erase(it);
  gone->card.window = nullptr;
  if (gone->window) gone->window->destroy();
}

// --- All cards -----------------------------------------------------------------------------

void CardBrowser::closeAllCards() {
  while (Card* front = frontCard()) destroyCard(*front);
  while (!cards_.empty()) destroyCard(cards_.front()->card);
  clearAllSearchListSlots(ds_, *this);
}

void CardBrowser::refreshAllCards(int mode, bool alsoEdit) {
  // The integer formula maps mode 1 to 0 (area), 2 to 1 (area and status) and 3 to 2 (status). The
  // edit card keeps its caches in each case.
  if (alsoEdit && singleEdit_)
    refreshCard(*singleEdit_, static_cast<CardRefreshScope>(mode * 2 / 3), CardCacheDrop::Keep);
  for (Card* card : open_) {
    if (mode == 1) refreshCard(*card, CardRefreshScope::Area, CardCacheDrop::All);
    else if (mode == 2) refreshCard(*card, CardRefreshScope::Area, CardCacheDrop::Keep);
    else if (mode == 3) refreshCard(*card, CardRefreshScope::Status, CardCacheDrop::Keep);
    // Titles are read again in every mode, since a description may have changed.
    const Obj* obj = objectOf(card->entry());
    card->title = obj ? std::string(heapString(ds_, obj->description)) : std::string();
    if (card->window) card->window->titleChanged();
  }
}

void CardBrowser::enableAllCards(bool enable) {
  for (auto& c : cards_)
    if (c->window) c->window->setEnabled(enable);
}

void CardBrowser::renumberCardObjects(std::int32_t from, std::int32_t to) {
  // Buried entries are included, or backtracking would later show the wrong object.
  for (auto& c : cards_)
    for (int i = 0; i <= c->card.depth; ++i)
      if (c->card.stack[i].object == from) c->card.stack[i].object = to;
}

void CardBrowser::closeCardsShowing(std::int32_t obj) {
  if (obj <= 0) return;
  // The id is compared as well, so a card holding another object with the same id closes too. The
  // index must be valid here.
  std::int32_t id = ds_.objs[obj].id;
  auto holds = [&](const Card& card) {
    for (int i = 0; i <= card.depth; ++i) {
      std::int32_t o = card.stack[i].object;
      if (o == obj || (o > 0 && ds_.objs[o].id == id)) return true;
    }
    return false;
  };
  bool closed = false;
  // The index advances only past cards that stay, because destroyCard() removes the closed one
  // from open_. The single-edit card is not in that list.
  for (std::size_t i = 0; i < open_.size();) {
    if (holds(*open_[i])) {
      destroyCard(*open_[i]);
      closed = true;
    } else {
      ++i;
    }
  }
  if (closed) ds_.host().reportMessage(kMessageCardClosed);
}

void CardBrowser::findMenuObject() {
  menuObjectId_ = 0;
  std::string wanted = readStringSetting(ini_, kToolbarSection, "MenuObject");
  if (wanted.empty()) return;
  for (std::int32_t i = 1; i <= ds_.objs.header.count; ++i) {
    // The first object in use with this exact description wins. An id of 0 is skipped because 0
    // stands for no menu object.
    if (ds_.objs.inUse(i) && ds_.objs[i].id != 0 && heapString(ds_, ds_.objs[i].description) == wanted) {
      menuObjectId_ = ds_.objs[i].id;
      return;
    }
  }
}

// --- Saved slots ---------------------------------------------------------------------------

bool CardBrowser::slotIsFree(int slot) {
  // Entries above the depth were left by backtracking, so numbers still standing in them don't
  // count as held.
  for (auto& c : cards_)
    for (int i = 0; i <= c->card.depth; ++i)
      if (c->card.stack[i].savedSlot == slot) return false;
  return true;
}

void CardBrowser::renumberSlot(int from, int to) {
  for (auto& c : cards_)
    for (int i = 0; i <= c->card.depth; ++i)
      if (c->card.stack[i].savedSlot == from)
        c->card.stack[i].savedSlot = static_cast<std::int16_t>(to);
}

void CardBrowser::clearSlots() {
  // Clears the full stack, even above the depth, so no old number remains anywhere.
  for (auto& c : cards_)
    for (CardStackEntry& e : c->card.stack) e.savedSlot = 0;
}

}  // namespace kenmo
