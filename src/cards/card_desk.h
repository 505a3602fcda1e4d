// What the card browser needs from the rest of the program: new windows, the search window's
// list, the desktop's way of opening files, help, and the dialogs that belong to other windows.
#pragma once

#include <memory>
#include <string>

#include "cards/card_window.h"
#include "cards/single_edit_dialogs.h"
#include "platform/canvas_types.h"
#include "query/query_context.h"

namespace kenmo {

struct Card;

// The search window's list box as the cards use it: sorted entries made by objectEntry().
class CardSearchList {
 public:
  virtual ~CardSearchList() = default;
  virtual int count() const = 0;
  virtual int selection() const = 0;  // -1: none
  virtual void select(int index) = 0;
  virtual std::string entry(int index) const = 0;
  // The index of an entry equal to `text` among the first `limit` entries, or -1.
  virtual int findEntry(const std::string& text, int limit) const = 0;
  virtual bool newCardOption() const = 0;
  virtual void setNewCardOption(bool on) = 0;
  virtual void setVisible(bool visible) = 0;
  virtual void showAndFocus() = 0;
};

struct CardWindowPlacement {
  Rect frame;  // left, top, right, bottom of the window's normal size
  bool maximized = false;
};

class CardDesk {
 public:
  virtual ~CardDesk() = default;
  // A new top-level window for `card`, or nullptr when it fails. The window lives until its
  // destroy() is called.
  virtual CardWindow* createCardWindow(Card& card, const CardWindowPlacement& placement) = 0;
  virtual Size screenSize() const = 0;
  virtual CardSearchList& searchList() = 0;
  virtual QueryContext& queryContext() = 0;
  // Opens `path` with the desktop's default application; false when none took it.
  virtual bool openWithDesktop(const std::string& path) = 0;
  // Starts the program `path` directly, without a shell; false when it did not start.
  virtual bool startProgram(const std::string& path) = 0;
  // The help file at its index (0) or at a command's topic.
  virtual void showHelp(int command) = 0;
  // Enables or disables the main and search windows around a card's modal dialog.
  virtual void enableMainWindows(bool enable) = 0;
  // The Details dialog of a card's object.
  virtual void showDetails(Card& card) = 0;
  // The dialogs of update mode; without a program they all answer Cancel.
  virtual SingleEditDialogs& singleEditDialogs();
  // The single-edit card opened or closed (the main menu's Single Edit item follows it).
  virtual void singleEditOpened(bool /*open*/) {}
};

}  // namespace kenmo
