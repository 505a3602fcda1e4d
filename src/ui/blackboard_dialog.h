// The Blackboard dialog (the pairs dialog under the caption "Blackboard"): starts from the
// blackboard and makes the pairs list the blackboard on OK.
#pragma once

#include <functional>

#include "ui/pairs_dialog.h"

namespace kenmo::ui {

class BlackboardDialog : public PairsDialog {
 public:
  explicit BlackboardDialog(QueryContext& ctx, QWidget* parent = nullptr);

  // Called after OK has rebuilt the blackboard: every open card redraws its text.
  std::function<void()> blackboardChanged;

 protected:
  void confirm() override;
};

}  // namespace kenmo::ui
