// The Filter dialog (template FILTER): narrows the search list to the objects that have any of
// the chosen values of one attribute.
#pragma once

#include <QDialog>
#include <cstdint>

#include "query/query_context.h"

class QCheckBox;
class QListWidget;

namespace kenmo::ui {

// Controls: 707 "Names:", 708 "Values:" (multiple selection), 1 "Filter", 2 "Cancel".
class FilterDialog : public QDialog {
 public:
  explicit FilterDialog(QueryContext& ctx, QWidget* parent = nullptr);

  // "Filter": without a chosen name and value nothing happens; otherwise the search list is
  // narrowed by the chosen values and the dialog closes.
  void filter();

 private:
  void nameChosen();

  QueryContext& ctx_;
  QListWidget* names_ = nullptr;
  QListWidget* values_ = nullptr;
  QCheckBox* byCount_ = nullptr;
  std::int32_t name_ = 0;  // entry index of the name the values belong to; 0 none
};

}  // namespace kenmo::ui
