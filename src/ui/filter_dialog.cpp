#include "ui/filter_dialog.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "query/filter_selection.h"
#include "query/list_entry.h"
#include "query/value_counts.h"
#include "ui/dialog_controls.h"
#include "ui/entry_list.h"
#include "ui/value_counts_column.h"

namespace kenmo::ui {
namespace {

constexpr std::int32_t kDescriptionEntry = -3;  // the "_description" name's entry index

}  // namespace

FilterDialog::FilterDialog(QueryContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setWindowTitle("Filter");
  auto* layout = new QVBoxLayout(this);
  auto* lists = new QHBoxLayout;
  auto addList = [&](const char* label, int id) {
    auto* column = new QVBoxLayout;
    auto* text = new QLabel(label);
    auto* list = new QListWidget;
    text->setBuddy(list);
    setControlId(list, id);
    column->addWidget(text);
    column->addWidget(list);
    lists->addLayout(column);
    return list;
  };
  names_ = addList("&Names:", 707);
  values_ = addList("&Values:", 708);
  values_->setSelectionMode(QAbstractItemView::MultiSelection);
  layout->addLayout(lists);
  // Beside each value, how many objects of the search list hold it (beyond the original
  // dialog): display only, the entries stay as they are.
  byCount_ = new QCheckBox("Sort values by &count");
  connect(byCount_, &QCheckBox::toggled, this, [this](bool on) { sortByValueCount(values_, on); });
  layout->addWidget(byCount_);
  auto* buttons = new QHBoxLayout;
  auto* filter = new QPushButton("Filter");
  setControlId(filter, 1);
  filter->setDefault(true);
  auto* cancel = new QPushButton("Cancel");
  setControlId(cancel, 2);
  buttons->addWidget(filter);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  setEntries(names_, filterNames(ctx_));
  connect(names_, &QListWidget::currentItemChanged, this, [this] { nameChosen(); });
  connect(filter, &QPushButton::clicked, this, &FilterDialog::filter);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  names_->setFocus();
}

void FilterDialog::nameChosen() {
  QListWidgetItem* item = names_->currentItem();
  name_ = item ? entryIndex(entryOf(item)) : 0;
  // Frame and background lines are plain texts, shown whole; the rest are entries.
  bool plain = name_ == -1 || name_ == -2;
  setEntries(values_, name_ == 0 ? std::vector<std::string>{} : filterValues(ctx_, name_),
             plain ? std::string::npos : kEntryTextWidth);
  // The descriptions are the search window's entries: listed in its sorted order, so that the
  // user finds them where the window shows them.
  if (name_ == kDescriptionEntry) values_->sortItems();
  if (name_ > 0) {
    showValueCounts(values_, valueCountsInSearch(ctx_.dataset, name_));
    if (byCount_->isChecked()) sortByValueCount(values_, true);
  }
}

void FilterDialog::filter() {
  std::vector<std::string> selected = selectedEntries(values_);
  if (name_ == 0 || selected.empty()) return;
  ctx_.host().setWaitCursor(true);
  applyFilter(ctx_, name_, selected);
  ctx_.host().setWaitCursor(false);
  accept();
}

}  // namespace kenmo::ui
