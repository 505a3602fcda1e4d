/*
 * Offers a list of entries with multiple selection and keeps the ones picked for the caller. The
 * OK button and a double click both lead to finish(), which copies the selection into chosen_ and
 * accepts the dialog; Cancel rejects it without touching chosen_. Callers read chosen() after the
 * dialog was accepted.
 */
#include "ui/delete_list_dialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialog_controls.h"
#include "ui/entry_list.h"

namespace kenmo::ui {

DeleteListDialog::DeleteListDialog(const QString& caption, const std::vector<std::string>& entries,
                                   std::size_t textWidth, QWidget* parent,
                                   const QString& okText)
    : QDialog(parent) {
  setWindowTitle(caption);
  resize(420, 360);
  auto* layout = new QVBoxLayout(this);
  list_ = new QListWidget(this);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  setControlId(list_, kCtlDeleteList);
  // A textWidth of 0 falls back to the length of the entry itself, so no part of it counts as a
  // record index.
  for (const std::string& entry : entries) addEntry(list_, entry, textWidth ? textWidth : entry.size());
  layout->addWidget(list_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QPushButton* remove = buttons->button(QDialogButtonBox::Ok);
  remove->setText(okText);
  QPushButton* all = buttons->addButton("Select &All", QDialogButtonBox::ActionRole);
  setControlId(remove, 1);
  setControlId(buttons->button(QDialogButtonBox::Cancel), 2);
  setControlId(all, kCtlSelectAll);
  connect(all, &QPushButton::clicked, list_, &QListWidget::selectAll);
  connect(buttons, &QDialogButtonBox::accepted, this, [this] { finish(); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { finish(); });
  layout->addWidget(buttons);
}

void DeleteListDialog::finish() {
  // finish() can run more than once on the same dialog, so an earlier result must not pile up.
  chosen_.clear();
  // Walking the rows from the top gives chosen_ list order, whatever order the user clicked in.
  for (int row = 0; row < list_->count(); ++row)
    if (list_->item(row)->isSelected()) chosen_.push_back(entryOf(list_->item(row)));
  if (chosen_.empty()) return;  // nothing chosen: the dialog stays
  accept();
}

}  // namespace kenmo::ui
