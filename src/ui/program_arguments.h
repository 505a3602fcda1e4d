// kenmo's own command line: kenmo [OPTIONS] [DATASET], parsed with Qt's parser so that Qt's
// options (-platform, -style, ...) keep working and a dataset named "-x" can follow "--".
#pragma once

#include <QCommandLineParser>
#include <QString>
#include <string>

namespace kenmo::ui {

// Gives `parser` the program's description, --help, --version and the DATASET argument.
void describeProgramArguments(QCommandLineParser& parser);

// The dataset path for the DATASET argument: a "file:" URL (as file managers pass it) becomes
// its local path first; then the program's rules for a command-line name apply. "" for none.
std::string datasetPathFromArgument(const QString& argument, const std::string& currentDirectory);

}  // namespace kenmo::ui
