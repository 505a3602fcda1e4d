/*
 * Shows entries as read-only text, one per line, and lets the user copy them. The constructor
 * converts the entries and joins them into the text widget, which then holds the sole copy: text()
 * and the Copy button both read it back from there.
 */
#include "ui/details_dialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialog_controls.h"
#include "ui/entry_list.h"

namespace kenmo::ui {

DetailsDialog::DetailsDialog(const std::vector<std::string>& entries, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle("Details");
  resize(460, 320);
  auto* layout = new QVBoxLayout(this);
  text_ = new QPlainTextEdit(this);
  text_->setReadOnly(true);
  // Without wrapping, a long entry stays on one visual line and is scrolled sideways.
  text_->setLineWrapMode(QPlainTextEdit::NoWrap);
  setControlId(text_, kCtlDetailsText);
  // Each entry ends with a tab, which once started a new line: here each is a line of its own.
  QStringList lines;
  for (const std::string& entry : entries) {
    QString line = fromCp1252(entry);
    // Just one closing tab goes; tabs inside the entry stay, so "a\tb\t" becomes "a\tb".
    if (line.endsWith('\t')) line.chop(1);
    lines.push_back(line);
  }
  text_->setPlainText(lines.join('\n'));
  layout->addWidget(text_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  QPushButton* copy = buttons->addButton("&Copy", QDialogButtonBox::ActionRole);
  setControlId(buttons->button(QDialogButtonBox::Ok), 1);
  setControlId(buttons->button(QDialogButtonBox::Cancel), 2);
  setControlId(copy, kCtlDetailsCopy);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Copy takes the whole text, not the selection, and its action role leaves the dialog open.
  connect(copy, &QPushButton::clicked, this,
          [this] { QGuiApplication::clipboard()->setText(text_->toPlainText()); });
  layout->addWidget(buttons);
}

QString DetailsDialog::text() const { return text_->toPlainText(); }

}  // namespace kenmo::ui
