// A card browser over a small dataset, with recording stand-ins for the card windows, the
// search window's list and the desktop.
#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "cards/card_browser.h"
#include "platform/profile_file.h"
#include "query/query_context.h"
#include "scripted_host.h"
#include "shell/options.h"
#include "store/dataset.h"
#include "temp_dir.h"

namespace kenmo::testing {

class FakeCardWindow : public CardWindow {
 public:
  explicit FakeCardWindow(Size client) : client_(client) {}
  virtual ~FakeCardWindow() = default;
  Size clientSize() const override { return client_; }
  void invalidate(const Rect& area) override { invalidated.push_back(area); }
  void scroll(int dx, int dy, const Rect&) override { scrolled.push_back({dx, dy}); }
  void titleChanged() override {}
  void buttonsChanged() override {}
  void scrollBarsChanged() override {}
  void showRubberBand(const std::optional<Rect>& rect) override { rubberBand = rect; }
  void showSpotTip(const std::string& text) override { tip = text; }
  void showRubberLine(const std::optional<Rect>& line) override { rubberLine = line; }
  void focus() override { ++focusCalls; }
  bool hasFocus() const override { return false; }
  bool isIconic() const override { return false; }
  void restore() override {}
  bool isMaximized() const override { return maximized; }
  void setEnabled(bool on) override { enabled = on; }
  void setCursor(CardCursor c) override { cursor = c; }
  void captureMouse(bool) override {}
  CardScreenPlacement placement() const override { return screen; }
  void copyAreaToClipboard(const Rect& area, const std::optional<LogicalPalette>&) override {
    clipboardArea = area;
  }
  void destroy() override { destroyed = true; }
  bool defersPaintMessages() const override { return defers; }

  Size client_;
  std::vector<Rect> invalidated;
  std::vector<Point> scrolled;
  std::optional<Rect> rubberBand;
  std::optional<Rect> rubberLine;
  std::string tip;
  std::optional<Rect> clipboardArea;
  CardScreenPlacement screen;
  int focusCalls = 0;
  bool enabled = true;
  bool maximized = false;
  CardCursor cursor = CardCursor::Arrow;
  bool destroyed = false;
  bool defers = false;
};

// A sorted list box as the search window keeps it.
class FakeSearchList : public CardSearchList {
 public:
  int count() const override { return static_cast<int>(entries.size()); }
  int selection() const override { return selected; }
  void select(int index) override { selected = index; }
  std::string entry(int index) const override { return entries.at(static_cast<std::size_t>(index)); }
  int findEntry(const std::string& text, int limit) const override {
    int n = std::min(limit, count());
    for (int i = 0; i < n; ++i)
      if (entries[static_cast<std::size_t>(i)] == text) return i;
    return -1;
  }
  bool newCardOption() const override { return newCard; }
  void setNewCardOption(bool on) override { newCard = on; }
  void setVisible(bool on) override { visible = on; }
  void showAndFocus() override { visible = true; }

  std::vector<std::string> entries;
  int selected = -1;
  bool newCard = true;
  bool visible = true;
};

class FakeView : public SearchView {
 public:
  explicit FakeView(FakeSearchList& list) : list_(list) {}
  void showEntries(const std::vector<std::string>& entries) override {
    list_.entries = entries;
    std::sort(list_.entries.begin(), list_.entries.end());
    list_.selected = -1;
  }
  void showStatus(const std::string&) override {}

 private:
  FakeSearchList& list_;
};

// Update mode's dialogs answered from a script (each answer used once, then Cancel).
class ScriptedEditDialogs : public SingleEditDialogs {
 public:
  std::int32_t loadObject(const std::vector<std::string>& entries) override {
    shownEntries = entries;
    return take(objects, 0);
  }
  std::optional<SavedText> saveObject(const SavedText& start) override {
    startedWith.push_back(start);
    return take(savedObjects, std::optional<SavedText>{});
  }
  int loadForeground(const std::vector<std::string>& entries) override {
    shownEntries = entries;
    return take(frames, 0);
  }
  std::optional<SavedText> saveForeground(const SavedText& start) override {
    startedWith.push_back(start);
    return take(savedFrames, std::optional<SavedText>{});
  }
  std::optional<std::vector<std::int32_t>> editAttributes(
      QueryContext&, const std::vector<std::int32_t>& pairs) override {
    shownPairs = pairs;
    return take(attributes, std::optional<std::vector<std::int32_t>>{});
  }
  std::optional<SpotForm> editSpot(QueryContext&, const SpotForm& start, const TextDefaults&) override {
    spotsShown.push_back(start);
    return take(spots, std::optional<SpotForm>{});
  }
  std::optional<std::pair<std::int16_t, std::int16_t>> spotTextProperties(
      std::int16_t, std::int16_t, const TextDefaults&) override {
    return take(textBits, std::optional<std::pair<std::int16_t, std::int16_t>>{});
  }
  std::string chooseBackgroundFile() override { return take(files, std::string()); }
  BackgroundCode confirmFileType(const std::string&) override { return take(types, BackgroundCode{0}); }

