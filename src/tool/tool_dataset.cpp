/*
 * Loads a dataset for a subcommand, checking first that the file is readable and setting ds.path
 * only after a successful read.
 */
#include "tool/tool_dataset.h"

#include "files/open_dataset_file.h"
#include "shell/dataset_paths.h"

namespace kenmo::tool {

bool openToolDataset(Dataset& ds, Options& options, std::string_view path) {
  if (!checkFileReadable(path, ds.host())) return false;
  ds.defaultPath = directoryOf(path);
  if (openDatasetFile(ds, options, path) != 1) return false;
  ds.path = std::string(path);
  return true;
}

}  // namespace kenmo::tool
