// The Query Link dialog (template "QueryLink"): a spot's query and how following it treats the
// search list.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <string>

class QCheckBox;
class QLineEdit;

namespace kenmo::ui {

struct QueryLink {
  std::string query;
  std::int16_t code = 2;  // 2..5, plus 10 when missing blackboard data is asked for
};

// Controls: 700 (the query, at most 900 characters), 705 "&Apply to current search list",
// 1018 "Show 1st &matching object", 1025 "&Prompt for missing blackboard data",
// 1 "Save &Query", 2 "Cancel". The boxes start from `start.code`.
class QueryLinkDialog : public QDialog {
 public:
  explicit QueryLinkDialog(const QueryLink& start, QWidget* parent = nullptr);

  // "Save &Query": with an empty query the dialog stays open.
  void save();
  const QueryLink& link() const { return link_; }

 private:
  QLineEdit* query_ = nullptr;
  QCheckBox* narrow_ = nullptr;
  QCheckBox* showFirst_ = nullptr;
  QCheckBox* prompt_ = nullptr;
  QueryLink link_;
};

// Runs the dialog modally: the saved link, or nothing for Cancel.
std::optional<QueryLink> editQueryLink(QWidget* parent, const QueryLink& start);

}  // namespace kenmo::ui
