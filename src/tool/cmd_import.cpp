// kenmo-tool import TABLE.cdf -o OUT.duv: turns a comma-delimited table into a binary dataset.
#include <filesystem>
#include <string>
#include <string_view>

#include "files/binary_dataset_writer.h"
#include "shell/dataset_paths.h"
#include "tool/stderr_host.h"
#include "tool/tool_command.h"
#include "tool/tool_dataset.h"

namespace kenmo::tool {
namespace {

// Loads the table through the tool's common dataset opener and writes the same Dataset out with
// the binary writer, after moving its default path to the output's directory.
int runImport(std::span<char* const> args);

const ToolCommand kImport{
    "import", "import a comma-delimited table as a binary dataset",
    "import TABLE.cdf -o OUT.duv\n\nThe table's first line names the columns; every later line\n"
    "becomes one object, described by its first field, with a pair for each filled cell.\n"
    "Exit 1 when the table does not load or OUT cannot be written.",
    runImport};
const ToolCommandRegistration kRegistration{kImport};

int runImport(std::span<char* const> args) {
  // Three arguments are just -o, its value and the table, in either order: "-o OUT.duv T.cdf" and
  // "T.cdf -o OUT.duv" parse alike.
  if (args.size() != 3) return printUsage(kImport, true);
  std::string_view table;
  std::string_view out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (std::string_view(args[i]) == "-o" && i + 1 < args.size()) {
      out = args[++i];
    } else {
      table = args[i];
    }
  }
  // Three plain words leave out empty, and so does a trailing -o, which the loop takes as the
  // table; both end here.
  if (table.empty() || out.empty() || table.starts_with("-")) return printUsage(kImport, true);
  StderrHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  Options options;
  if (!openToolDataset(ds, options, table)) return kExitFailure;
  // Made absolute first so that a bare file name still has a directory to give defaultPath.
  const std::string target = std::filesystem::absolute(out).string();
  ds.defaultPath = directoryOf(target);
  return writeBinaryDataset(ds, options, target) == 1 ? kExitOk : kExitFailure;
}

}  // namespace
}  // namespace kenmo::tool
