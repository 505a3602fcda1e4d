/*
 * Two dialogs that rename the names and the values of a dataset. Each list entry carries the index
 * of its dataset item, which currentIndex() reads back, with 0 for no selection. Choosing an item
 * copies its text into the edit field. update() then checks the field, takes a snapshot, renames,
 * refills the list with the new text selected and hands the snapshot to the changed_ callback.
 * Refilling blocks the list's signals, so it doesn't write into the edit field.
 */
#include "ui/rename_dialogs.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

#include "cards/edit_text_check.h"
#include "editing/rename_attributes.h"
#include "store/list_walk.h"
#include "store/tree_index.h"
#include "ui/dialog_controls.h"
#include "ui/entry_list.h"
#include "ui/multi_edit_dialogs.h"

namespace kenmo::ui {
namespace {

constexpr int kMaxEditText = 900;

QListWidget* labelledList(QBoxLayout* layout, const QString& label, int id) {
  layout->addWidget(new QLabel(label));
  auto* list = new QListWidget;
  setControlId(list, id);
  layout->addWidget(list);
  return list;
}

QLineEdit* labelledField(QBoxLayout* layout, const QString& label) {
  layout->addWidget(new QLabel(label));
  auto* field = new QLineEdit;
  field->setMaxLength(kMaxEditText);
  setControlId(field, 700);
  layout->addWidget(field);
  return field;
}

QCheckBox* checkBox(QBoxLayout* layout, const QString& label, bool checked) {
  auto* box = new QCheckBox(label);
  box->setChecked(checked);
  setControlId(box, 1003);
  layout->addWidget(box);
  return box;
}

// "&Update" and "Close" under the dialog's controls.
QPushButton* addButtons(QDialog* dialog, QBoxLayout* layout) {
  auto* row = new QHBoxLayout;
  auto* update = new QPushButton("&Update");
  setControlId(update, 1);
  update->setDefault(true);
  auto* close = new QPushButton("Close");
  setControlId(close, 2);
  row->addWidget(update);
  row->addWidget(close);
  layout->addLayout(row);
  // Close works the same way in both dialogs and is connected here; the Update button is returned
  // because each dialog connects its own update().
  QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::reject);
  return update;
}

// Selects the first entry whose text starts with `text`.
void selectStartingWith(QListWidget* list, std::string_view text) {
  // Every entry starts with an empty text, so without this test an empty request would select the
  // first row.
  if (text.empty()) return;
  for (int row = 0; row < list->count(); ++row) {
    // An entry holds the item's index besides its text, so the start is compared rather than the
    // whole entry.
    if (!entryOf(list->item(row)).starts_with(text)) continue;
    list->setCurrentRow(row);
    return;
  }
}

std::int32_t currentIndex(const QListWidget* list) {
  // Update and the choice handlers rely on 0 for "nothing selected" and do nothing in that case.
  return list->currentItem() ? entryIndex(entryOf(list->currentItem())) : 0;
}

}  // namespace

EditNameDialog::EditNameDialog(Dataset& ds, Host& host, const Options& options,
                               RenameDialogDone changed, QWidget* parent)
    : QDialog(parent), ds_(ds), host_(host), options_(options), changed_(std::move(changed)) {
  setWindowTitle("Edit Name");
  auto* layout = new QVBoxLayout(this);
  names_ = labelledList(layout, "&Existing names:", 707);
  text_ = labelledField(layout, "&New name:");
  foregrounds_ = checkBox(layout, "Update &foregrounds", true);
  QPushButton* updateButton = addButtons(this, layout);
  fillNames({});
  connect(names_, &QListWidget::currentRowChanged, this, [this] { nameChosen(); });
  connect(updateButton, &QPushButton::clicked, this, [this] { update(); });
}

void EditNameDialog::fillNames(std::string_view select) {
  // Without the blocker, selecting the renamed entry would run nameChosen() and fill the field
  // that update() has just cleared.
  QSignalBlocker quiet(names_);
  setEntries(names_, nameEntries(ds_));
  selectStartingWith(names_, select);
}

