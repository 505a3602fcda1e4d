/*
 * Lets the card browser reach the Qt windows without knowing them: it creates card widgets, opens
 * dialogs over the right owner and passes list calls on to the search window's list widget. The
 * browser is set after construction through setBrowser; until then no card window can be made and
 * the edit dialogs belong to the main window. List rows are numbered from 0, and -1 stands for no
 * row.
 */
#include "ui/card_desktop.h"

#include "cards/card_browser.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QUrl>

#include "cards/card_details.h"
#include "ui/card_widget.h"
#include "ui/details_dialog.h"
#include "ui/entry_list.h"
#include "ui/help_window.h"
#include "ui/qt_single_edit_dialogs.h"
#include "ui/search_window.h"

namespace kenmo::ui {

CardDesktop::CardDesktop(QWidget* mainWindow, SearchWindow& search, HelpWindow& help,
                         const Dataset& dataset, std::string& directory, TypeSwitches switches)
    : main_(mainWindow),
      search_(search),
      help_(help),
      dataset_(dataset),
      dialogs_(std::make_unique<QtSingleEditDialogs>(mainWindow, directory, switches)) {}

CardDesktop::~CardDesktop() = default;

SingleEditDialogs& CardDesktop::singleEditDialogs() {
  // Over the single-edit card, so that its dialogs never open behind it.
  Card* card = browser_ ? browser_->singleEditCard() : nullptr;
  // A cross-cast from the card's window interface to its widget side. It gives null for a missing
  // window or one that is no widget, and the main window then owns the dialogs.
  auto* widget = card ? dynamic_cast<QWidget*>(card->window) : nullptr;
  dialogs_->setOwner(widget ? widget : main_);
  return *dialogs_;
}

void CardDesktop::setTypeSwitches(TypeSwitches switches) {
  // The constructor made the dialogs, so they are the Qt ones.
  static_cast<QtSingleEditDialogs&>(*dialogs_).setSwitches(switches);
}

CardWindow* CardDesktop::createCardWindow(Card& card, const CardWindowPlacement& placement) {
  if (!browser_) return nullptr;
  // The main window is the Qt parent and owns the widget; the caller gets a plain pointer and must
  // not delete it.
  auto* widget = new CardWidget(*browser_, card, main_);
  // The frame is the window manager's: take its margins from the main window, so that the
  // card's whole window keeps its place at the screen's corner.
  const Rect& f = placement.frame;
  QRect frame = main_->frameGeometry();
  QRect inner = main_->geometry();
  int left = inner.x() - frame.x();
  int top = inner.y() - frame.y();
  int extraWidth = frame.width() - inner.width();
  int extraHeight = frame.height() - inner.height();
  // setGeometry places the inner area, while f is a whole frame. With side and bottom margins of 4
  // and a top margin of 30, left is 4, top 30, extraWidth 8 and extraHeight 34, so the inner area
  // starts at f.left - 4, f.top - 4. Its size is that of f, and the outer window then ends at
  // f.right and f.bottom, growing to the left and upwards.
  widget->setGeometry(f.left - extraWidth + left, f.top - extraHeight + top, f.right - f.left,
                      f.bottom - f.top);
  if (placement.maximized) widget->showMaximized();
  else widget->show();
  return widget;
}

Size CardDesktop::screenSize() const {
  QScreen* screen = main_->screen() ? main_->screen() : QGuiApplication::primaryScreen();
  // With no screen at all a fixed size keeps the placement arithmetic working.
  if (!screen) return {1024, 768};
  QRect r = screen->availableGeometry();
  return {r.width(), r.height()};
}

QueryContext& CardDesktop::queryContext() { return search_.context(); }

bool CardDesktop::openWithDesktop(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

bool CardDesktop::startProgram(const std::string& path) {
  // The path is the program itself: no shell, no arguments.
  return QProcess::startDetached(QString::fromStdString(path), {});
}

void CardDesktop::showHelp(int command) {
  if (command == 0) help_.showContents();
  else help_.showContext(command);
}

void CardDesktop::enableMainWindows(bool enable) {
  main_->setEnabled(enable);
  search_.setEnabled(enable);
}

void CardDesktop::showDetails(Card& card) {
  auto* owner = dynamic_cast<QWidget*>(card.window);
  std::vector<std::string> entries = detailsEntries(dataset_, card.entry().object);
  std::vector<std::string> linked = linkedFromEntries(dataset_, card.entry().object);
  // The object's own details come first and the entries linking to it follow in the same list.
  entries.insert(entries.end(), linked.begin(), linked.end());
  DetailsDialog dialog(entries, owner ? owner : main_);
  dialog.exec();
}

int CardDesktop::count() const { return search_.entryList()->count(); }

int CardDesktop::selection() const {
  QListWidget* list = search_.entryList();
  QListWidgetItem* item = list->currentItem();
  // Qt keeps a current item even when nothing is selected, so being current is not enough.
  return item && item->isSelected() ? list->row(item) : -1;
}

void CardDesktop::select(int index) {
  QListWidget* list = search_.entryList();
  if (index < 0 || index >= list->count()) {
    // This leaves the current item in place, which is why selection() tests isSelected as well.
    list->clearSelection();
    return;
  }
  list->setCurrentRow(index);
  list->scrollToItem(list->item(index));
}

std::string CardDesktop::entry(int index) const {
  QListWidgetItem* item = search_.entryList()->item(index);
  // Qt returns null for a row outside the list, which becomes an empty entry.
  return item ? entryOf(item) : std::string();
}

int CardDesktop::findEntry(const std::string& text, int limit) const {
  QListWidget* list = search_.entryList();
  // Only rows below the limit are searched: with limit 5 and 8 rows, rows 0 to 4. The first of
  // several equal entries wins.
  int n = std::min(limit, list->count());
  for (int row = 0; row < n; ++row)
    if (entryOf(list->item(row)) == text) return row;
  return -1;
}

bool CardDesktop::newCardOption() const { return search_.newCardOption(); }
void CardDesktop::setNewCardOption(bool on) { search_.setNewCardOption(on); }
void CardDesktop::setVisible(bool visible) { search_.setVisible(visible); }

void CardDesktop::showAndFocus() {
  // A hidden or minimised window must be shown before it can be raised and take the focus.
  search_.showNormal();
  search_.raise();
  search_.activateWindow();
  search_.setFocus();
}

}  // namespace kenmo::ui
