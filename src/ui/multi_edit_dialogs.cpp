/*
 * Four dialogs that gather a choice and keep it in a member for the caller to read after accept().
 * Most list rows carry a record's index inside their entry text: listEntry() writes it and
 * entryIndex() reads it back, so a name or pair can be found again from its row. Texts pass
 * through fromCp1252() for the screen and toCp1252() on the way back. AddPairDialog goes one step
 * further than the others and finds or makes its pair in the dataset before it closes.
 */
#include "ui/multi_edit_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "cards/edit_text_check.h"
#include "editing/multi_object_edits.h"
#include "shell/message_table.h"
#include "store/list_walk.h"
#include "store/tree_index.h"
#include "ui/dialog_controls.h"
#include "ui/entry_list.h"

namespace kenmo::ui {
namespace {

constexpr int kMaxEditText = 900;
constexpr int kRecordFailed = 10;

QPushButton* button(QBoxLayout* row, const QString& text, int id) {
  auto* b = new QPushButton(text);
  setControlId(b, id);
  row->addWidget(b);
  return b;
}

QListWidget* labelledList(QBoxLayout* layout, const QString& label, int id, bool multiple) {
  layout->addWidget(new QLabel(label));
  auto* list = new QListWidget;
  setControlId(list, id);
  if (multiple) list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  layout->addWidget(list);
  return list;
}

QComboBox* editableCombo(int id) {
  auto* box = new QComboBox;
  box->setEditable(true);
  // NoInsert keeps Enter from adding typed text as a new row, so the box lists just what the
  // dialog put there.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->lineEdit()->setMaxLength(kMaxEditText);
  setControlId(box, id);
  return box;
}

// The name entries whose names have a pair among the search list's objects.
bool usedInSearch(const Dataset& ds, std::int32_t pair) {
  // Tests one pair, not a name: its level must be strictly above searchDepth. With a depth of 2, a
  // pair at level 3 counts and one at level 2 does not.
  return ds.pairs[pair].level > ds.searchDepth;
}

}  // namespace

std::vector<std::string> nameEntries(const Dataset& ds) {
  std::vector<std::string> entries;
  treeWalk(ds, kNamesTree, [&](std::int32_t node) {
    const std::int32_t att = ds.trees[node].key;
    entries.push_back(listEntry(attText(ds, att), att));
  });
  return entries;
}

AddPairDialog::AddPairDialog(Dataset& ds, Host& host, QWidget* parent)
    : QDialog(parent), ds_(ds), host_(host) {
  setWindowTitle("Add an Attribute Pair");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("&Names:"));
  names_ = editableCombo(707);
  for (const std::string& entry : nameEntries(ds))
    names_->addItem(fromCp1252(attText(ds, entryIndex(entry))), entryIndex(entry));
  // Adding the first item to an empty combo box makes it current; -1 undoes that, so the dialog
  // opens with no name chosen.
  names_->setCurrentIndex(-1);
  layout->addWidget(names_);
  layout->addWidget(new QLabel("&Values:"));
  values_ = editableCombo(708);
  layout->addWidget(values_);
  listAll_ = new QCheckBox("&List all values");
  setControlId(listAll_, 705);
  layout->addWidget(listAll_);
  auto* row = new QHBoxLayout;
  QPushButton* addButton = button(row, "&Add", 607);
  addButton->setDefault(true);
  QPushButton* cancel = button(row, "Cancel", 2);
  layout->addLayout(row);
  connect(names_, &QComboBox::activated, this, [this] { nameChosen(); });
  connect(listAll_, &QCheckBox::toggled, this, [this] { listAllToggled(); });
  connect(addButton, &QPushButton::clicked, this, [this] { add(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// With "List all values" on, the values box holds the whole values tree and does not depend on the
// name, so it is left alone.
void AddPairDialog::nameChosen() {
  if (listAll_->isChecked()) return;
  values_->clear();
  const std::int32_t name = treeFindKey(ds_, kNamesTree, toCp1252(names_->currentText()), 0);
  forEachItem(ds_, ds_.atts[name].pairs, [&](std::int32_t pair) {
    values_->addItem(fromCp1252(attText(ds_, ds_.pairs[pair].value)));
  });
  values_->setCurrentIndex(-1);
}

void AddPairDialog::listAllToggled() {
  // Switching the check box off goes back to the values of the name in the names box.
  if (!listAll_->isChecked()) return nameChosen();
  values_->clear();
  treeWalk(ds_, kValuesTree, [&](std::int32_t node) {
    values_->addItem(fromCp1252(attText(ds_, ds_.trees[node].key)));
  });
  values_->setCurrentIndex(-1);
}

// Both texts must pass the check before a pair is looked for, and a name that fails ends the test
// before the value is checked. After a failed check or a pair of 0 the dialog stays open with its
// texts.
void AddPairDialog::add() {
  const std::string name = toCp1252(names_->currentText());
  const std::string value = toCp1252(values_->currentText());
  if (!checkEditText(name, host_) || !checkEditText(value, host_)) return;
  pair_ = findOrMakePair(ds_, name, value);
  if (pair_ == 0) {
    host_.reportMessage(kRecordFailed);
    return;
  }
  accept();
}

RemovePairDialog::RemovePairDialog(Dataset& ds, QWidget* parent) : QDialog(parent), ds_(ds) {
  setWindowTitle("Remove an Attribute Pair");
  auto* layout = new QVBoxLayout(this);
  names_ = labelledList(layout, "&Names:", 707, false);
  treeWalk(ds, kNamesTree, [&](std::int32_t node) {
    const std::int32_t att = ds.trees[node].key;
    bool used = false;
    // One pair that passes usedInSearch() is enough to list the name, so a listed name gives
    // nameChosen() at least one value to show.
    forEachItem(ds, ds.atts[att].pairs, [&](std::int32_t p) { used = used || usedInSearch(ds, p); });
    if (used) addEntry(names_, listEntry(attText(ds, att), att));
  });
  values_ = labelledList(layout, "&Values:", 708, true);
  auto* row = new QHBoxLayout;
  QPushButton* removeButton = button(row, "Remove", 1);
  QPushButton* cancel = button(row, "Cancel", 2);
  layout->addLayout(row);
  connect(names_, &QListWidget::currentRowChanged, this, [this] { nameChosen(); });
  connect(removeButton, &QPushButton::clicked, this, [this] { remove(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Value rows carry the index of the pair, not of the value, because pairs are what remove() hands
// back. The same value under two names therefore stands for two different pairs.
void RemovePairDialog::nameChosen() {
  values_->clear();
  if (!names_->currentItem()) return;
  const std::int32_t name = entryIndex(entryOf(names_->currentItem()));
  forEachItem(ds_, ds_.atts[name].pairs, [&](std::int32_t pair) {
    if (usedInSearch(ds_, pair))
      addEntry(values_, listEntry(attText(ds_, ds_.pairs[pair].value), pair));
  });
}

void RemovePairDialog::remove() {
  pairs_.clear();
  for (const std::string& entry : selectedEntries(values_)) pairs_.push_back(entryIndex(entry));
  // With no value selected the dialog stays open, so an accepted dialog holds at least one pair.
  if (pairs_.empty()) return;
  accept();
}

StarterDialog::StarterDialog(const std::vector<std::string>& entries, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Starter Object");
  auto* layout = new QVBoxLayout(this);
  list_ = labelledList(layout, "Available &entries:", 702, false);
  list_->setSortingEnabled(true);
  for (const std::string& entry : entries) addEntry(list_, entry);
  auto* row = new QHBoxLayout;
  QPushButton* setButton = button(row, "Set", 1);
  QPushButton* none = button(row, "None", 3);
  QPushButton* cancel = button(row, "Cancel", 2);
  layout->addLayout(row);
  connect(setButton, &QPushButton::clicked, this, [this] { set(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { set(); });
  connect(none, &QPushButton::clicked, this, [this] {
    starter_ = 0;
    accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Serves both the Set button and a double click; without a current row the dialog stays open and
// starter_ is not touched.
void StarterDialog::set() {
  if (!list_->currentItem()) return;
  starter_ = entryIndex(entryOf(list_->currentItem()));
  accept();
}

SecondaryNamesDialog::SecondaryNamesDialog(Dataset& ds, Host& host, QWidget* parent)
    : QDialog(parent), host_(host) {
  setWindowTitle("Secondary Attributes");
  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  primaryList_ = labelledList(left, "&Primary attribute names:", 707, true);
  layout->addLayout(left);
  auto* middle = new QVBoxLayout;
  toSecondary_ = button(middle, "To secondary", 1027);
  toPrimary_ = button(middle, "To primary", 1028);
  QPushButton* okButton = button(middle, "OK", 1);
  QPushButton* cancel = button(middle, "Cancel", 2);
  layout->addLayout(middle);
  auto* right = new QVBoxLayout;
  secondaryList_ = labelledList(right, "&Secondary names:", 1026, true);
  layout->addLayout(right);
  primaryList_->setSortingEnabled(true);
  secondaryList_->setSortingEnabled(true);
  std::vector<std::string> entries = nameEntries(ds);
  // These three names are added by hand with negative numbers in place of an att index. They are
  // moved and returned like the rest, so primary() can hold -1, -2 or -3.
  entries.push_back(listEntry("_foreground", -1));
  entries.push_back(listEntry("_background", -2));
  entries.push_back(listEntry("_description", -3));
  // A primaryNames of 0 means that no distinction is stored, and all names start on the left.
  // Otherwise the list decides: if it holds 5 and -1, att 5 and _foreground go left and the others
  // right.
  const bool distinction = ds.primaryNames != 0;
  for (const std::string& entry : entries) {
    const bool primary = !distinction || findItem(ds, ds.primaryNames, entryIndex(entry)) != 0;
    addEntry(primary ? primaryList_ : secondaryList_, entry);
  }
  connect(toSecondary_, &QPushButton::clicked, this, [this] { move(true); });
  connect(toPrimary_, &QPushButton::clicked, this, [this] { move(false); });
  connect(okButton, &QPushButton::clicked, this, [this] { ok(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(primaryList_, &QListWidget::itemSelectionChanged, this, [this] { updateButtons(); });
  connect(secondaryList_, &QListWidget::itemSelectionChanged, this, [this] { updateButtons(); });
  updateButtons();
}

void SecondaryNamesDialog::updateButtons() {
  toSecondary_->setEnabled(!primaryList_->selectedItems().isEmpty());
  toPrimary_->setEnabled(!secondaryList_->selectedItems().isEmpty());
}

// Works with entry strings instead of row numbers, because each removal shifts the rows below it
// and the sorted target list chooses its own place for a new row.
void SecondaryNamesDialog::move(bool toSecondary) {
  QListWidget* from = toSecondary ? primaryList_ : secondaryList_;
  QListWidget* to = toSecondary ? secondaryList_ : primaryList_;
  for (const std::string& entry : selectedEntries(from)) {
    for (int row = 0; row < from->count(); ++row) {
      if (entryOf(from->item(row)) != entry) continue;
      // takeItem() gives up the list's ownership, so the item is deleted here. The row numbers are
      // then out of date, hence the break and a new search for the next entry.
      delete from->takeItem(row);
      break;
    }
    addEntry(to, entry);
  }
  updateButtons();
}

// If either list is empty there is nothing to tell apart: the user has to agree, and primary_
// stays empty to say so, while another answer keeps the dialog open. With 2 names left and 3 right
// no question is asked, and primary_ gets the 2 indices in list order.
void SecondaryNamesDialog::ok() {
  primary_.clear();
  if (primaryList_->count() == 0 || secondaryList_->count() == 0) {
    if (host_.ask(BoxKind::Confirmation, kWarningTitle,
                  "No distinction made between primary and secondary names. All will be "
                  "included") != Answer::Ok)
      return;
    accept();
    return;
  }
  for (int row = 0; row < primaryList_->count(); ++row)
    primary_.push_back(entryIndex(entryOf(primaryList_->item(row))));
  accept();
}

}  // namespace kenmo::ui
