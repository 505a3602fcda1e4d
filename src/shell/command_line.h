// The dataset named on the program's command line.
#pragma once

#include <string>
#include <string_view>

namespace kenmo {

// The dataset path for a command-line argument, or "" when it is shorter than 2 characters.
// A name with a drive, or starting with '/' or '\', is kept; any other is put after the current
// directory. Letters keep their case, since a file written must carry the name the user typed;
// ".duv" is added when none of its last four characters is a dot.
std::string datasetPathFromCommandLine(std::string_view argument,
                                       std::string_view currentDirectory);

}  // namespace kenmo
