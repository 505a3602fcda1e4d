/*
 * Fills list boxes whose items show a shortened text but carry the whole entry in a data role.
 * addEntry() stores the bytes unconverted and entryOf() returns them, so callers get back what
 * they added. Conversion from Windows-1252 serves only display and comparison.
 */
#include "ui/entry_list.h"

#include <QByteArray>

#include "platform/cp1252.h"

namespace kenmo::ui {
namespace {

constexpr int kEntryRole = Qt::UserRole + 1;

// Sorted boxes compare whole entries, ignoring case, so that equal texts keep a fixed order.
class EntryItem : public QListWidgetItem {
 public:
  using QListWidgetItem::QListWidgetItem;
  bool operator<(const QListWidgetItem& other) const override {
    return fromCp1252(entryOf(this)).compare(fromCp1252(entryOf(&other)), Qt::CaseInsensitive) < 0;
  }
};

}  // namespace

QString fromCp1252(std::string_view bytes) {
  return QString::fromStdString(cp1252ToUtf8(bytes));
}

std::string toCp1252(const QString& text) {
  return utf8ToCp1252(text.toStdString());
}

QListWidgetItem* addEntry(QListWidget* list, const std::string& entry, std::size_t textWidth) {
  // A width of npos, or one beyond the entry's length, takes the whole entry.
  std::string_view text = std::string_view(entry).substr(0, textWidth);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  auto* item = new EntryItem(fromCp1252(text));
  // Must precede addItem(): a sorted list places the item by comparing its stored entry. The byte
  // array holds its own copy, and the list then owns the item.
  item->setData(kEntryRole, QByteArray(entry.data(), static_cast<qsizetype>(entry.size())));
  list->addItem(item);
  return item;
}

void setEntries(QListWidget* list, const std::vector<std::string>& entries, std::size_t textWidth) {
  list->clear();
  for (const std::string& e : entries) addEntry(list, e, textWidth);
}

std::string entryOf(const QListWidgetItem* item) {
  return item->data(kEntryRole).toByteArray().toStdString();
}

std::vector<std::string> selectedEntries(const QListWidget* list) {
  std::vector<std::string> entries;
  for (const QListWidgetItem* item : list->selectedItems()) entries.push_back(entryOf(item));
  return entries;
}

}  // namespace kenmo::ui
