// The pickers of the query operations shown as modal dialogs: the Values picker of a blackboard
// condition and the Name picker.
#pragma once

#include "query/query_prompts.h"

class QWidget;

namespace kenmo::ui {

class DialogPrompts : public QueryPrompts {
 public:
  explicit DialogPrompts(QWidget* parent) : parent_(parent) {}
  ValuesChoice pickValues(std::string_view name, const std::vector<std::string>& entries) override;
  int pickName(const std::vector<std::string>& entries) override;

 private:
  QWidget* parent_;
};

}  // namespace kenmo::ui
