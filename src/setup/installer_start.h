// Starting the installer copied into the temporary directory.
#pragma once

#include <string>

namespace kenmo::setup {

// The installer's fixed first argument: the file it reads from its current directory.
inline constexpr const char* kInstallerInfo = "VUVIDERO.INF";

// Starts `program` (a path, run as it is: no shell, no search of PATH) with the arguments
// kInstallerInfo and `sourceDirectory`, in `workingDirectory`, inheriting the environment, and
// does not wait for it. True when the program was started.
bool startInstaller(const std::string& program, const std::string& sourceDirectory,
                    const std::string& workingDirectory);

}  // namespace kenmo::setup
