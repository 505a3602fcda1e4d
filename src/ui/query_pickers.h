// The pickers of the query operations shown as modal dialogs: the Values picker of a blackboard
// condition and the Name picker.
#pragma once

#include "query/query_prompts.h"
#include "store/dataset.h"

class QWidget;

namespace kenmo::ui {

class DialogPrompts : public QueryPrompts {
 public:
  // With `dataset`, the Values picker shows how many objects of the search list hold each value.
  explicit DialogPrompts(QWidget* parent, const Dataset* dataset = nullptr)
      : parent_(parent), dataset_(dataset) {}
  ValuesChoice pickValues(std::string_view name, const std::vector<std::string>& entries) override;
  int pickName(const std::vector<std::string>& entries) override;

 private:
  QWidget* parent_;
  const Dataset* dataset_;
};

}  // namespace kenmo::ui
