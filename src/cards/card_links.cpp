// Following hot spots on a browse card: direct links to objects, stored queries and prompts
// for blackboard values, by mouse and by keyboard.
#include <cctype>
#include <vector>

#include "cards/card_browser.h"
#include "cards/card_foreground.h"
#include "cards/card_spots.h"
#include "cards/link_report.h"
#include "query/blackboard.h"
#include "query/dataset_selections.h"
#include "query/list_entry.h"
#include "query/list_filling.h"
#include "query/search_list.h"
#include "query/search_steps.h"
#include "store/list_walk.h"
#include "store/pairs.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

constexpr int kMessageNoSuchObject = 24;
constexpr int kMessageNoSuchName = 61;
constexpr int kActionDirectLink = 1;
constexpr int kActionPrompt = 11;
constexpr int kPromptingOffset = 10;

}  // namespace

// Leaves the hit index in selectedSpot_ as well as returning it, with -1 for none. Where spots
// overlap, the first in frame order wins.
int CardBrowser::hoverSpot(Card& card, Point p) {
  selectedSpot_ = -1;
  if (p.y >= kCardStripHeight) {
    for (int i = 0; i < card.hitRectCount(); ++i) {
      if (hitRectContains(card.hitRects[static_cast<std::size_t>(i)], p)) {
        selectedSpot_ = i;
        break;
      }
    }
  }
  if (!card.window) return selectedSpot_;
  std::string tip;
  if (selectedSpot_ >= 0) {
    card.window->setCursor(CardCursor::Hand);
    if (const ForegroundEntry* frame = findForeground(ds_, ds_.objs[card.entry().object].foreground))
      if (const HotSpot* spot = spotOfHitRect(*frame, selectedSpot_))
        tip = std::string(heapString(ds_, spot->actionText));
  } else if (helpPointer_) {
    // A spot's hand cursor takes precedence over the help cursor, and an armed zoom keeps the
    // cross it already has.
    card.window->setCursor(CardCursor::Help);
  } else if (!zoomArmed_) {
    card.window->setCursor(CardCursor::Arrow);
  }
  card.window->showSpotTip(tip);
  return selectedSpot_;
}

void CardBrowser::followSpot(Card& card, int index) {
  if (!card.isBrowse()) return;
  const ForegroundEntry* frame = cardFrame(ds_, card);
  if (!frame) return;
  const HotSpot* spot = spotOfHitRect(*frame, index);
  if (!spot) return;
  // The frame may change while the action runs: keep what it needs.
  std::string actionText(heapString(ds_, spot->actionText));
  int code = spot->action;
  bool prompting = false;
  // Codes from 12 up are the prompting forms of the query links: 13 becomes 3 with prompting on.
  // Code 11 stays below the limit and remains the blackboard prompt.
  if (code >= 12) {
    code -= kPromptingOffset;
    prompting = true;
  }
  if (code >= 2 && code <= 5) followQueryLink(card, actionText, code, prompting);
  else if (code == kActionDirectLink) followDirectLink(card, actionText);
  else if (code == kActionPrompt) followPrompt(actionText);
}

void CardBrowser::followDirectLink(Card& card, std::string_view target) {
  // The link text yields an object id, and the tree turns that into the position in ds_.objs. Zero
  // from either step means there is no such object.
  std::int32_t id = directLinkTarget(target);
  std::int32_t obj = id != 0 ? treeFindKey(ds_, kObjectsTree, {}, id) : 0;
  if (obj == 0) {
    ds_.host().reportMessage(kMessageNoSuchObject);
    return;
  }
  // The old entry has to be pushed before the object is replaced, or backtracking would have
  // nothing to return to.
  pushCardEntry(card);
  card.entry().object = obj;
  selectCardObject(card, desk_.searchList().count());
  stepSearchList(0, false);
  loadCardEntry(card, true);
}

