/*
 * Shows the objects of the search list and runs the commands that narrow, undo or reset it. Menu
 * entries, the button and a double click meet in dispatch(), which gives help mode the first say,
 * refreshes the options in ctx_ and then runs a step or a dialog on that context. Results come
 * back through the SearchView methods, for which ctx_.view points at this window. Setting the
 * status line also rebuilds the steps list, so the two change together.
 */
#include "ui/search_window.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>

#include "query/list_entry.h"
#include "query/search_list.h"
#include "query/search_steps.h"
#include "shell/search_menu.h"
#include "ui/dialog_controls.h"
#include "ui/entry_list.h"
#include "ui/filter_dialog.h"
#include "ui/menu_builder.h"
#include "ui/query_dialog.h"
#include "ui/query_pickers.h"

namespace kenmo::ui {

// ctx_ is given the raw pointer held by prompts_, so prompts_ must stay declared before ctx_ in
// the class: it is then built first and destroyed last.
SearchWindow::SearchWindow(Host& host, Dataset& dataset, Options& options, ProfileFile& ini,
                           QWidget* owner)
    // A tool window of its owner: the window manager keeps it above the main window and
    // minimises it with it, however often the main window is clicked.
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      host_(host),
      dataset_(dataset),
      options_(options),
      ini_(ini),
      prompts_(std::make_unique<DialogPrompts>(this, &dataset)),
      ctx_(dataset, queryOptions(options, ini), prompts_.get()) {
  setObjectName(kSearchWindowClass);
  setWindowTitle("Search");
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  // move() places the frame, title bar included, where setGeometry would place the client area.
  move(4, 40);
  resize(290, 410);
  ctx_.view = this;
  if (owner) owner->installEventFilter(this);

  auto* bar = new QMenuBar(this);
  actions_ = buildMenuBar(bar, searchMenu(), [this](int id) { dispatch(id); });
  bar->setGeometry(0, 0, 290, bar->sizeHint().height());
  int top = bar->sizeHint().height();

  status_ = new QLabel(this);
  status_->setGeometry(10, top + 5, 220, 18);
  // The steps since the last reset, shown on demand below the window's own controls.
  stepsButton_ = new QToolButton(this);
  stepsButton_->setText("Steps");
  stepsButton_->setCheckable(true);
  stepsButton_->setToolTip("Show how the search list was narrowed, step by step");
  stepsButton_->setGeometry(232, top + 3, 48, 20);
  steps_ = new QListWidget(this);
  steps_->setAccessibleName("Search steps");
  steps_->setGeometry(10, top + 370, 269, 110);
  steps_->hide();
  list_ = new QListWidget(this);
  list_->setAccessibleName("Available Objects:");
  // Sorting means a row number says nothing about the order in which entries were supplied;
  // objects are found by the index read from the entry itself.
  list_->setSortingEnabled(true);
  list_->setGeometry(10, top + 26, 269, 310);
  setControlId(list_, kCtlSearchEntries);
  showButton_ = new QPushButton("Show Object", this);
  showButton_->setGeometry(10, top + 340, 130, 25);
  showButton_->setEnabled(false);
  setControlId(showButton_, kCmdShowObject);
  newCard_ = new QCheckBox("&In a new card", this);
  newCard_->setGeometry(150, top + 340, 110, 25);
  newCard_->setChecked(true);
  setControlId(newCard_, kCmdInNewCard);
  resize(290, 410 + top);
  // The height with the steps list closed. With a menu bar 20 high it is 430; opening the list
  // adds 120 and gives 550, which holds the list from 390 to 500.
  baseHeight_ = 410 + top;
  connect(stepsButton_, &QToolButton::toggled, this, [this](bool on) {
    steps_->setVisible(on);
    resize(width(), baseHeight_ + (on ? 120 : 0));
  });
  // The row is worked out before backToStep runs, because the undo steps rebuild this list and
  // delete the item.
  connect(steps_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    backToStep(steps_->row(item));
  });

