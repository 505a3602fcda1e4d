/*
 * Builds the full dataset path as text, completing the directory first and the extension last.
 */
#include "shell/command_line.h"

#include <algorithm>

#include "platform/path_resolver.h"

namespace kenmo {

std::string datasetPathFromCommandLine(std::string_view argument,
                                       std::string_view currentDirectory) {
  if (argument.size() < 2) return {};
  std::string path;
  if (isAbsoluteStoredName(argument)) {
    path = argument;
  } else {
    path = currentDirectory;
    if (path.empty() || path.back() != '/') path += '/';
    path += argument;
  }
  // "/map.duv" ends in ".duv" and stays as it is; "/map.data" ends in "data", without a dot, and
  // becomes "/map.data.duv".
  std::string_view tail = std::string_view(path).substr(path.size() >= 4 ? path.size() - 4 : 0);
  if (std::find(tail.begin(), tail.end(), '.') == tail.end()) path += ".duv";
  return path;
}

}  // namespace kenmo
