#include "ui/file_dialog.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QStringList>
#include <algorithm>

#include "shell/dataset_paths.h"

namespace kenmo::ui {
namespace {

// Wide enough for the name, size, type and date columns side by side.
constexpr int kMinimumWidth = 780;
constexpr int kMinimumHeight = 480;

QString qtFilters(const FileDialogSpec& spec) {
  QStringList filters;
  for (const auto& [description, patterns] : splitFilterList(spec.filters))
    filters << QString::fromStdString(description + " (" + patterns + ")");
  filters << "All files (*)";
  return filters.join(";;");
}

}  // namespace

std::string runFileDialog(QWidget* owner, FileDialogKind kind, std::string& directory) {
  const FileDialogSpec& spec = fileDialogSpec(kind);
  QFileDialog dialog(owner, QString::fromUtf8(spec.title.data(), spec.title.size()),
                     QString::fromStdString(directory), qtFilters(spec));
  dialog.setAcceptMode(spec.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(spec.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog, false);
  if (!spec.defaultExtension.empty())
    dialog.setDefaultSuffix(QString::fromUtf8(spec.defaultExtension.data()).toLower());
  dialog.resize(std::max(dialog.width(), kMinimumWidth), std::max(dialog.height(), kMinimumHeight));
  // The detail view's size, type and date columns show their whole texts; the name takes the rest.
  for (QHeaderView* header : dialog.findChildren<QHeaderView*>()) {
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setSectionResizeMode(0, QHeaderView::Stretch);
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // The chosen name is kept as the user gave it: on a case-sensitive file system another case is
  // another file.
  std::string path = dialog.selectedFiles().front().toStdString();
  if (spec.setsDatasetDirectory) directory = directoryOf(path);
  return path;
}

}  // namespace kenmo::ui
