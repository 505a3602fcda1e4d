/*
 * Asks for one line of text and a yes/no box, and returns both as a SavedText. askSavedText builds
 * the dialog on the stack, runs it modally and reads saved() after Save has accepted it. The text
 * enters as cp1252 bytes, is edited as a QString and is turned back into cp1252 on the way out.
 */
#include "ui/save_text_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialog_controls.h"
#include "ui/entry_list.h"

namespace kenmo::ui {
namespace {

constexpr int kTextLimit = 900;

}  // namespace

SaveTextDialog::SaveTextDialog(const QString& caption, const QString& label, const SavedText& start,
                               QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  auto* prompt = new QLabel(label);
  text_ = new QLineEdit(fromCp1252(start.text));
  // A start text longer than 900 characters is cut to fit, because setMaxLength also truncates
  // what the field already holds.
  text_->setMaxLength(kTextLimit);
  prompt->setBuddy(text_);
  setControlId(text_, 700);
  newEntry_ = new QCheckBox("&New entry");
  newEntry_->setChecked(start.newEntry);
  setControlId(newEntry_, 705);
  layout->addWidget(prompt);
  layout->addWidget(text_);
  layout->addWidget(newEntry_);
  auto* buttons = new QHBoxLayout;
  auto* save = new QPushButton("Save");
  setControlId(save, 1);
  save->setDefault(true);
  auto* cancel = new QPushButton("Cancel");
  setControlId(cancel, 2);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(save, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  text_->setFocus();
}

SavedText SaveTextDialog::saved() const {
  return SavedText{toCp1252(text_->text()), newEntry_->isChecked()};
}

std::optional<SavedText> askSavedText(QWidget* parent, const QString& caption, const QString& label,
                                      const SavedText& start) {
  SaveTextDialog dialog(caption, label, start, parent);
  // Escape and closing the window reject the dialog just as Cancel does, so they return nothing
  // too.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.saved();
}

}  // namespace kenmo::ui
