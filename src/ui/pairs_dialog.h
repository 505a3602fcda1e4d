// The pairs dialog (template "Attributes"): pairs picked by name and value into a sorted pairs
// list. The Blackboard dialog and update mode's Edit Attributes dialog are this one under their
// own captions, each taking the list in its own way on OK.
#pragma once

#include <QDialog>
#include <cstdint>
#include <vector>

#include "query/query_context.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

namespace kenmo::ui {

// Controls: 707 "&Names:", 708 "&Values:" (editable, at most 900 characters each),
// 705 "&List all values", 709 "&Add to Pairs", 710 "&Remove", 702 "&Pairs:" (sorted, extended
// selection), 607 "&OK", 2 "Cancel".
class PairsDialog : public QDialog {
 public:
  PairsDialog(QueryContext& ctx, const QString& caption, const std::vector<std::int32_t>& pairs,
              QWidget* parent = nullptr);

  // The Pair indices of the list's entries in list order.
  std::vector<std::int32_t> pairs() const;

  // The commands, as the controls send them. "Add to Pairs" finds or makes the name, the value
  // and the pair in the dataset; they stay there whatever the dialog ends with.
  void nameChosen();
  void listAllToggled();
  void addToPairs();
  void removePairs();

 protected:
  // "&OK": closes the dialog as accepted.
  virtual void confirm();
  void keyPressEvent(QKeyEvent* event) override;
  QueryContext& ctx_;

 private:
  void updateButtons();
  void fillValues(const std::vector<std::string>& values);

  QComboBox* names_ = nullptr;
  QComboBox* values_ = nullptr;
  QCheckBox* listAll_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* remove_ = nullptr;
  QListWidget* pairs_ = nullptr;
};

}  // namespace kenmo::ui
