/*
 * Adjusts the open dataset's relative names and directory, then hands the file to the reader that
 * merges it in.
 */
#include "files/append_dataset_file.h"

#include "files/dataset_file_result.h"
#include "files/open_dataset_file.h"
#include "files/rebase_relative_names.h"
#include "platform/ascii_case.h"
#include "platform/path_resolver.h"

namespace kenmo {

int appendDatasetFromDirectory(Dataset& ds, Options& options, const std::string& path,
                               std::string_view newDirectory) {
  const std::string old = ds.defaultPath;
  // Must come before the read, or the incoming names would be rebased too. Skipped when no
  // directory was set or only ASCII case differs.
  if (!old.empty() && !equalsIgnoringAsciiCase(old, newDirectory))
    rebaseRelativeNames(ds, appendRebasePrefix(old, newDirectory));
  ds.defaultPath = std::string(newDirectory);
  const std::string file = resolveStoredPath(path);
  const int result = appendDatasetFile(ds, options, std::string_view(file));
  if (result == kFileLoaded) ds.modified = 1;
  return result;
}

}  // namespace kenmo
