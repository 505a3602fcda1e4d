// The Query dialog (template SEARCHSTRING): runs a query text and narrows the search list by it.
#pragma once

#include <QDialog>

#include "platform/profile_file.h"
#include "query/query_context.h"

class QCheckBox;
class QComboBox;

namespace kenmo::ui {

class QueryTextEdit;

// Controls: 700 "Search string:" (at most 900 characters, wrapped over several lines; Return
// searches), 705 "Apply to current search list",
// 1 "Search", 2 "Cancel"; with a settings file also the saved queries: 1030 "Saved:" (choosing
// one puts its text in 700) and 1031 "Save..." (keeps 700 under a name).
class QueryDialog : public QDialog {
 public:
  explicit QueryDialog(QueryContext& ctx, QWidget* parent = nullptr, ProfileFile* ini = nullptr);

  // "Search": an empty text, or a query that selects nothing, keeps the dialog open; otherwise
  // the search list (reset first unless the check box is on) is narrowed and the dialog closes.
  void search();
  // "Save...": the text kept under `name` (asked for when empty); false when refused.
  bool saveAs(const QString& name = {});

 private:
  QueryContext& ctx_;
  QueryTextEdit* text_ = nullptr;
  QCheckBox* apply_ = nullptr;
  ProfileFile* ini_ = nullptr;
  QComboBox* saved_ = nullptr;
  void fillSaved();
};

}  // namespace kenmo::ui
