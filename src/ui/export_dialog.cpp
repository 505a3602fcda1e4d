/*
 * Collects what to export from the controls and sends it to a text file or a print job. run()
 * reads them through choices(), checks that there is something to output, then takes the path for
 * the mode it was opened in. Only a completed export or print closes the dialog; after a cancelled
 * file dialog or a failure it stays open with its settings. The context and the print settings are
 * held by reference and must outlive the dialog.
 */
#include "ui/export_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "platform/path_resolver.h"
#include "query/list_entry.h"
#include "query/list_filling.h"
#include "shell/export_file_sink.h"
#include "shell/export_objects.h"
#include "ui/dialog_controls.h"
#include "ui/draw/qt_print_job.h"
#include "ui/entry_list.h"
#include "ui/file_dialog.h"
#include "ui/print_job.h"

namespace kenmo::ui {
namespace {

// Passed to reportMessage() when the export file cannot be opened or closed.
constexpr int kCannotWrite = 6;

// Returns the control with its own type, so that it can be created, numbered and assigned in one
// expression.
template <typename W>
W* numbered(W* control, int id) {
  setControlId(control, id);
  return control;
}

}  // namespace

ExportDialog::ExportDialog(QueryContext& ctx, ExportMode mode, PrintSettings& print,
                           std::string directory, QWidget* parent)
    : QDialog(parent), ctx_(ctx), mode_(mode), print_(print), directory_(std::move(directory)) {
  setObjectName("EXPORT");
  const bool printing = mode == ExportMode::Print;
  setWindowTitle(printing ? "Print Options" : "Export Options");
  auto* layout = new QHBoxLayout(this);

  auto* left = new QVBoxLayout;
  auto* namesLabel = new QLabel("&Which attributes ?");
  names_ = numbered(new QListWidget, 707);
  names_->setSelectionMode(QAbstractItemView::MultiSelection);
  namesLabel->setBuddy(names_);
  setEntries(names_, listNames(ctx_, NameListMode::All));
  names_->setSortingEnabled(true);
  auto* selectAll = numbered(new QPushButton("Select &All"), 709);
  left->addWidget(namesLabel);
  left->addWidget(names_);
  left->addWidget(selectAll);
  layout->addLayout(left);

  auto* right = new QVBoxLayout;
  includeNames_ = numbered(new QCheckBox("Include attribute &names"), 1008);
  includeNames_->setChecked(true);
  description_ = numbered(new QCheckBox("Include &description"), 1003);
  background_ = numbered(new QCheckBox("Include &background name"), 1004);
  right->addWidget(includeNames_);
  right->addWidget(description_);
  right->addWidget(background_);

  auto* layoutLabel = new QLabel("&Layout:");
  layout_ = numbered(new QComboBox, 1005);
  for (std::string_view name : exportLayoutNames(mode))
    layout_->addItem(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  layout_->model()->sort(0);
  // Looked up by text, since the sort decides its row. findText() gives -1 when the mode has no
  // such layout, which leaves the box without a choice.
  layout_->setCurrentIndex(layout_->findText("Fixed width columns"));
  layoutLabel->setBuddy(layout_);
  right->addWidget(layoutLabel);
  right->addWidget(layout_);

  auto* source = new QGroupBox("Objects");
  auto* sourceLayout = new QVBoxLayout(source);
  searchList_ = numbered(new QRadioButton("Contents of &search list"), 1001);
  wholeDataset_ = numbered(new QRadioButton("&Whole dataset"), 1002);
  // The two radios exclude each other because they share the group box as parent, so choices()
  // needs to read only wholeDataset_.
  searchList_->setChecked(true);
  sourceLayout->addWidget(searchList_);
  sourceLayout->addWidget(wholeDataset_);
  right->addWidget(source);
  right->addStretch(1);

  auto* run = numbered(new QPushButton(printing ? "Print" : "Export"), 1006);
  run->setDefault(true);
  auto* cancel = numbered(new QPushButton("Cancel"), 2);
  right->addWidget(run);
  right->addWidget(cancel);
  layout->addLayout(right);

  connect(selectAll, &QPushButton::clicked, this, [this] { names_->selectAll(); });
  connect(run, &QPushButton::clicked, this, &ExportDialog::run);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  names_->setFocus();
}

// The layout is found by its displayed name because sorting breaks any link between row and
// layout. If that fails, the other fields of `out` are left untouched.
bool ExportDialog::choices(ExportChoices& out) const {
  if (!exportLayoutOfName(toCp1252(layout_->currentText()), out.layout)) return false;
  out.names.clear();
  // Names are taken from top to bottom, not in the order they were clicked. Selected rows after
  // the first kExportNameLimit are left out without a message.
  for (int row = 0; row < names_->count() && out.names.size() < kExportNameLimit; ++row) {
    const QListWidgetItem* item = names_->item(row);
    if (item->isSelected()) out.names.push_back(entryIndex(entryOf(item)));
  }
  out.includeNames = includeNames_->isChecked();
  out.includeDescription = description_->isChecked();
  out.includeBackground = background_->isChecked();
  out.wholeDataset = wholeDataset_->isChecked();
  return true;
}

void ExportDialog::run() {
  ExportChoices chosen;
  if (!choices(chosen)) return;
  // Tested before any file dialog or print job starts, so an empty choice costs the user nothing
  // further.
  if (!exportChoicesOutputSomething(chosen, ctx_.host())) return;
  const bool completed = mode_ == ExportMode::Print ? print(chosen) : exportToFile(chosen);
  if (completed) accept();
}

bool ExportDialog::exportToFile(const ExportChoices& choices) {
  // directory_ is passed by reference and may be changed by the file dialog, in which case the
  // next attempt starts in the new folder. An empty path means cancelled and is not reported as an
  // error.
  const std::string path = runFileDialog(this, FileDialogKind::ExportAs, directory_);
  if (path.empty()) return false;
  ExportFileSink file;
  // The dialog hands back lower case; the folders are found as they are spelt on disk.
  if (!file.open(resolveStoredPath(path))) {
    ctx_.host().reportMessage(kCannotWrite);
    return false;
  }
  const bool written = exportObjects(ctx_.dataset, choices, file) == 1;
  // Closed even when exportObjects() did not return 1. A failed close counts as a failed export
  // whatever was written before.
  if (!file.close()) {
    ctx_.host().reportMessage(kCannotWrite);
    return false;
  }
  return written;
}

bool ExportDialog::print(const ExportChoices& choices) {
  PrintJob job(print_, this, "KENMO", ctx_.host());
  if (!job.started()) return false;
  const bool printed = printExportObjects(ctx_.dataset, choices, job.job()) == 1;
  // end() stands first so that a started job is ended even when printing failed; with the operands
  // swapped, && would skip it.
  return job.end() && printed;
}

// The dialog works on its own copy of `directory`, so a folder change made inside it does not
// reach the caller.
void exportObjectsDialog(QueryContext& ctx, ExportMode mode, PrintSettings& print,
                         const std::string& directory, QWidget* parent) {
  ExportDialog dialog(ctx, mode, print, directory, parent);
  dialog.exec();
}

}  // namespace kenmo::ui
