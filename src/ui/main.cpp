// kenmo: the desktop program. Usage: kenmo [OPTIONS] [DATASET]
#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <cstdio>
#include <filesystem>

#include "platform/profile_file.h"
#include "shell/program_version.h"
#include "shell/settings.h"
#include "ui/main_window.h"
#include "ui/program_arguments.h"
#include "ui/ui_host.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // Name and version must be set before process(), which prints them for --version.
  QApplication::setApplicationName("kenmo");
  QApplication::setApplicationVersion(QString::fromUtf8(kenmo::kProgramVersion.data(),
                                                        static_cast<int>(kenmo::kProgramVersion.size())));
  QApplication::setDesktopFileName("org.kenmo.Kenmo");

  QCommandLineParser parser;
  kenmo::ui::describeProgramArguments(parser);
  parser.process(app);  // answers --help and --version, and refuses unknown options
  const QStringList positional = parser.positionalArguments();
  if (positional.size() > 1) {
    std::fprintf(stderr, "kenmo: give at most one dataset\n");
    return 1;
  }
  QApplication::setApplicationName("KENMO");

  kenmo::ProfileFile ini(kenmo::ProfileFile::defaultPath());

  // Stays empty without an argument; start() then shows the About box instead of opening a
  // dataset.
  std::string datasetPath;
  if (!positional.isEmpty())
    datasetPath = kenmo::ui::datasetPathFromArgument(positional.front(),
                                                     std::filesystem::current_path().string());

  // Declared before the window, which is built on it, so the host is destroyed after the window.
  kenmo::ui::UiHost host;
  kenmo::ui::MainWindow window(host, std::move(ini), datasetPath);
  // Opens the dataset before the event loop runs; a modal box shown from here runs a loop of its
  // own.
  window.start();
  return app.exec();
}
