#include "ui/query_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "query/dataset_selections.h"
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

QueryDialog::QueryDialog(QueryContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setWindowTitle("Query");
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel("&Search string:");
  text_ = new QueryTextEdit(kQueryTextLimit);
  text_->submitted = [this] { search(); };
  label->setBuddy(text_);
  setControlId(text_, 700);
  apply_ = new QCheckBox("&Apply to current search list");
  apply_->setChecked(true);
  setControlId(apply_, 705);
  layout->addWidget(label);
  layout->addWidget(text_, 1);
  layout->addWidget(apply_);
  auto* buttons = new QHBoxLayout;
  auto* search = new QPushButton("Search");
  setControlId(search, 1);
  search->setDefault(true);
  auto* cancel = new QPushButton("Cancel");
  setControlId(cancel, 2);
  buttons->addWidget(search);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);
  connect(search, &QPushButton::clicked, this, &QueryDialog::search);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  setSizeGripEnabled(true);
  resize(kDefaultWidth, sizeHint().height());
  text_->setFocus();
}

void QueryDialog::search() {
  std::string text = toCp1252(text_->text());
  if (text.empty()) return;
  ObjectList found = runQuery(ctx_, text);
  if (found == 0) return;
  if (!apply_->isChecked()) resetSearchList(ctx_, false);
  narrowSearchList(ctx_, found);
  noteSearchStep(ctx_, text);
  accept();
}

}  // namespace kenmo::ui
