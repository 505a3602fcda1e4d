// The count of objects of the search list beside each value of a list box: a second column
// drawn at the right of each row (display only; the items' texts and entries stay as they
// are), and sorting the rows by it.
#pragma once

#include <cstdint>
#include <unordered_map>

class QListWidget;

namespace kenmo::ui {

// Shows `counts` (value Att index -> objects) beside the entries of `list`, whose entries carry
// value Att indices; values missing from `counts` show 0.
void showValueCounts(QListWidget* list, const std::unordered_map<std::int32_t, std::int64_t>& counts);

// Orders the rows by count, highest first (ties by text), or back in text order.
void sortByValueCount(QListWidget* list, bool byCount);

// The count shown on row `row`, or -1 when the list shows none.
std::int64_t shownValueCount(const QListWidget* list, int row);

}  // namespace kenmo::ui
