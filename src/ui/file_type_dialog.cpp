/*
 * Asks the user to pick a background type from a sorted list and turns the picked name into its
 * code. fileTypeChoices() supplies the caption, the names and an optional preselection. OK and a
 * double click both go through choose(), which sets code_ before accepting. confirmFileType()
 * wraps this in one modal call.
 */
#include "ui/file_type_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "render/file_type_choices.h"
#include "ui/dialog_controls.h"

namespace kenmo::ui {
namespace {

QString text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

}  // namespace

FileTypeDialog::FileTypeDialog(const std::string& path, const TypeSwitches& switches,
                               QWidget* parent)
    : QDialog(parent) {
  FileTypeChoices choices = fileTypeChoices(path, switches);
  // Paths are held as the file system gives them; only the names of the types are ASCII.
  setWindowTitle(QString::fromStdString(choices.caption));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel("Confirm file type:"));
  list_ = new QListWidget;
  list_->setSortingEnabled(true);
  setControlId(list_, 702);
  for (std::string_view name : choices.names) {
    auto* item = new QListWidgetItem(text(name));
    list_->addItem(item);
    // Selected by item, not by row number, because the sorted list may move rows as more names
    // arrive. An empty preselection equals no name.
    if (choices.selected == name) list_->setCurrentItem(item);
  }
  // Leaves no current row, so the user must pick one before choose() accepts.
  if (!choices.selected) list_->setCurrentRow(-1);
  layout->addWidget(list_);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton("OK");
  setControlId(ok, 1);
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel");
  setControlId(cancel, 2);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(ok, &QPushButton::clicked, this, [this] { choose(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { choose(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  list_->setFocus();
}

// With nothing selected the dialog stays open.
void FileTypeDialog::choose() {
  QList<QListWidgetItem*> selected = list_->selectedItems();
  if (selected.isEmpty()) return;
  // The list allows a single selection, so the first item is the only one.
  code_ = codeOfChosenTypeName(selected.front()->text().toStdString());
  accept();
}

BackgroundCode confirmFileType(QWidget* parent, const std::string& path,
                               const TypeSwitches& switches) {
  FileTypeDialog dialog(path, switches, parent);
  return dialog.exec() == QDialog::Accepted ? dialog.code() : BackgroundCode{0};
}

}  // namespace kenmo::ui
