// kenmo-tool's subcommands. Each lives in its own cmd_<name>.cpp and registers itself with a
// static ToolCommandRegistration, so adding a subcommand touches no other file.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace kenmo::tool {

// Exit codes of every subcommand.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

struct ToolCommand {
  std::string_view name;
  std::string_view summary;  // one line for `kenmo-tool --help`
  std::string_view usage;    // printed by `<name> --help` and after a usage error
  // Runs with the arguments after the subcommand name.
  int (*run)(std::span<char* const> args);
};

// All registered subcommands, sorted by name.
std::vector<const ToolCommand*> toolCommands();

struct ToolCommandRegistration {
  explicit ToolCommandRegistration(const ToolCommand& command);
};

// True when `args` asks for help (--help or -h anywhere).
bool wantsHelp(std::span<char* const> args);
// Prints the command's usage to stdout (help) or stderr (usage error) and returns the exit code.
int printUsage(const ToolCommand& command, bool asError);

}  // namespace kenmo::tool
