// Edit Name and Edit Value: modal dialogs that stay open for several renames and merges of the
// dataset's attribute names and values (editing/rename_attributes.h does the work).
#pragma once

#include <QDialog>
#include <functional>
#include <optional>

#include "editing/edit_undo.h"
#include "platform/host.h"
#include "shell/options.h"
#include "store/dataset.h"

class QCheckBox;
class QLineEdit;
class QListWidget;

namespace kenmo::ui {

// Called after every rename or merge with the copy of the dataset from just before it (nothing
// when there was no memory for one): the window keeps it for Undo and repaints the cards.
using RenameDialogDone = std::function<void(std::optional<DatasetSnapshot>)>;

// "Edit Name": 707 "&Existing names:", 700 "&New name:" (at most 900 characters), 1003
// "Update &foregrounds" (checked), 1 "&Update", 2 "Close".
class EditNameDialog : public QDialog {
 public:
  EditNameDialog(Dataset& ds, Host& host, const Options& options, RenameDialogDone changed,
                 QWidget* parent = nullptr);
  void nameChosen();
  void update();

 private:
  void fillNames(std::string_view select);
  Dataset& ds_;
  Host& host_;
  const Options& options_;
  RenameDialogDone changed_;
  QListWidget* names_ = nullptr;
  QLineEdit* text_ = nullptr;
  QCheckBox* foregrounds_ = nullptr;
};

// "Edit Value": 707 "&Names:", 708 "&Existing values:" (the name's values in its order), 700
// "New &value:" (at most 900 characters), 1003 "Replace this value for &ALL names" (unchecked),
// 1 "&Update", 2 "Close".
class EditValueDialog : public QDialog {
 public:
  EditValueDialog(Dataset& ds, Host& host, const Options& options, RenameDialogDone changed,
                  QWidget* parent = nullptr);
  void nameChosen();
  void valueChosen();
  void update();

 private:
  void fillValues(std::string_view select);
  Dataset& ds_;
  Host& host_;
  const Options& options_;
  RenameDialogDone changed_;
  QListWidget* names_ = nullptr;
  QListWidget* values_ = nullptr;
  QLineEdit* text_ = nullptr;
  QCheckBox* allNames_ = nullptr;
};

}  // namespace kenmo::ui