  connect(showButton_, &QPushButton::clicked, this, [this] { dispatch(kCmdShowObject); });
  // The box has toggled itself already: the flag behind it is its state.
  connect(newCard_, &QCheckBox::clicked, this, [this] {
    // When help mode takes the click, the box is toggled back to its old state. toggle() does not
    // emit clicked, so this handler is not entered again; going through dispatch() would toggle
    // the box a second time.
    if (helpCommand && helpCommand(kCmdInNewCard)) newCard_->toggle();
  });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { dispatch(kCmdShowObject); });
  connect(list_, &QListWidget::itemSelectionChanged, this, [this] { notifySelection(); });
  showSearchStatus();
}

// Detaches the view first, so that nothing can report to a window that is being torn down.
SearchWindow::~SearchWindow() {
  ctx_.view = nullptr;
}

void SearchWindow::refreshOptions() {
  ctx_.options = queryOptions(options_, ini_);
}

void SearchWindow::notifySelection() {
  if (selectionChanged) selectionChanged();
}

// A stored search list wins; without one, all objects are listed if the dataset has any. The
// options are refreshed first because both fills read them from ctx_.
void SearchWindow::showForDataset() {
  refreshOptions();
  if (dataset_.searchList != 0)
    refreshSearchWindow(ctx_, true);
  else if (dataset_.treeCount[kObjectsTree] > 0)
    fillSearchListAll(ctx_);
  showSearchStatus();
  show();
}

void SearchWindow::showSteps() {
  trimSearchSteps(ctx_);
  steps_->clear();
  std::int64_t total = dataset_.treeCount[kObjectsTree];
  steps_->addItem(QString("All objects (%1)").arg(total));
  for (const SearchStep& step : ctx_.steps)
    steps_->addItem(QString("%1 (%2)").arg(fromCp1252(step.label)).arg(step.count));
  steps_->setCurrentRow(steps_->count() - 1);
}

void SearchWindow::backToStep(int row) {
  // Row 0 is the whole dataset, row k the list after step k: one undo per step above it.
  int undos = static_cast<int>(ctx_.steps.size()) - row;
  // With three steps, row 1 gives 3 - 1 = 2 undos and the last row gives 0, so nothing runs. The
  // number is fixed before the loop because the steps list is rebuilt after each undo.
  for (int i = 0; i < undos; ++i) runSearchStep(&undoSearchStep);
}

QueryContext& SearchWindow::context() {
  refreshOptions();
  return ctx_;
}

// The dataset must be empty already, since the status text and the "All objects" total are read
// from it. The steps are dropped before the status is set, which redraws them.
void SearchWindow::clear() {
  ctx_.shownEntries.clear();
  ctx_.steps.clear();
  showEntries({});
  showSearchStatus();
}

void SearchWindow::refill() {
  refreshOptions();
  refreshSearchWindow(ctx_, true);
}

void SearchWindow::showSearchStatus() {
  showStatus(searchStatusText(dataset_));
}

void SearchWindow::showEntries(const std::vector<std::string>& entries) {
  setEntries(list_, entries);
  // Tells the listener even if refilling the list raised no selection signal of its own.
  notifySelection();
}

void SearchWindow::showStatus(const std::string& text) {
  status_->setText(fromCp1252(text));
  showSteps();
}

QString SearchWindow::statusText() const {
  return status_->text();
}

QAction* SearchWindow::action(int id) const {
  auto it = actions_.find(id);
  return it == actions_.end() ? nullptr : it->second;
}

void SearchWindow::dispatch(int id) {
  if (helpCommand && helpCommand(id)) return;
  refreshOptions();
  switch (id) {
    case kCmdFilter:
    case kCmdQuery:
      runDialog(id);
      break;
    case kCmdUndo:
      runSearchStep(&undoSearchStep);
      break;
    case kCmdReset:
      // The lambda captures nothing, so it converts to the plain function pointer that
      // runSearchStep takes, while fixing the second argument.
      runSearchStep([](QueryContext& ctx) { return resetSearchList(ctx, false); });
      break;
    case kCmdHide:
      hide();
      break;
    case kCmdShowObject:
      showObject();
      break;
    case kCmdInNewCard:
      newCard_->toggle();
      break;
    default:
      break;
  }
}

