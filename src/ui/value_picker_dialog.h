// The Values picker ("Values of <name>", template VALUES): any number of a name's values, or None.
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <string_view>
#include <vector>

#include "query/query_prompts.h"

class QCheckBox;
class QListWidget;

namespace kenmo::ui {

// Controls: 708 "Available values:" (multiple selection), 1 "Select", 3 "None", 2 "Cancel".
class ValuePickerDialog : public QDialog {
 public:
  ValuePickerDialog(std::string_view name, const std::vector<std::string>& entries,
                    QWidget* parent = nullptr);
  // Shows beside each value how many objects of the search list hold it, with a "Sort by
  // count" box (beyond the original dialog; the entries and the choice stay the same).
  void showCounts(const std::unordered_map<std::int32_t, std::int64_t>& counts);

  // What the dialog closed with: the chosen positions in `entries`, in selection order.
  const QueryPrompts::ValuesChoice& choice() const { return choice_; }

 private:
  void select();
  void finish(QueryPrompts::Outcome outcome);

  QListWidget* list_ = nullptr;
  QCheckBox* byCount_ = nullptr;
  QueryPrompts::ValuesChoice choice_;
};

}  // namespace kenmo::ui
