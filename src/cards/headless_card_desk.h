// A card browser without a screen: windows that only have a size and a desk with no search
// window, no desktop and no dialogs. What kenmo-tool and the benchmarks paint cards with.
#pragma once

#include <memory>
#include <vector>

#include "cards/card_desk.h"
#include "cards/card_window.h"

namespace kenmo {

class HeadlessCardWindow : public CardWindow {
 public:
  explicit HeadlessCardWindow(Size client) : client_(client) {}
  virtual ~HeadlessCardWindow() = default;

  Size clientSize() const override { return client_; }
  void invalidate(const Rect&) override {}
  void scroll(int, int, const Rect&) override {}
  void titleChanged() override {}
  void buttonsChanged() override {}
  void scrollBarsChanged() override {}
  void showRubberBand(const std::optional<Rect>&) override {}
  void showRubberLine(const std::optional<Rect>&) override {}
  void showSpotTip(const std::string&) override {}
  void focus() override {}
  bool hasFocus() const override { return false; }
  bool isIconic() const override { return false; }
  void restore() override {}
  bool isMaximized() const override { return false; }
  void setEnabled(bool) override {}
  void setCursor(CardCursor) override {}
  void captureMouse(bool) override {}
  CardScreenPlacement placement() const override;
  void copyAreaToClipboard(const Rect&, const std::optional<LogicalPalette>&) override {}
  void destroy() override {}

 private:
  Size client_;
};

class HeadlessCardDesk : public CardDesk, private CardSearchList {
 public:
  // Every card window gets `client` as its client size.
  HeadlessCardDesk(Dataset& ds, Size client) : query_(ds), client_(client) {}

  CardWindow* createCardWindow(Card&, const CardWindowPlacement&) override;
  // Room for any card size, so that a card is never opened maximised.
  Size screenSize() const override { return {32767, 32767}; }
  CardSearchList& searchList() override { return *this; }
  QueryContext& queryContext() override { return query_; }
  bool openWithDesktop(const std::string&) override { return false; }
  bool startProgram(const std::string&) override { return false; }
  void showHelp(int) override {}
  void enableMainWindows(bool) override {}
  void showDetails(Card&) override {}

 private:
  // An empty search list.
  int count() const override { return 0; }
  int selection() const override { return -1; }
  void select(int) override {}
  std::string entry(int) const override { return {}; }
  int findEntry(const std::string&, int) const override { return -1; }
  bool newCardOption() const override { return false; }
  void setNewCardOption(bool) override {}
  void setVisible(bool) override {}
  void showAndFocus() override {}

  QueryContext query_;
  Size client_;
  std::vector<std::unique_ptr<HeadlessCardWindow>> windows_;
};

}  // namespace kenmo
