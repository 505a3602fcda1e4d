// The Edit Attributes dialog (template "Attributes"): the pairs of the object in update mode,
// picked by name and value into a sorted pairs list, handed back in list order on OK.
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
class AttributesDialog : public QDialog {
 public:
  AttributesDialog(QueryContext& ctx, const std::vector<std::int32_t>& pairs,
                   QWidget* parent = nullptr);

  // The Pair indices of the list's entries in list order (as OK leaves them).
  std::vector<std::int32_t> pairs() const;

  // The commands, as the controls send them.
  void nameChosen();
  void listAllToggled();
  void addToPairs();
  void removePairs();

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
