// The card browser: every open card, the front card and the open-card order, the card stack
// rules, and what cards do when the search list or the dataset changes. Windows report their
// events here; the browser changes the card records and tells the windows what to show.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/card_desk.h"
#include "cards/card_mapping.h"
#include "cards/card_record.h"
#include "cards/card_text.h"
#include "platform/canvas.h"
#include "platform/profile_file.h"
#include "platform/text_measurer.h"
#include "query/search_slots.h"
#include "shell/options.h"
#include "store/dataset.h"

namespace kenmo {

// What RefreshCard repaints and which caches it drops first.
enum class CardRefreshScope { Area = 0, AreaAndStatus = 1, Status = 2 };
enum class CardCacheDrop { Keep = 0, Bitmap = 1, All = 2 };

enum class ScrollCode { LineUp, LineDown, PageUp, PageDown, Thumb, Top, Bottom, Ignored };

class CardBrowser : public SearchSlotOwner {
 public:
  CardBrowser(Dataset& dataset, CardDesk& desk, const ProfileFile& ini, const Options& options,
              const TextMeasurer& measurer);
  ~CardBrowser() override;
  CardBrowser(const CardBrowser&) = delete;
  CardBrowser& operator=(const CardBrowser&) = delete;

  // --- The card list.
  // A new browse card at the front of the open-card list; nullptr when its window failed.
  Card* openCard() { return openCard(CardKind::Browse); }
  void showSelectedObject();
  bool stepSearchList(int delta, bool apply);
  Card* frontCard() const { return open_.empty() ? nullptr : open_.front(); }
  // Browse cards, front card first.
  const std::vector<Card*>& openCards() const { return open_; }
  std::int32_t frontCardObject() const;

  // --- One card.
  void loadCardEntry(Card& card, bool newEntry);
  void setEntryFrame(Card& card);
  void refreshCard(Card& card, CardRefreshScope scope, CardCacheDrop drop);
  void pushCardEntry(Card& card);
  void backtrack(Card& card);
  void destroyCard(Card& card);

  // --- All cards.
  void closeAllCards();
  // 1: every cache dropped, 2: the card area repainted, 3: the status repainted.
  void refreshAllCards(int mode, bool alsoEdit);
  void enableAllCards(bool enable);
  void renumberCardObjects(std::int32_t from, std::int32_t to);
  // Closes every card that holds object `obj` anywhere in its stack; message 34 once.
  void closeCardsShowing(std::int32_t obj);
  // After a dataset was read: the Toolbar/MenuObject setting looked up.
  void findMenuObject();
  std::int32_t menuObjectId() const { return menuObjectId_; }

  // --- Events of a card's window.
  void command(Card& card, int id);
  void paint(Card& card, Canvas& canvas);
  // Shows what the renderers reported during paints that a window asked to hold back.
  void flushPaintMessages();
  void focused(Card& card);
  void deactivated(Card& card);
  void resized(Card& card, bool minimized);
  void mouseDown(Card& card, Point p, bool shift = false);
  void mouseMove(Card& card, Point p);
  void mouseUp(Card& card, Point p, bool rightButton);
  // Hot spots: the spot under a pointer, following a spot's action, and the keyboard's way to
  // the same (Tab and Shift+Tab move a focus between the clickable spots, Enter follows it).
  int hoverSpot(Card& card, Point p);
  void followSpot(Card& card, int index);
  void focusNextSpot(Card& card, bool backwards);
  void followFocusedSpot(Card& card);
  TextDefaults textDefaults() const;
  void scrollVertically(Card& card, ScrollCode code, int position);
  void scrollHorizontally(Card& card, ScrollCode code, int position);
  // F1 (help index) and Shift+F1 (help-pointer mode); a key that is neither leaves the mode.
  void helpKey(Card& card, bool shift);
  void otherKey();
  bool helpPointerMode() const { return helpPointer_; }
  bool zoomArmed() const { return zoomArmed_; }

  // Refuses a zoom (0) or changes the view (1, the rectangle is then zeroed).
  int zoomToRectangle(Card& card, Rect& rect);
  bool mappingOf(const Card& card, CardMapping& mapping) const;
  // The snapshot area after cutting what lies off the screen.
  Rect snapshotArea(const Card& card) const;

  // --- Update mode: the single-edit card with its scratch object and scratch frame.
  Card* singleEditCard() const { return singleEdit_; }
  // The card, opened when there is none, else restored and focused.
  Card* openSingleEdit();
  // F2: the object selected in the search list loaded into the single-edit card.
  void editSelectedObject();
  // The card's save prompts, then the card closed; false when the user cancelled a prompt.
  bool closeSingleEditCard();
  bool editedObjectHasPair(std::int32_t pair) const;
  const ForegroundEntry& scratchFrame() const { return scratchFrame_; }
  std::int32_t scratchObject() const { return scratchObj_; }
  int snapSize() const { return snapSize_; }
  int editMode() const { return editMode_; }
  bool objectModified() const { return objectModified_; }
  bool foregroundModified() const { return foregroundModified_; }
  int selectedSpot() const { return selectedSpot_; }
  // Delete Object: the objects (Obj indices, the first 500) deleted from the last to the
  // first, with their cards closed; the starter is cleared when it goes. Delete Foreground: the
  // frames removed, and every object (the scratch object too) that used one loses it.
  void deleteObjects(const std::vector<std::int32_t>& objs);
  void deleteForegrounds(const std::vector<std::int16_t>& numbers);
  // Ctrl+Z on the single-edit card: the last spot gesture taken back (of up to 50).
  bool undoSpotGesture();
  std::size_t spotUndoSteps() const { return spotUndo_.size(); }

