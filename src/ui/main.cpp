// kenmo: the desktop program. Usage: kenmo [DATASET]
#include <QApplication>
#include <QMessageBox>
#include <filesystem>

#include "platform/profile_file.h"
#include "shell/command_line.h"
#include "shell/settings.h"
#include "ui/main_window.h"
#include "ui/ui_host.h"

namespace {

// The image-filter control is not part of this build: when the settings ask for it, say so once
// and switch the filters off, as for a missing control file.
void checkImageFilters(kenmo::ProfileFile& ini) {
  if (kenmo::readIntSetting(ini, kenmo::kOptionsSection, "UseISVBFilters") <= 0) return;
  QMessageBox box(QMessageBox::Warning, "KENMO",
                  "Missing VBX Control.\nSome backgrounds will not be displayed.", QMessageBox::Ok);
  box.exec();
  ini.writeString(kenmo::kOptionsSection, "UseISVBFilters", "0");
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("KENMO");

  kenmo::ProfileFile ini(kenmo::ProfileFile::defaultPath());
  checkImageFilters(ini);

  std::string datasetPath;
  if (argc > 1)
    datasetPath = kenmo::datasetPathFromCommandLine(argv[1], std::filesystem::current_path().string());

  kenmo::ui::UiHost host;
  kenmo::ui::MainWindow window(host, std::move(ini), datasetPath);
  window.start();
  return app.exec();
}
