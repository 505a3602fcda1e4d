/*
 * Lets the user build a list of pairs from a name and a value, each picked or typed. Choosing a
 * name fills the values box, addToPairs() turns the two texts into a pair and adds a row, and
 * pairs() reads the indices back from the rows, so the list widget itself holds the result. A
 * row's entry string carries its pair index from a fixed column on, and the code that adds rows
 * and the code that reads them must use the same column.
 */
#include "ui/pairs_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <charconv>
#include <string>

#include "cards/edit_text_check.h"
#include "query/blackboard.h"
#include "query/list_filling.h"
#include "store/tree_index.h"
#include "ui/dialog_controls.h"
#include "ui/entry_list.h"

namespace kenmo::ui {
namespace {

constexpr int kEditLimit = 900;
constexpr std::size_t kPairEntryWidth = 110;  // where the pair index starts in an entry

// The pair index in the hexadecimal tail of a pairs-list entry; 0 when there is none.
std::int32_t pairOfEntry(const std::string& entry) {
  // An entry of 110 characters or fewer has no tail. Otherwise the digits from position 110 on are
  // read: "1a" gives 26, and without a digit there index keeps its 0.
  if (entry.size() <= kPairEntryWidth) return 0;
  std::uint32_t index = 0;
  std::from_chars(entry.data() + kPairEntryWidth, entry.data() + entry.size(), index, 16);
  return static_cast<std::int32_t>(index);
}

// Adds `text` to the sorted names box at its place (ignoring case).
void insertSorted(QComboBox* box, const QString& text) {
  // Looks for the first row that is not smaller: with "alpha" and "Gamma" present, "beta" goes to
  // row 1. An equal name is not filtered out but inserted before its match.
  int row = 0;
  while (row < box->count() && box->itemText(row).compare(text, Qt::CaseInsensitive) < 0) ++row;
  box->insertItem(row, text);
}

QComboBox* editBox(int id) {
  auto* box = new QComboBox;
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->lineEdit()->setMaxLength(kEditLimit);
  setControlId(box, id);
  return box;
}

QPushButton* button(const char* text, int id) {
  auto* b = new QPushButton(text);
  setControlId(b, id);
  // Enter moves the focus between the boxes instead of pressing a button.
  b->setAutoDefault(false);
  return b;
}

QLabel* label(const char* text, QWidget* buddy) {
  auto* l = new QLabel(text);
  l->setBuddy(buddy);
  return l;
}

}  // namespace

PairsDialog::PairsDialog(QueryContext& ctx, const QString& caption,
                         const std::vector<std::int32_t>& pairs, QWidget* parent)
    : QDialog(parent), ctx_(ctx) {
  setWindowTitle(caption);
  names_ = editBox(707);
  values_ = editBox(708);
  listAll_ = new QCheckBox("&List all values");
  setControlId(listAll_, 705);
  add_ = button("&Add to Pairs", 709);
  remove_ = button("&Remove", 710);
  pairs_ = new QListWidget;
  pairs_->setSortingEnabled(true);
  pairs_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  setControlId(pairs_, 702);
  QPushButton* ok = button("&OK", 607);
  QPushButton* cancel = button("Cancel", 2);

  auto* grid = new QGridLayout(this);
  grid->addWidget(label("&Names:", names_), 0, 0);
  grid->addWidget(names_, 1, 0);
  grid->addWidget(label("&Values:", values_), 0, 1);
  grid->addWidget(values_, 1, 1);
  grid->addWidget(listAll_, 2, 1);
  auto* middle = new QHBoxLayout;
  middle->addWidget(add_);
  middle->addWidget(remove_);
  grid->addLayout(middle, 3, 0, 1, 2);
  grid->addWidget(label("&Pairs:", pairs_), 4, 0);
  grid->addWidget(pairs_, 5, 0, 1, 2);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(ok);
  bottom->addWidget(cancel);
  grid->addLayout(bottom, 6, 0, 1, 2);

  for (const std::string& n : listNames(ctx_, NameListMode::Combo))
    insertSorted(names_, fromCp1252(n));
  names_->setCurrentIndex(-1);
  for (std::int32_t pair : pairs) {
    // A pair that is not in use in the dataset gets no row; pairs() makes the same test again when
    // it reads the rows.
    if (ctx_.dataset.pairs.inUse(pair))
      addEntry(pairs_, blackboardEntry(ctx_.dataset, pair), kPairEntryWidth);
  }

  connect(names_, &QComboBox::activated, this, [this] { nameChosen(); });
  connect(values_, &QComboBox::activated, this, [this] { updateButtons(); });
  connect(names_, &QComboBox::editTextChanged, this, [this] { updateButtons(); });
  connect(values_, &QComboBox::editTextChanged, this, [this] { updateButtons(); });
  connect(listAll_, &QCheckBox::toggled, this, [this] { listAllToggled(); });
  connect(pairs_, &QListWidget::itemSelectionChanged, this, [this] { updateButtons(); });
  connect(add_, &QPushButton::clicked, this, [this] { addToPairs(); });
  connect(remove_, &QPushButton::clicked, this, [this] { removePairs(); });
  connect(ok, &QPushButton::clicked, this, [this] { confirm(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The signals were connected after the boxes were filled, so the buttons get their first state
  // here.
  updateButtons();
  names_->setFocus();
}

std::vector<std::int32_t> PairsDialog::pairs() const {
  std::vector<std::int32_t> pairs;
  for (int row = 0; row < pairs_->count(); ++row) {
    std::int32_t pair = pairOfEntry(entryOf(pairs_->item(row)));
    if (ctx_.dataset.pairs.inUse(pair)) pairs.push_back(pair);
  }
  return pairs;
}

// Virtual, so a derived dialog can do its own work on OK; the rows remain readable through pairs()
// after accept().
void PairsDialog::confirm() {
  accept();
}

void PairsDialog::updateButtons() {
  add_->setEnabled(!names_->currentText().isEmpty() && !values_->currentText().isEmpty());
  remove_->setEnabled(!pairs_->selectedItems().isEmpty());
}

// Empties the text along with the rows, so a value typed or picked earlier is not carried over and
// Add stays off until a new one is given.
void PairsDialog::fillValues(const std::vector<std::string>& values) {
  values_->clear();
  for (const std::string& v : values) values_->addItem(fromCp1252(v));
  values_->setCurrentIndex(-1);
  values_->clearEditText();
  updateButtons();
}

// An empty name, or one that is not in the names tree, leaves the values box as it is. So does
// "List all values", whose list does not depend on the name.
void PairsDialog::nameChosen() {
  updateButtons();
  if (listAll_->isChecked()) return;
  std::string name = toCp1252(names_->currentText());
  std::int32_t att = name.empty() ? 0 : treeFindKey(ctx_.dataset, kNamesTree, name, 0);
  if (att == 0) return;
  fillValues(listValuesOf(ctx_, att, ValueListMode::Combo));
}

void PairsDialog::listAllToggled() {
  if (listAll_->isChecked())
    fillValues(listAllValues(ctx_, true).items);
  else
    nameChosen();
}

// Both texts must pass the character check; a pair already listed adds nothing.
void PairsDialog::addToPairs() {
  updateButtons();
  names_->setFocus();
  std::string name = toCp1252(names_->currentText());
  if (!checkEditText(name, ctx_.host())) return;
  std::string value = toCp1252(values_->currentText());
  if (!checkEditText(value, ctx_.host())) return;
  // The entries already shown go to addBlackboardPair() so that it can tell a repeated pair. A
  // repeat, or a pair of 0, ends the command with both texts left in place.
  std::vector<std::string> listed;
  for (int row = 0; row < pairs_->count(); ++row) listed.push_back(entryOf(pairs_->item(row)));
  BlackboardAddition added = addBlackboardPair(ctx_, name, value, listed);
  if (added.pair == 0 || added.listed) return;
  if (added.newName) insertSorted(names_, fromCp1252(name));
  if (added.newPair && values_->findText(fromCp1252(value), Qt::MatchExactly) < 0)
    values_->addItem(fromCp1252(value));
  QListWidgetItem* item = addEntry(pairs_, added.entry, kPairEntryWidth);
  // With the old selection cleared, the new row is the only one selected. The name stays in its
  // box, so another value for it can be added next.
  pairs_->clearSelection();
  pairs_->setCurrentItem(item);
  values_->setCurrentIndex(-1);
  values_->clearEditText();
  updateButtons();
}

void PairsDialog::removePairs() {
  // Deleting an item also takes it out of the list widget. selectedItems() returned a separate
  // list of pointers, so the loop is not disturbed.
  for (QListWidgetItem* item : pairs_->selectedItems()) delete item;
  updateButtons();
}

// Enter moves the focus from names to values to Add, and from the pairs list to Remove. It is not
// passed on to QDialog, so it does not close the dialog; other keys are, and Escape still cancels.
void PairsDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
    return QDialog::keyPressEvent(event);
  updateButtons();
  QWidget* focus = focusWidget();
  auto within = [focus](QWidget* w) { return focus == w || w->isAncestorOf(focus); };
  if (within(names_))
    values_->setFocus();
  else if (within(values_))
    add_->setFocus();
  else if (within(pairs_))
    remove_->setFocus();
}

}  // namespace kenmo::ui
