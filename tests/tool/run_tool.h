// Runs kenmo-tool as a child process and captures what it printed.
#pragma once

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

}  // namespace kenmo::testing
