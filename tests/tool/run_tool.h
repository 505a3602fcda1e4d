// Runs kenmo-tool as a child process and captures what it printed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kenmo::testing {

struct ToolResult {
  int exitCode = -1;  // -1 when the tool did not exit normally
  std::string out;
  std::string err;
};

// Runs KENMO_TOOL_PATH with `args` in `workingDirectory` (the current one when empty), with
// `environment` entries ("NAME=value") added to the inherited environment.
ToolResult runTool(const std::vector<std::string>& args, const std::string& workingDirectory = "",
                   const std::vector<std::string>& environment = {});

// Runs the tool as runTool does on a "disk" that takes no file beyond `bytes`: the child's file
// size limit is set, and its writes past it fail with EFBIG (the limit signal is ignored).
ToolResult runToolOnSmallDisk(const std::vector<std::string>& args, std::uint64_t bytes);

}  // namespace kenmo::testing
