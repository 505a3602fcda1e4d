// kenmo-tool save IN OUT: reads a dataset and writes it with the binary writer.
#include <filesystem>

#include "files/binary_dataset_writer.h"
#include "files/rebase_relative_names.h"
#include "shell/dataset_paths.h"
#include "tool/stderr_host.h"
#include "tool/tool_command.h"
#include "tool/tool_dataset.h"

namespace kenmo::tool {
namespace {

int runSave(std::span<char* const> args);

const ToolCommand kSave{
    "save", "read a dataset and write it as a binary dataset file",
    "save IN OUT\n\nReads IN and writes OUT with the binary writer, as File > Save As does: an\n"
    "existing OUT is kept as its .bak file (OUT's name with a final .duv replaced by .bak,\n"
    "else with .bak appended), and relative background names are rebased when OUT lies in\n"
    "another directory. OUT is replaced only once complete; a symbolic link has its target\n"
    "replaced. A dataset without strings is not written (exit 1, message 84); a file that\n"
    "cannot be written or backed up gives message 6 and exit 1, the old OUT left as it was.",
    runSave};
const ToolCommandRegistration kRegistration{kSave};

int runSave(std::span<char* const> args) {
  if (args.size() != 2) return printUsage(kSave, true);
  StderrHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  Options options;
  if (!openToolDataset(ds, options, args[0])) return kExitFailure;
  // Absolute directories, so that a bare IN name still rebases against the right one.
  const std::string out = std::filesystem::absolute(args[1]).string();
  ds.defaultPath = directoryOf(std::filesystem::absolute(args[0]).string());
  const std::string oldDirectory = ds.defaultPath;
  ds.defaultPath = directoryOf(out);
  if (ds.defaultPath != oldDirectory) rebaseRelativeNames(ds, oldDirectory);
  // Nothing to save (message 84) leaves OUT unwritten, which counts as a failure here.
  return writeBinaryDataset(ds, options, out) == 1 ? kExitOk : kExitFailure;
}

}  // namespace
}  // namespace kenmo::tool
