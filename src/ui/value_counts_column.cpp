/*
 * Draws a number at the right edge of each list row and reorders the rows by that number.
 * showValueCounts stores the count and the current position of each row in the item's own data;
 * the delegate reads the count when it paints, and sortByValueCount reads both. Since the data
 * travels with the items, rows can be taken out and put back without a side table. Counts must be
 * set while the rows stand in text order, before the first sort.
 */
#include "ui/value_counts_column.h"

#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <vector>

#include "query/list_entry.h"
#include "ui/entry_list.h"

namespace kenmo::ui {
namespace {

// Offset from Qt::UserRole itself, where the values picker keeps each entry's position.
constexpr int kCountRole = Qt::UserRole + 7;
constexpr int kTextOrderRole = Qt::UserRole + 8;

class CountColumnDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    QVariant count = index.data(kCountRole);
    // Rows without a count draw as plain rows; a count of 0 is valid and is drawn.
    if (!count.isValid()) return;
    painter->save();
    painter->setPen(option.palette.color(option.state & QStyle::State_Selected
                                             ? QPalette::HighlightedText
                                             : QPalette::PlaceholderText));
    painter->drawText(option.rect.adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter,
                      QString::number(count.toLongLong()));
    painter->restore();
  }
};

}  // namespace

void showValueCounts(QListWidget* list, const std::unordered_map<std::int32_t, std::int64_t>& counts) {
  // A repeated call keeps the delegate already installed. The list is made its parent because
  // setItemDelegate takes no ownership.
  if (!dynamic_cast<CountColumnDelegate*>(list->itemDelegate()))
    list->setItemDelegate(new CountColumnDelegate(list));
  for (int row = 0; row < list->count(); ++row) {
    QListWidgetItem* item = list->item(row);
    auto it = counts.find(entryIndex(entryOf(item)));
    item->setData(kCountRole, static_cast<qlonglong>(it == counts.end() ? 0 : it->second));
    item->setData(kTextOrderRole, row);
  }
}

void sortByValueCount(QListWidget* list, bool byCount) {
  std::vector<QListWidgetItem*> items;
  while (list->count() > 0) items.push_back(list->takeItem(0));
  auto order = [](const QListWidgetItem* i) { return i->data(kTextOrderRole).toInt(); };
  auto count = [](const QListWidgetItem* i) { return i->data(kCountRole).toLongLong(); };
  std::stable_sort(items.begin(), items.end(), [&](const QListWidgetItem* a, const QListWidgetItem* b) {
    // Equal counts fall through to the recorded position, so counts 2, 5, 2 in rows 0, 1, 2 come
    // out as rows 1, 0, 2.
    if (byCount && count(a) != count(b)) return count(a) > count(b);
    return order(a) < order(b);
  });
  for (QListWidgetItem* item : items) list->addItem(item);
}

std::int64_t shownValueCount(const QListWidget* list, int row) {
  const QListWidgetItem* item = list->item(row);
  QVariant count = item ? item->data(kCountRole) : QVariant();
  return count.isValid() ? count.toLongLong() : -1;
}

}  // namespace kenmo::ui
