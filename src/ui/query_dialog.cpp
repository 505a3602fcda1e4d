/*
 * Builds the Query dialog and narrows the context's search list by the text entered. Return in the
 * text field and the Search button both lead to search(), which closes the dialog only after the
 * query has been applied and noted as a search step. Given a settings file, the dialog also has a
 * row for recalling and keeping queries by name. Text is Unicode in the widgets and is converted
 * to Windows-1252 before it reaches the query or settings code.
 */
#include "ui/query_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "query/dataset_selections.h"
#include "query/saved_queries.h"
#include "query/search_list.h"
#include "query/search_steps.h"
#include "ui/dialog_controls.h"
#include "ui/entry_list.h"
#include "ui/query_text_edit.h"

namespace kenmo::ui {
namespace {

// One Windows-1252 byte per character, so the limit holds for the bytes the query reads.
constexpr int kQueryTextLimit = 900;
// Wide enough for a typical query on one line; the dialog can be resized.
constexpr int kDefaultWidth = 560;

}  // namespace

QueryDialog::QueryDialog(QueryContext& ctx, QWidget* parent, ProfileFile* ini)
    : QDialog(parent), ctx_(ctx), ini_(ini) {
  setWindowTitle("Query");
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("&Search string:");
  text_ = new QueryTextEdit(kQueryTextLimit);
  // The text field consumes Return itself, so the default button never gets it from there; this
  // callback gives the key the same effect as Search.
  text_->submitted = [this] { search(); };
  label->setBuddy(text_);
  setControlId(text_, 700);
  apply_ = new QCheckBox("&Apply to current search list");
  apply_->setChecked(true);
  setControlId(apply_, 705);
  layout->addWidget(label);
  layout->addWidget(text_, 1);
  layout->addWidget(apply_);
  // Without a settings file saved_ stays null, so fillSaved() may run only when ini_ is set;
  // saveAs() checks that before it gets there.
  if (ini_) {
    // Queries kept by name in KENMO.INI, beyond the original dialog.
    auto* row = new QHBoxLayout;
    auto* savedLabel = new QLabel("Sa&ved:");
    saved_ = new QComboBox;
    setControlId(saved_, 1030);
    savedLabel->setBuddy(saved_);
    auto* save = new QPushButton("Save...");
    setControlId(save, 1031);
    row->addWidget(savedLabel);
    row->addWidget(saved_, 1);
    row->addWidget(save);
    layout->addLayout(row);
    fillSaved();
    // activated is sent for a user's choice only, so refilling the box or setting its index in
    // saveAs() doesn't overwrite the query text.
    connect(saved_, &QComboBox::activated, this, [this](int index) {
      // Row 0 is the "(none)" entry from fillSaved(); choosing it leaves the text alone.
      if (index <= 0) return;
      if (auto text = savedQuery(*ini_, toCp1252(saved_->itemText(index))))
        text_->setText(fromCp1252(*text));
    });
    connect(save, &QPushButton::clicked, this, [this] { saveAs(); });
  }
  auto* buttons = new QHBoxLayout;
  auto* search = new QPushButton("Search");
  setControlId(search, 1);
  search->setDefault(true);
  auto* cancel = new QPushButton("Cancel");
  setControlId(cancel, 2);
  buttons->addWidget(search);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  // The local button named search hides the method, which is why the method is named with its
  // class here.
  connect(search, &QPushButton::clicked, this, &QueryDialog::search);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  setSizeGripEnabled(true);
  resize(kDefaultWidth, sizeHint().height());
  text_->setFocus();
}

void QueryDialog::fillSaved() {
  saved_->clear();
  saved_->addItem("(none)");
  for (const std::string& name : savedQueryNames(*ini_)) saved_->addItem(fromCp1252(name));
}

// Returns false, with the box left as it was, when there is no settings file, the text is empty,
// the name prompt is cancelled or left empty, or saveQuery refuses.
bool QueryDialog::saveAs(const QString& name) {
  std::string text = toCp1252(text_->text());
  if (!ini_ || text.empty()) return false;
  QString chosen = name;
  if (chosen.isEmpty()) {
    bool ok = false;
    chosen = QInputDialog::getText(this, "Save Query", "&Name of the query:", QLineEdit::Normal,
                                   QString(), &ok);
    if (!ok || chosen.isEmpty()) return false;
  }
  if (!saveQuery(*ini_, toCp1252(chosen), text, ctx_.host())) return false;
  fillSaved();
  // Refilling cleared the choice, so the saved name is looked up again; findText gives -1 when
  // there is no match, which leaves no item chosen.
  saved_->setCurrentIndex(saved_->findText(chosen));
  return true;
}

void QueryDialog::search() {
  std::string text = toCp1252(text_->text());
  if (text.empty()) return;
  if (apply_->isChecked()) {
    if (narrowSearchListByQuery(ctx_, text) < 0) return;
  } else {
    // The query runs before the reset, so that one which finds nothing leaves the present search
    // list untouched.
    ObjectList found = runQuery(ctx_, text);
    if (found == 0) return;
    // The reset has to come before the narrowing, or it would discard the new result.
    resetSearchList(ctx_, false);
    narrowSearchList(ctx_, found);
  }
  // Reached only after a successful search, so queries that kept the dialog open are not noted as
  // steps.
  noteSearchStep(ctx_, text);
  accept();
}

}  // namespace kenmo::ui
