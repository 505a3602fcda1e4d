/*
 * Describes the command line to Qt's parser and turns the dataset argument into a path, unwrapping
 * a file URL before the shared command-line rules see it.
 */
#include "ui/program_arguments.h"

#include <QUrl>

#include "shell/command_line.h"

namespace kenmo::ui {

void describeProgramArguments(QCommandLineParser& parser) {
  parser.setApplicationDescription("Browse and edit KENMO visual datasets (.duv files).");
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument("dataset", "The dataset to open (a path or a file: URL).",
                               "[DATASET]");
}

std::string datasetPathFromArgument(const QString& argument, const std::string& currentDirectory) {
  QString path = argument;
  if (argument.startsWith("file:", Qt::CaseInsensitive)) {
    QUrl url(argument);
    if (url.isLocalFile()) path = url.toLocalFile();
  }
  return datasetPathFromCommandLine(path.toStdString(), currentDirectory);
}

}  // namespace kenmo::ui