  template <typename T>
  static T take(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T next = std::move(queue.front());
    queue.pop_front();
    return next;
  }
  std::deque<std::int32_t> objects;
  std::deque<std::optional<SavedText>> savedObjects;
  std::deque<int> frames;
  std::deque<std::optional<SavedText>> savedFrames;
  std::deque<std::optional<std::vector<std::int32_t>>> attributes;
  std::deque<std::optional<SpotForm>> spots;
  std::deque<std::optional<std::pair<std::int16_t, std::int16_t>>> textBits;
  std::deque<std::string> files;
  std::deque<BackgroundCode> types;
  std::vector<std::string> shownEntries;
  std::vector<std::int32_t> shownPairs;
  std::vector<SavedText> startedWith;
  std::vector<SpotForm> spotsShown;
};

class FakeDesk : public CardDesk {
 public:
  SingleEditDialogs& singleEditDialogs() override { return dialogs; }
  ScriptedEditDialogs dialogs;
  CardWindow* createCardWindow(Card&, const CardWindowPlacement& p) override {
    placements.push_back(p);
    windows.push_back(std::make_unique<FakeCardWindow>(client));
    return windows.back().get();
  }
  Size screenSize() const override { return {1024, 768}; }
  CardSearchList& searchList() override { return list; }
  QueryContext& queryContext() override { return *context; }
  bool openWithDesktop(const std::string& path) override {
    opened.push_back(path);
    return desktopAnswers;
  }
  bool startProgram(const std::string& path) override {
    started.push_back(path);
    return true;
  }
  void showHelp(int command) override { help.push_back(command); }
  void enableMainWindows(bool) override {}
  void showDetails(Card&) override {}

  Size client{510, 455};
  FakeSearchList list;
  QueryContext* context = nullptr;
  std::vector<CardWindowPlacement> placements;
  std::vector<std::unique_ptr<FakeCardWindow>> windows;  // every window made, destroyed or not
  std::vector<std::string> opened;
  std::vector<std::string> started;
  std::vector<int> help;
  bool desktopAnswers = true;
};

// The Values picker of a prompt or a blackboard condition, answered from a script.
class ScriptedValues : public QueryPrompts {
 public:
  ValuesChoice pickValues(std::string_view name, const std::vector<std::string>& entries) override {
    asked.emplace_back(name);
    shown = entries;
    return answer;
  }
  int pickName(const std::vector<std::string>&) override { return -1; }
  ValuesChoice answer;
  std::vector<std::string> asked;
  std::vector<std::string> shown;
};

// What the store tells the cards, as the main window passes it on.
class BrowserObserver : public DatasetObserver {
 public:
  void closeCardsShowing(std::int32_t obj) override { browser->closeCardsShowing(obj); }
  void renumberCardObject(std::int32_t from, std::int32_t to) override {
    browser->renumberCardObjects(from, to);
  }
  std::int32_t frontCardObject() override { return browser->frontCardObject(); }
  CardBrowser* browser = nullptr;
};

class CardFixture {
 public:
  CardFixture();

  // An object with a background file; returns its Obj index.
  std::int32_t object(std::int32_t id, std::string_view description,
                      std::string_view background = {}, BackgroundCode type = 0);
  // A frame numbered `number` with `spots`, given to object `obj` when it is not 0.
  ForegroundEntry& frame(std::int16_t number, std::vector<HotSpot> spots, std::int32_t obj = 0);
  // A spot of `style` and `action` from (x1, y1) to (x2, y2), with its two texts.
  HotSpot spot(std::int16_t style, std::int16_t action, float x1, float y1, float x2, float y2,
               std::string_view text = {}, std::string_view actionText = {});
  // Links the pair (name, value) to object `obj`; returns the pair.
  std::int32_t pair(std::int32_t obj, std::string_view name, std::string_view value);
  // Every object in the search list and the window's list.
  void listAll();
  // Selects the entry of `obj` in the window's list.
  void selectObject(std::int32_t obj);
  FakeCardWindow& window(const Card& card) { return static_cast<FakeCardWindow&>(*card.window); }
  // Paints `card` on a recording canvas and returns the recorded calls.
  std::string paint(Card& card);
  std::vector<std::int32_t> searchIds() const;

  TempDir dir;
  ScriptedHost host;
  BrowserObserver observer;
  ProfileFile ini;
  Options options;
  Dataset ds;
  FakeDesk desk;
  FakeView view{desk.list};
  ScriptedValues values;
  QueryContext ctx{ds};
  CardBrowser browser;
};

// A small 24-bit BMP of `width` x `height` pixels, all of `color` (blue, green, red).
std::string bmpBytes(int width, int height, RgbQuad color);

}  // namespace kenmo::testing