// Codes 2 and 3 run the query afresh, 4 and 5 narrow the current list; 3 and 5 also show the first
// result on this card. A query that finds nothing leaves the card as it was.
void CardBrowser::followQueryLink(Card& card, std::string_view query, int code, bool prompting) {
  QueryContext& ctx = desk_.queryContext();
  const bool showFirst = code == 3 || code == 5;
  // The slot keeps the search list from before the link, once the query has found something.
  auto saveSlot = [&] {
    if (!showFirst) return;
    int slot = freeSearchListSlot(ds_, *this);
    saveSearchListSlot(ds_, slot);
    // The slot number goes on the entry being left, since pushCardEntry has not run yet.
    card.entry().savedSlot = static_cast<std::int16_t>(slot);
  };
  ctx.promptPermitted = prompting;
  bool found = false;
  if (code == 4 || code == 5) {
    // The current list is one side of the query: it is narrowed in one step.
    found = narrowSearchListByQuery(ctx, query, saveSlot) >= 0;
  } else if (ObjectList answer = runQuery(ctx, query); answer != 0) {
    found = true;
    // Saving must come before the reset, which would otherwise discard the list to be kept.
    saveSlot();
    resetSearchList(ctx, true);
    narrowSearchList(ctx, answer);
  }
  // The permission is shared by all users of the query context, so it is restored before the early
  // returns below.
  ctx.promptPermitted = true;
  if (!found) return;
  noteSearchStep(ctx, query);
  refreshSearchWindow(ctx, true);
  if (!showFirst) return;
  desk_.searchList().select(0);
  // This first step tests whether there is an entry to show; only then is the card's entry pushed
  // and the step made for real.
  if (!stepSearchList(0, false)) return;
  pushCardEntry(card);
  stepSearchList(0, true);
  loadCardEntry(card, true);
  if (card.window) card.window->focus();
}

// Replaces the blackboard values of one name. Pairs of other names are kept, and the chosen ones
// are added without duplicates. Cancelling changes nothing, while an outcome that is neither
// cancelled nor confirmed removes the name's pairs.
void CardBrowser::followPrompt(std::string_view name) {
  std::int32_t att = name.empty() ? 0 : treeFindKey(ds_, kNamesTree, name, 0);
  if (att == 0) {
    ds_.host().reportMessage(kMessageNoSuchName);
    return;
  }
  QueryContext& ctx = desk_.queryContext();
  if (!ctx.prompts) return;
  std::vector<std::string> entries = listValuesOf(ctx, att, ValueListMode::All);
  QueryPrompts::ValuesChoice choice = ctx.prompts->pickValues(name, entries);
  if (choice.outcome == QueryPrompts::Outcome::Cancelled) return;
  std::vector<std::int32_t> pairs;
  forEachItem(ds_, ds_.blackboard, [&](std::int32_t pair) {
    if (ds_.pairs[pair].name != att) pairs.push_back(pair);
  });
  if (choice.outcome == QueryPrompts::Outcome::Confirmed) {
    for (std::size_t chosen : choice.chosen) {
      if (chosen >= entries.size()) continue;
      std::int32_t pair = findPair(ds_, att, entryIndex(entries[chosen]));
      if (pair != 0 && std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
    }
  }
  setBlackboard(ds_, pairs);
  refreshAllCards(2, true);
}

void CardBrowser::focusNextSpot(Card& card, bool backwards) {
  int count = card.hitRectCount();
  if (count == 0) {
    card.focusedSpot = -1;
    return;
  }
  if (card.focusedSpot < 0) card.focusedSpot = backwards ? count - 1 : 0;
  else card.focusedSpot = (card.focusedSpot + (backwards ? count - 1 : 1)) % count;
  refreshCard(card, CardRefreshScope::Area, CardCacheDrop::Keep);
}

void CardBrowser::followFocusedSpot(Card& card) {
  if (card.focusedSpot < 0 || card.focusedSpot >= card.hitRectCount()) return;
  int index = card.focusedSpot;
  // Focus is dropped before the link is followed, as the card may then show an object with other
  // spots.
  card.focusedSpot = -1;
  followSpot(card, index);
}

}  // namespace kenmo
