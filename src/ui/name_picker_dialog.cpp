/*
 * Shows the entries in a sorted list and, once one is taken with the Select button or a double
 * click, keeps the caller's index of it and accepts.
 */
#include "ui/name_picker_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialog_controls.h"
#include "ui/entry_list.h"

namespace kenmo::ui {

NamePickerDialog::NamePickerDialog(const std::vector<std::string>& entries, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Attribute Names");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Available names:"));
  list_ = new QListWidget;
  list_->setSortingEnabled(true);
  setControlId(list_, 707);
  // The list sorts itself, so a row number says nothing about the place in entries, and each item
  // carries its own. Given "b" and then "a", the top row is "a" and holds 1.
  for (std::size_t i = 0; i < entries.size(); ++i)
    addEntry(list_, entries[i])->setData(Qt::UserRole, static_cast<int>(i));
  layout->addWidget(list_);
  auto* buttons = new QHBoxLayout;
  auto* select = new QPushButton("Select");
  setControlId(select, 1);
  select->setDefault(true);
  auto* cancel = new QPushButton("Cancel");
  setControlId(cancel, 2);
  buttons->addWidget(select);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(select, &QPushButton::clicked, this, [this] { this->select(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { this->select(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  list_->setFocus();
}

// With nothing selected the dialog stays open.
void NamePickerDialog::select() {
  QListWidgetItem* item = list_->currentItem();
  // A current row need not be selected: a list that gets the focus can make its first row current
  // without selecting it.
  if (!item || !item->isSelected()) return;
  chosen_ = item->data(Qt::UserRole).toInt();
  accept();
}

}  // namespace kenmo::ui
