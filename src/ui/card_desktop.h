// The card browser's view of the program's windows: card windows owned by the main window, the
// search window's list, the desktop's file associations, help and the main windows' enabling.
#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <string>

#include "cards/card_desk.h"
#include "render/background_type.h"
#include "store/dataset.h"

class QWidget;

namespace kenmo {
class CardBrowser;
}

namespace kenmo::ui {

class HelpWindow;
class QtSingleEditDialogs;
class SearchWindow;

class CardDesktop : public CardDesk, public CardSearchList {
 public:
  // `directory` is the program's file-dialog folder; `switches` the file types offered.
  CardDesktop(QWidget* mainWindow, SearchWindow& search, HelpWindow& help, const Dataset& dataset,
              std::string& directory, TypeSwitches switches);
  ~CardDesktop() override;
  void setBrowser(CardBrowser* browser) { browser_ = browser; }
  // The file types the background dialogs offer from now on.
  void setTypeSwitches(TypeSwitches switches);

  // CardDesk
  CardWindow* createCardWindow(Card& card, const CardWindowPlacement& placement) override;
  Size screenSize() const override;
  CardSearchList& searchList() override { return *this; }
  QueryContext& queryContext() override;
  bool openWithDesktop(const std::string& path) override;
  bool startProgram(const std::string& path) override;
  void showHelp(int command) override;
  void enableMainWindows(bool enable) override;
  void showDetails(Card& card) override;
  SingleEditDialogs& singleEditDialogs() override;
  void singleEditOpened(bool open) override {
    if (singleEditChanged) singleEditChanged(open);
  }
  std::function<void(bool open)> singleEditChanged;

  // CardSearchList, over the search window's list box
  int count() const override;
  int selection() const override;
  void select(int index) override;
  std::string entry(int index) const override;
  int findEntry(const std::string& text, int limit) const override;
  bool newCardOption() const override;
  void setNewCardOption(bool on) override;
  void setVisible(bool visible) override;
  void showAndFocus() override;

 private:
  QWidget* main_;
  SearchWindow& search_;
  HelpWindow& help_;
  const Dataset& dataset_;
  std::unique_ptr<QtSingleEditDialogs> dialogs_;
  CardBrowser* browser_ = nullptr;
};

}  // namespace kenmo::ui
