// The Blackboard dialog (template ATTRIBUTES, caption "Blackboard"): pairs picked by name and
// value into a sorted pairs list, which becomes the blackboard on OK.
#pragma once

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/host.h"
#include "query/query_context.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

namespace kenmo::ui {

// Controls: 707 "Names:", 708 "Values:" (editable boxes of at most 900 characters),
// 705 "List all values", 709 "Add to Pairs", 710 "Remove", 702 "Pairs:", 607 "OK", 2 "Cancel".
class BlackboardDialog : public QDialog {
 public:
  explicit BlackboardDialog(QueryContext& ctx, QWidget* parent = nullptr);

  // Called after OK has rebuilt the blackboard: every open card redraws its text.
  std::function<void()> blackboardChanged;

  // The commands, as the controls send them.
  void nameChosen();
  void listAllToggled();
  void addToPairs();
  void removePairs();
  void confirm();

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void updateButtons();
  void fillValues(const std::vector<std::string>& values);

  QueryContext& ctx_;
  QComboBox* names_ = nullptr;
  QComboBox* values_ = nullptr;
  QCheckBox* listAll_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QListWidget* pairs_ = nullptr;
};

}  // namespace kenmo::ui
