/*
 * Lets the user pick several values from a list and records the result for the caller to read
 * after the dialog closes. The buttons and a double click end in finish, which sets the outcome
 * and closes the dialog; select first gathers the chosen positions. The count column and its sort
 * box stay out of sight until showCounts is called.
 */
#include "ui/value_picker_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialog_controls.h"
#include "ui/entry_list.h"
#include "ui/value_counts_column.h"

namespace kenmo::ui {

ValuePickerDialog::ValuePickerDialog(std::string_view name, const std::vector<std::string>& entries,
                                     QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(QString("Values of <%1>").arg(fromCp1252(name)));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Available values:"));
  list_ = new QListWidget;
  list_->setSelectionMode(QAbstractItemView::MultiSelection);
  setControlId(list_, 708);
  // The position in `entries` is stored with the item, because the row number stops matching it
  // once the list is sorted by count.
  for (std::size_t i = 0; i < entries.size(); ++i)
    addEntry(list_, entries[i])->setData(Qt::UserRole, static_cast<qulonglong>(i));
  layout->addWidget(list_);
  byCount_ = new QCheckBox("Sort by &count");
  // Sorting needs the counts and row positions that showCounts stores, so the box is hidden until
  // then.
  byCount_->hide();
  connect(byCount_, &QCheckBox::toggled, this, [this](bool on) { sortByValueCount(list_, on); });
  layout->addWidget(byCount_);
  auto* buttons = new QHBoxLayout;
  auto addButton = [&](const char* text, int id, auto slot) {
    auto* b = new QPushButton(text);
    setControlId(b, id);
    connect(b, &QPushButton::clicked, this, slot);
    buttons->addWidget(b);
    return b;
  };
  addButton("Select", 1, [this] { select(); })->setDefault(true);
  addButton("None", 3, [this] { finish(QueryPrompts::Outcome::None); });
  addButton("Cancel", 2, [this] { finish(QueryPrompts::Outcome::Cancelled); });
  layout->addLayout(buttons);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { select(); });
  list_->setFocus();
}

void ValuePickerDialog::showCounts(const std::unordered_map<std::int32_t, std::int64_t>& counts) {
  showValueCounts(list_, counts);
  byCount_->show();
}

void ValuePickerDialog::select() {
  choice_.chosen.clear();
  for (const QListWidgetItem* item : list_->selectedItems())
    choice_.chosen.push_back(item->data(Qt::UserRole).toULongLong());
  // Select with nothing selected counts as Cancel, not as None.
  finish(choice_.chosen.empty() ? QueryPrompts::Outcome::Cancelled
                                : QueryPrompts::Outcome::Confirmed);
}

void ValuePickerDialog::finish(QueryPrompts::Outcome outcome) {
  choice_.outcome = outcome;
  // Only a confirmed choice carries positions. None also closes through accept, so callers tell it
  // from a selection by the outcome, not by the dialog's result code.
  if (outcome != QueryPrompts::Outcome::Confirmed) choice_.chosen.clear();
  if (outcome == QueryPrompts::Outcome::Cancelled)
    reject();
  else
    accept();
}

}  // namespace kenmo::ui
