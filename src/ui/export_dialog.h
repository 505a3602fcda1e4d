// The Export Options dialog (template "EXPORT"): the names, fields, layout and objects of an
// export, written to a text file or, as "Print Options", printed. Controls by number: 707 names,
// 709 Select All, 1001/1002 search list or whole dataset, 1003 description, 1004 background name,
// 1005 layout, 1008 attribute names, 1006 Export or Print, 2 Cancel.
#pragma once

#include <QDialog>
#include <string>

#include "query/query_context.h"
#include "shell/export_choices.h"

class QCheckBox;
class QComboBox;
class QListWidget;
class QRadioButton;

namespace kenmo::ui {

class PrintSettings;

class ExportDialog : public QDialog {
 public:
  // `directory` is where the "Export As" dialog starts; `print` the settings print jobs use.
  ExportDialog(QueryContext& ctx, ExportMode mode, PrintSettings& print, std::string directory,
               QWidget* parent = nullptr);

  // What the controls choose now; false when no layout is chosen.
  bool choices(ExportChoices& out) const;

 private:
  void run();
  bool exportToFile(const ExportChoices& choices);
  bool print(const ExportChoices& choices);

  QueryContext& ctx_;
  ExportMode mode_;
  PrintSettings& print_;
  std::string directory_;
  QListWidget* names_ = nullptr;
  QCheckBox* includeNames_ = nullptr;
  QCheckBox* description_ = nullptr;
  QCheckBox* background_ = nullptr;
  QComboBox* layout_ = nullptr;
  QRadioButton* searchList_ = nullptr;
  QRadioButton* wholeDataset_ = nullptr;
};

// ExportObjects: runs the dialog in `mode`.
void exportObjectsDialog(QueryContext& ctx, ExportMode mode, PrintSettings& print,
                         const std::string& directory, QWidget* parent);

}  // namespace kenmo::ui