// Runs one step with the window hidden and the wait cursor on, then updates the selection and
// status before showing it again. The step's return value is not used. In UiHost, turning the wait
// cursor on also discards an earlier Escape press, so that it cannot stop this step.
void SearchWindow::runSearchStep(int (*step)(QueryContext&)) {
  host_.setWaitCursor(true);
  hide();
  step(ctx_);
  notifySelection();
  showSearchStatus();
  show();
  host_.setWaitCursor(false);
}

void SearchWindow::runDialog(int id) {
  // Modal: the main window and the cards stay disabled while it is open.
  if (id == kCmdQuery) {
    QueryDialog dialog(ctx_, this, &ini_);
    dialog.exec();
  } else {
    FilterDialog dialog(ctx_, this);
    dialog.exec();
  }
  // Done whichever way the dialog was closed, as its result is not looked at.
  notifySelection();
  showSearchStatus();
}

void SearchWindow::showObject() {
  std::int32_t obj = selectedListedObject();
  // A double click gets here even while the button is disabled, hence the test for an empty
  // openObject_.
  if (obj != 0 && openObject_) openObject_(obj, newCard_->isChecked());
}

void SearchWindow::setOpenObject(std::function<void(std::int32_t, bool)> open) {
  openObject_ = std::move(open);
  showButton_->setEnabled(static_cast<bool>(openObject_));
}

int SearchWindow::selectListedObject(std::int32_t obj) {
  for (int row = 0; row < list_->count(); ++row) {
    QListWidgetItem* item = list_->item(row);
    if (entryIndex(entryOf(item)) == obj) {
      list_->setCurrentItem(item);
      // Positions are returned from 1, so the first row gives 1 and 0 is left to mean "not
      // listed".
      return row + 1;
    }
  }
  list_->clearSelection();
  return 0;
}

// Being current is not enough: clearSelection() leaves the current item in place, so without the
// isSelected() test a cleared selection would still name an object.
std::int32_t SearchWindow::selectedListedObject() const {
  QListWidgetItem* item = list_->currentItem();
  return item && item->isSelected() ? entryIndex(entryOf(item)) : 0;
}

void SearchWindow::setNewCardOption(bool on) {
  newCard_->setChecked(on);
}

bool SearchWindow::newCardOption() const {
  return newCard_->isChecked();
}

void SearchWindow::keepOffOwnerMenuBar() {
  auto* main = qobject_cast<QMainWindow*>(parentWidget());
  if (!main || !main->isVisible() || !main->menuBar()) return;
  const QMenuBar* bar = main->menuBar();
  const QRect menu(bar->mapToGlobal(QPoint(0, 0)), bar->size());
  const QRect frame = frameGeometry();
  // QRect::bottom() is the last row inside the bar: a bar at y 30 and 22 high has bottom 51, so
  // the frame moves to 52. The horizontal position is kept.
  if (frame.intersects(menu)) move(frame.x(), menu.bottom() + 1);
}

void SearchWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  keepOffOwnerMenuBar();
}

bool SearchWindow::eventFilter(QObject* watched, QEvent* event) {
  // A maximised main window grows under the window manager after this window was placed.
  if (watched == parentWidget() && isVisible()) {
    switch (event->type()) {
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowStateChange:
        keepOffOwnerMenuBar();
        break;
      default:
        break;
    }
  }
  // The owner's events are watched but not consumed, so the main window still handles its own
  // moves and resizes.
  return QWidget::eventFilter(watched, event);
}

// Without a helpKey hook, F1 is passed on like any other key.
void SearchWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F1 && helpKey) {
    helpKey((event->modifiers() & Qt::ShiftModifier) != 0);
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace kenmo::ui