void EditNameDialog::nameChosen() {
  if (std::int32_t name = currentIndex(names_)) text_->setText(fromCp1252(attText(ds_, name)));
}

void EditNameDialog::update() {
  const std::int32_t name = currentIndex(names_);
  const std::string text = toCp1252(text_->text());
  // The text is checked last, so checkEditText sees it only when a name is selected and its text
  // really differs.
  if (name == 0 || text == attText(ds_, name) || !checkEditText(text, host_)) return;
  // Has to be taken before the rename, because changed_ receives the dataset's earlier state.
  std::optional<DatasetSnapshot> before = takeSnapshot(ds_, 0);
  if (!renameName(ds_, host_, options_, name, text, foregrounds_->isChecked()).done) return;
  host_.setWaitCursor(false);
  text_->clear();
  // The entries are built anew from the dataset, since the old ones still show the former name.
  fillNames(text);
  if (changed_) changed_(std::move(before));
}

EditValueDialog::EditValueDialog(Dataset& ds, Host& host, const Options& options,
                                 RenameDialogDone changed, QWidget* parent)
    : QDialog(parent), ds_(ds), host_(host), options_(options), changed_(std::move(changed)) {
  setWindowTitle("Edit Value");
  auto* layout = new QVBoxLayout(this);
  names_ = labelledList(layout, "&Names:", 707);
  values_ = labelledList(layout, "&Existing values:", 708);
  text_ = labelledField(layout, "New &value:");
  allNames_ = checkBox(layout, "Replace this value for &ALL names", false);
  QPushButton* updateButton = addButtons(this, layout);
  // The names are filled before the signals are connected, so filling them can't call
  // nameChosen().
  setEntries(names_, nameEntries(ds_));
  connect(names_, &QListWidget::currentRowChanged, this, [this] { nameChosen(); });
  connect(values_, &QListWidget::currentRowChanged, this, [this] { valueChosen(); });
  connect(updateButton, &QPushButton::clicked, this, [this] { update(); });
}

void EditValueDialog::fillValues(std::string_view select) {
  QSignalBlocker quiet(values_);
  values_->clear();
  const std::int32_t name = currentIndex(names_);
  // Walks the chain of pairs that starts at the selected name. Each pair refers to its value by
  // index, and that index goes into the entry so that currentIndex(values_) can find the value
  // again.
  forEachItem(ds_, ds_.atts[name].pairs, [&](std::int32_t pair) {
    const std::int32_t value = ds_.pairs[pair].value;
    addEntry(values_, listEntry(attText(ds_, value), value));
  });
  selectStartingWith(values_, select);
}

// Shows the values of the newly chosen name with none preselected; the edit field keeps its text
// until a value is chosen.
void EditValueDialog::nameChosen() { fillValues({}); }

void EditValueDialog::valueChosen() {
  if (std::int32_t value = currentIndex(values_))
    text_->setText(fromCp1252(attText(ds_, value)));
}

void EditValueDialog::update() {
  const std::int32_t name = currentIndex(names_);
  const std::int32_t value = currentIndex(values_);
  const std::string text = toCp1252(text_->text());
  if (name == 0 || value == 0 || text == attText(ds_, value) || !checkEditText(text, host_))
    return;
  std::optional<DatasetSnapshot> before = takeSnapshot(ds_, 0);
  // With the box checked the value itself is renamed and no name is passed. Otherwise only its
  // combination with the selected name changes: turning "Red" into "Crimson" under one name leaves
  // "Red" under the others.
  const RenameOutcome outcome = allNames_->isChecked()
                                    ? renameValue(ds_, host_, options_, value, text)
                                    : renameCombination(ds_, host_, options_, name, value, text);
  host_.setWaitCursor(false);
  // A rename that wasn't done leaves the field and the list as they are, so the user can correct
  // the text, and changed_ isn't called.
  if (!outcome.done) return;
  text_->clear();
  // names_ keeps its selection, so this lists the values of the same name again and selects the
  // new text.
  fillValues(text);
  if (changed_) changed_(std::move(before));
}

}  // namespace kenmo::ui
