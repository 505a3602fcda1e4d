// kenmo-tool append BASE OTHER... -o OUT: opens BASE, appends each OTHER in turn as File > Append
// does, and writes the result as a binary dataset file.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "files/binary_dataset_writer.h"
#include "files/open_dataset_file.h"
#include "files/rebase_relative_names.h"
#include "shell/dataset_paths.h"
#include "tool/stderr_host.h"
#include "tool/tool_command.h"
#include "tool/tool_dataset.h"

namespace kenmo::tool {
namespace {

// Loads the first file into one Dataset, has each further file appended to it in command-line
// order, then writes that dataset to OUT. Relative background names depend on ds.defaultPath, so
// the directory is moved ahead of every append and once more ahead of the write. A step that fails
// returns before writeBinaryDataset is reached, so a half-appended dataset is not written.
int runAppend(std::span<char* const> args);

const ToolCommand kAppend{
    "append", "append dataset files to one and write the result",
    "append BASE OTHER... -o OUT\n\nOpens BASE and appends each OTHER (binary, older binary,\n"
    "text index or .cdf table): incoming IDs and frame numbers follow the ones already loaded,\n"
    "and names, values and pairs that exist absorb the incoming ones. Writes OUT as a binary\n"
    "dataset file. Exit 1 when a file does not load or OUT cannot be written.",
    runAppend};
const ToolCommandRegistration kRegistration{kAppend};

// Makes `directory` the one relative background names refer to, rebasing the loaded ones.
void moveTo(Dataset& ds, const std::string& directory) {
  // The old directory is copied before defaultPath changes, because the rebase needs both; an
  // equal directory skips it.
  const std::string old = ds.defaultPath;
  ds.defaultPath = directory;
  if (old != directory) rebaseRelativeNames(ds, old);
}

std::string absoluteDirectoryOf(std::string_view path) {
  return directoryOf(std::filesystem::absolute(path).string());
}

int runAppend(std::span<char* const> args) {
  std::vector<std::string_view> files;
  std::string_view out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view a = args[i];
    // A second -o finds out already filled, falls to the next branch and ends in the usage text; a
    // lone - counts as a file name.
    if (a == "-o" && i + 1 < args.size() && out.empty()) {
      out = args[++i];
    } else if (a.starts_with("-") && a.size() > 1) {
      return printUsage(kAppend, true);
    } else {
      files.push_back(a);
    }
  }
  if (files.size() < 2 || out.empty()) return printUsage(kAppend, true);
  StderrHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  Options options;
  if (!openToolDataset(ds, options, files[0])) return kExitFailure;
  ds.defaultPath = absoluteDirectoryOf(files[0]);
  for (std::size_t i = 1; i < files.size(); ++i) {
    if (!checkFileReadable(files[i], host)) return kExitFailure;
    // Names in the incoming file are relative to its own directory, so the loaded ones are rebased
    // to it first; otherwise names of two directories would share one defaultPath.
    moveTo(ds, absoluteDirectoryOf(files[i]));
    if (appendDatasetFile(ds, options, files[i]) != 1) return kExitFailure;
  }
  const std::string target = std::filesystem::absolute(out).string();
  moveTo(ds, directoryOf(target));
  return writeBinaryDataset(ds, options, target) == 1 ? kExitOk : kExitFailure;
}

}  // namespace
}  // namespace kenmo::tool
