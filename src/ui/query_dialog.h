// The Query dialog (template SEARCHSTRING): runs a query text and narrows the search list by it.
#pragma once

#include <QDialog>

#include "query/query_context.h"

class QCheckBox;

namespace kenmo::ui {

class QueryTextEdit;

// Controls: 700 "Search string:" (at most 900 characters, wrapped over several lines; Return
// searches), 705 "Apply to current search list",
// 1 "Search", 2 "Cancel".
class QueryDialog : public QDialog {
 public:
  explicit QueryDialog(QueryContext& ctx, QWidget* parent = nullptr);

  // "Search": an empty text, or a query that selects nothing, keeps the dialog open; otherwise
  // the search list (reset first unless the check box is on) is narrowed and the dialog closes.
  void search();

 private:
  QueryContext& ctx_;
  QueryTextEdit* text_ = nullptr;
  QCheckBox* apply_ = nullptr;
};

}  // namespace kenmo::ui
