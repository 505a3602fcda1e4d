// List boxes of entries (a text padded to a fixed width, then a record index in hexadecimal): each
// item shows the text and keeps the whole entry, and sorted boxes order items by their entries.
#pragma once

#include <QListWidget>
#include <QString>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "query/list_entry.h"

namespace kenmo::ui {

// Windows-1252 dataset bytes to and from widget text.
QString fromCp1252(std::string_view bytes);
std::string toCp1252(const QString& text);

// Adds `entry` to `list`, shown as its first `textWidth` characters without the trailing blanks.
QListWidgetItem* addEntry(QListWidget* list, const std::string& entry,
                          std::size_t textWidth = kEntryTextWidth);
// Empties `list` and adds `entries`.
void setEntries(QListWidget* list, const std::vector<std::string>& entries,
                std::size_t textWidth = kEntryTextWidth);

// The whole entry an item was added with.
std::string entryOf(const QListWidgetItem* item);
// The entries of the selected items, in the order they were selected.
std::vector<std::string> selectedEntries(const QListWidget* list);

}  // namespace kenmo::ui
