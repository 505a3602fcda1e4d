// The dialogs of the Edit menu's multi-object commands: Add an Attribute Pair, Remove an
// Attribute Pair, Starter Object and Secondary Attributes. They only collect the choice; the
// change itself is the core's (editing/multi_object_edits.h).
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"
#include "store/dataset.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;

namespace kenmo::ui {

// Name entries of the names tree (text, then the Att index), in the tree's order.
std::vector<std::string> nameEntries(const Dataset& ds);

// "Add an Attribute Pair": 707 "&Names:" and 708 "&Values:" (editable, at most 900 characters),
// 705 "&List all values", 607 "&Add", 2 "Cancel".
class AddPairDialog : public QDialog {
 public:
  AddPairDialog(Dataset& ds, Host& host, QWidget* parent = nullptr);
  // The pair found or made by "&Add"; 0 after Cancel.
  std::int32_t pair() const { return pair_; }
  void nameChosen();
  void listAllToggled();
  void add();

 private:
  Dataset& ds_;
  Host& host_;
  QComboBox* names_ = nullptr;
  QComboBox* values_ = nullptr;
  QCheckBox* listAll_ = nullptr;
  std::int32_t pair_ = 0;
};

// "Remove an Attribute Pair": 707 the names with a pair among the search list's objects, 708
// (multiple selection) the chosen name's values there, 1 "Remove", 2 "Cancel".
class RemovePairDialog : public QDialog {
 public:
  explicit RemovePairDialog(Dataset& ds, QWidget* parent = nullptr);
  const std::vector<std::int32_t>& pairs() const { return pairs_; }
  void nameChosen();
  void remove();

 private:
  Dataset& ds_;
  QListWidget* names_ = nullptr;
  QListWidget* values_ = nullptr;
  std::vector<std::int32_t> pairs_;
};

// "Starter Object": 702 the search list, 1 "Set", 3 "None", 2 "Cancel".
class StarterDialog : public QDialog {
 public:
  StarterDialog(const std::vector<std::string>& entries, QWidget* parent = nullptr);
  // After "Set" the chosen object, after "None" 0; nothing after Cancel.
  const std::optional<std::int32_t>& starter() const { return starter_; }

 private:
  void set();
  QListWidget* list_ = nullptr;
  std::optional<std::int32_t> starter_;
};

// "Secondary Attributes": 707 "&Primary attribute names:" and 1026 "&Secondary names:" (sorted,
// multiple selection), 1027 "To secondary", 1028 "To primary", 1 "OK", 2 "Cancel".
class SecondaryNamesDialog : public QDialog {
 public:
  SecondaryNamesDialog(Dataset& ds, Host& host, QWidget* parent = nullptr);
  // The new primary names list after OK (empty: no distinction).
  const std::vector<std::int32_t>& primary() const { return primary_; }
  void move(bool toSecondary);
  void ok();

 private:
  void updateButtons();
  Host& host_;
  QListWidget* primaryList_ = nullptr;
  QListWidget* secondaryList_ = nullptr;
  QPushButton* toSecondary_ = nullptr;
  QPushButton* toPrimary_ = nullptr;
  std::vector<std::int32_t> primary_;
};

}  // namespace kenmo::ui
