/*
 * Shows a list of strings with an OK and a Cancel button and hands back the one string the user
 * picked. chooseFromList is the whole round trip: it builds the dialog on the stack, runs it, and
 * copies the result out before the dialog is destroyed. OK and a double click both go through
 * choose(), which stores the entry in chosen_ and only then accepts. Cancel never touches chosen_,
 * so it stays empty on that path.
 */
#include "ui/general_list_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialog_controls.h"
#include "ui/entry_list.h"

namespace kenmo::ui {

// Widgets made here without a parent become children of the dialog when they enter its layout, so
// the dialog deletes them and no delete is needed. An empty `entries` still gives a working
// dialog, in which OK does nothing and Cancel closes it.
GeneralListDialog::GeneralListDialog(const QString& caption, const QString& okText,
                                     const std::vector<std::string>& entries, Shape shape,
                                     QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("Available &entries:");
  list_ = new QListWidget;
  // The buddy makes the label's mnemonic work: Alt+E moves the focus to the list, since a label
  // cannot take it itself.
  label->setBuddy(list_);
  // Qt sorts a list widget by the text its items show. With sorting on, each item added below goes
  // straight to its sorted place, so "B" then "A" shows as A, B. With sorting off, the order of
  // `entries` is kept.
  list_->setSortingEnabled(shape.sorted);
  setControlId(list_, 702);
  // The text shown may be cut to textWidth, so the shown text must not be used as the result;
  // choose() gets the entry back through entryOf.
  for (const std::string& e : entries) addEntry(list_, e, shape.textWidth);
  layout->addWidget(label);
  layout->addWidget(list_);
  auto* buttons = new QHBoxLayout;
  auto* ok = new QPushButton(okText);
  setControlId(ok, 1);
  // Enter presses the default button, so the keyboard reaches choose() the same way as a click on
  // OK.
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel");
  setControlId(cancel, 2);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  // OK is not connected to accept() directly, because choose() may decide to keep the dialog open.
  connect(ok, &QPushButton::clicked, this, [this] { choose(); });
  connect(list_, &QListWidget::itemDoubleClicked, this, [this] { choose(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // Starting in the list lets the arrow keys pick an entry at once, without a click or Tab first.
  list_->setFocus();
}

// With nothing selected the dialog stays open.
void GeneralListDialog::choose() {
  QListWidgetItem* item = list_->currentItem();
  // Qt keeps the current item and the selection apart: an item can hold the keyboard position
  // without being selected, and such an item does not count as a choice. An empty list has no
  // current item at all.
  if (!item || !item->isSelected()) return;
  // The entry is stored before accept(), because accept() ends exec() and the caller then reads
  // chosen().
  chosen_ = entryOf(item);
  accept();
}

// Blocks until the dialog closes. The result is a copy, so it outlives both the dialog and
// `entries`.
std::optional<std::string> chooseFromList(QWidget* parent, const QString& caption,
                                          const QString& okText,
                                          const std::vector<std::string>& entries,
                                          GeneralListDialog::Shape shape) {
  GeneralListDialog dialog(caption, okText, entries, shape, parent);
  // Escape and the window's close button reject the dialog just as Cancel does, so they also give
  // nullopt.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.chosen();
}

}  // namespace kenmo::ui
