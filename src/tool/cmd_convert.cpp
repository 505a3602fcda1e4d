// kenmo-tool convert IN OUT [--text]: reads any recognised dataset file and writes it in the
// binary form, or as a text index file.
#include <filesystem>
#include <string>
#include <string_view>

#include "files/binary_dataset_writer.h"
#include "files/rebase_relative_names.h"
#include "files/text_index_writer.h"
#include "platform/safe_file_writer.h"
#include "shell/dataset_paths.h"
#include "tool/stderr_host.h"
#include "tool/tool_command.h"
#include "tool/tool_dataset.h"

namespace kenmo::tool {
namespace {

int runConvert(std::span<char* const> args);

const ToolCommand kConvert{
    "convert", "convert a dataset file to the binary or the text index form",
    "convert IN OUT [--text]\n\nReads IN (binary, older binary, text index or .cdf table) and\n"
    "writes OUT as a binary dataset file, or with --text as a text index file. Relative\n"
    "background names are rebased when OUT lies in another directory. The binary form keeps\n"
    "an existing OUT as its .bak file; OUT is replaced only once complete, and a symbolic\n"
    "link has its target replaced. With --text, OUT may not be IN itself. Exit 1 when IN\n"
    "does not load or OUT cannot be written (message 6; an existing OUT is left as it was).",
    runConvert};
const ToolCommandRegistration kRegistration{kConvert};

int runConvert(std::span<char* const> args) {
  std::vector<std::string_view> files;
  bool text = false;
  for (std::string_view a : args) {
    if (a == "--text") {
      text = true;
    } else if (a.starts_with("-") && a.size() > 1) {
      return printUsage(kConvert, true);
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 2) return printUsage(kConvert, true);
  StderrHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  Options options;
  if (!openToolDataset(ds, options, files[0])) return kExitFailure;
  const std::string out = std::filesystem::absolute(files[1]).string();
  // The text form keeps no backup, so it may not take the place of the dataset it comes from.
  if (text && refuseWritingOntoSource(host, out, std::string(files[0]), "the dataset converted")) {
    return kExitFailure;
  }
  const std::string oldDirectory = directoryOf(std::filesystem::absolute(files[0]).string());
  ds.defaultPath = directoryOf(out);
  if (ds.defaultPath != oldDirectory) rebaseRelativeNames(ds, oldDirectory);
  const int written = text ? writeAsciiDataset(ds, out) : writeBinaryDataset(ds, options, out);
  return written == 1 ? kExitOk : kExitFailure;
}

}  // namespace
}  // namespace kenmo::tool
