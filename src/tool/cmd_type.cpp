// kenmo-tool type FILE: the background type a file would get, by extension and by content.
#include <cstdio>
#include <string>

#include "platform/regular_file.h"
#include "render/background_recognition.h"
#include "render/background_type.h"
#include "render/extension_table.h"
#include "tool/stderr_host.h"
#include "tool/tool_command.h"

namespace kenmo::tool {
namespace {

int runType(std::span<char* const> args);

const ToolCommand kType{
    "type", "show the background type of a file by extension and by content",
    "type FILE\n"
    "  prints  index<TAB>code<TAB>name  for the extension rule (index 0: none)\n"
    "  and     recognised<TAB>code      for recognition by content (0: not recognised)\n"
    "  A FILE that exists but is not a regular file (a pipe, a device, a folder) is refused\n"
    "  with message 2 and exit 1.",
    runType};
const ToolCommandRegistration kRegistration{kType};

int runType(std::span<char* const> args) {
  if (args.size() != 1 || args[0][0] == '-') return printUsage(kType, true);
  std::string path = args[0];
  // Recognition reads the file: a pipe would hold the tool, so only regular files are read.
  StderrHost host;
  if (refuseIrregularFile(host, path)) return kExitFailure;
  int index = typeIndexFromExtension(path);
  std::string_view name = typeIndexName(index);
  std::printf("%d\t%d\t%.*s\n", index, codeOfTypeIndex(index), static_cast<int>(name.size()),
              name.data());
  std::printf("recognised\t%d\n", recogniseBackground(path));
  return kExitOk;
}

}  // namespace
}  // namespace kenmo::tool