  // SearchSlotOwner
  bool slotIsFree(int slot) override;
  void renumberSlot(int from, int to) override;
  void clearSlots() override;

 private:
  struct CardSlot;

  Card* openCard(CardKind kind);
  const Obj* objectOf(const CardStackEntry& entry) const;
  BackgroundCode typeOf(const Card& card) const;
  void setButton(Card& card, int command, std::optional<bool> visible, std::optional<bool> enabled,
                 std::optional<bool> pressed = std::nullopt);
  void disarmZoom(Card& card);
  void releaseEntry(CardStackEntry& entry, bool dropSlot);
  void updateLaunchButton(Card& card);
  void updateZoomButtons(Card& card);
  void selectCardObject(Card& card, int limit);
  void finishBacktrack(Card& card, bool newEntry);
  void restoreSavedSlot(CardStackEntry& entry);
  void goToMenuObject(Card& card);
  void launch(Card& card);
  void snapshot(Card& card);
  void zoomOut(Card& card);
  void followDirectLink(Card& card, std::string_view target);
  void followQueryLink(Card& card, std::string_view query, int code, bool prompting);
  void followPrompt(std::string_view name);
  void paintSpotFocus(Card& card, Canvas& canvas);

  // Update mode, one step each.
  void updateModeCommand(Card& card, int id);
  bool foregroundSavePrompt();
  bool objectSavePrompt();
  bool saveObjectDialog(Card& card);
  bool saveForegroundDialog();
  void loadIntoScratch(std::int32_t obj);
  void clearScratchObject();
  void setScratchTitle(Card& card);
  void updateToolButtons(Card& card);
  void setSnapSize(Card& card, int size);
  void reloadSingleEdit(Card& card, CardCacheDrop drop);
  void loadBackgroundFile(Card& card);
  void chooseBackgroundType(Card& card);
  void editAttributes();
  bool editSpot(int index);
  void drawEditOverlay(Card& card, Canvas& canvas, const Rect& area);
  // The editing gestures of the single-edit card.
  int hoverEditSpot(Card& card, Point p);
  int selectedLineDirection() const;
  Point snapPoint(const Card& card, Point p) const;
  void editMouseDown(Card& card, Point p, bool shift);
  void editMouseMove(Card& card, Point p);
  void editMouseUp(Card& card);
  bool storeDraggedSpot(Card& card);
  void deleteSelectedSpot();
  void showEditRubber(Card& card);
  // The scratch frame's spots as they are, kept before a gesture changes them.
  void rememberSpots();
  void forgetLastSpots();
  // Scroll-bar positions and view origins as they follow from content and client size.
  void fitScrollBars(Card& card, bool alwaysShown);
  struct ScrollAxis {
    std::int16_t& viewStart;
    std::int16_t contentStart;
    int contentExtent;
    int room;  // the card area's extent on this axis
    int unit;
    CardScrollBar& bar;
    bool vertical;
  };
  void scrollAxis(Card& card, const ScrollAxis& axis, ScrollCode code, int position);

  // Painting, one step each.
  void paintCard(Card& card, Canvas& canvas);
  void paintStrip(Canvas& canvas, int width);
  bool backgroundFileMissing(Obj& obj, const std::string& path);
  void paintBackground(Card& card, Canvas& canvas, const Rect& area);
  void paintRaster(Card& card, Canvas& canvas, const Rect& area, Obj& obj, const std::string& path);
  void paintWrite(Card& card, Canvas& canvas, const Rect& area, Obj& obj, const std::string& path);
  void paintRecorded(Card& card, Canvas& canvas, const Rect& area, Obj& obj,
                     const std::string& path);
  void recordBackground(Card& card, Obj& obj, const std::string& path);
  void paintStatus(Card& card, Canvas& canvas, int width);
  void paintScrollPositions(Card& card, const Rect& area);
  std::string resolvedBackground(const Obj& obj) const;

  Dataset& ds_;
  CardDesk& desk_;
  const ProfileFile& ini_;
  const Options& options_;
  const TextMeasurer& measurer_;
  ToolbarSettings toolbar_;
  std::vector<std::unique_ptr<CardSlot>> cards_;  // every card with its window
  std::vector<Card*> open_;                       // browse cards, front first
  std::int32_t menuObjectId_ = 0;
  bool zoomArmed_ = false;
  bool dragging_ = false;
  Point dragAnchor_;
  Point dragPoint_;
  bool helpPointer_ = false;
  int selectedSpot_ = -1;
  Card* singleEdit_ = nullptr;
  std::int32_t scratchObj_ = 0;
  ForegroundEntry scratchFrame_;
  bool objectModified_ = false;
  bool foregroundModified_ = false;
  int snapSize_ = 1;
  int editMode_ = 0;  // 0 none, -1 delete tool, 5 line tool, else the spot tool's style
  int defaultSpotStyle_ = 3;
  bool moveFlag_ = false;
  bool resizeFlag_ = false;
  Point moveStart_;
  struct SpotsSnapshot {
    std::vector<HotSpot> spots;
    std::vector<std::pair<std::string, std::string>> texts;
    bool modified = false;
  };
  std::vector<SpotsSnapshot> spotUndo_;
  std::vector<std::string> programsAllowed_;  // program paths the user agreed to run
  std::vector<std::function<void(Host&)>> paintMessages_;
};

}  // namespace kenmo
