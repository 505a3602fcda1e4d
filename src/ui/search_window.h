// The search window ("SearchWClass", caption "Search"): the search list's first 499 objects in a
// sorted list, its status line, and the commands of "SearchMenu" that act on the search list.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/profile_file.h"
#include "query/query_context.h"
#include "shell/options.h"
#include "store/dataset.h"

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace kenmo::ui {

class DialogPrompts;

// The window's class name (its object name); dispatch() plays the part of its window procedure,
// SEARCH_WIN_PROC.
inline constexpr const char* kSearchWindowClass = "SearchWClass";

class SearchWindow : public QWidget, public SearchView {
 public:
  // Created hidden, owned by `owner` (the main window); reads the options on every command.
  SearchWindow(Host& host, Dataset& dataset, Options& options, ProfileFile& ini,
               QWidget* owner = nullptr);
  ~SearchWindow() override;

  // After a dataset was opened: its stored search list (or, without one, every object) listed,
  // the status line set and the window shown.
  void showForDataset();
  // The dataset was cleared: the list emptied and the status line "0 out of 0 objects".
  void clear();
  // Refills the list and the status line from the search list as it stands.
  void refill();
  // Sets the status line from the search count (ShowSearchStatus).
  void showSearchStatus();

  // Runs command `id` of the menu or the controls (201..207).
  void dispatch(int id);

  // Selects the entry of object `obj`: its position plus one, or 0 (selection cleared) when it is
  // not listed.
  int selectListedObject(std::int32_t obj);
  // The Obj index of the selected entry, or 0.
  std::int32_t selectedListedObject() const;
  // The "In a new card" check box and the flag behind it.
  void setNewCardOption(bool on);
  bool newCardOption() const;

  // Hooks for the card browser. Opening an object (206, a double click) stays disabled until
  // setOpenObject gives one; `newCard` is the check box, the browser decides when no card is open.
  void setOpenObject(std::function<void(std::int32_t obj, bool newCard)> open);
  std::function<void()> selectionChanged;  // the selection may have changed
  // The main window's help conventions: F1 (false) and Shift+F1 (true), and help mode, which
  // takes a command (returns true) to show its topic instead of running it.
  std::function<void(bool helpMode)> helpKey;
  std::function<bool(int id)> helpCommand;

  // The query context of the open dataset, with the options as they stand now (for the
  // Blackboard dialog and the card browser).
  QueryContext& context();
  QListWidget* entryList() const { return list_; }
  // The "Steps" list: the whole dataset, then one row per narrowing; activating a row undoes
  // back to it.
  QListWidget* stepsList() const { return steps_; }
  QToolButton* stepsButton() const { return stepsButton_; }
  void backToStep(int row);
  QString statusText() const;
  QAction* action(int id) const;

  // SearchView
  void showEntries(const std::vector<std::string>& entries) override;
  void showStatus(const std::string& text) override;

  // Moves the window's frame below the owner's menu bar when it would cover any of it.
  void keepOffOwnerMenuBar();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void refreshOptions();
  void notifySelection();
  void runSearchStep(int (*step)(QueryContext&));
  void showObject();
  void showSteps();
  void runDialog(int id);

  Host& host_;
  Dataset& dataset_;
  Options& options_;
  ProfileFile& ini_;
  std::unique_ptr<DialogPrompts> prompts_;
  QueryContext ctx_;
  std::function<void(std::int32_t, bool)> openObject_;
  std::map<int, QAction*> actions_;
  QLabel* status_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton* showButton_ = nullptr;
  QCheckBox* newCard_ = nullptr;
  QToolButton* stepsButton_ = nullptr;
  QListWidget* steps_ = nullptr;
  int baseHeight_ = 0;
};

}  // namespace kenmo::ui
