/*
 * Keeps the list of subcommands that main searches and prints, filled by registration objects
 * during static initialisation.
 */
#include "tool/tool_command.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace kenmo::tool {
namespace {

// The local static is built on first use, so registrations in different source files may run in
// any order.
std::vector<const ToolCommand*>& registry() {
  static std::vector<const ToolCommand*> commands;
  return commands;
}

}  // namespace

ToolCommandRegistration::ToolCommandRegistration(const ToolCommand& command) {
  // Only the address is kept, so the command must outlive the registry's use.
  registry().push_back(&command);
}

std::vector<const ToolCommand*> toolCommands() {
  // Sorts a copy, leaving the registry itself unchanged.
  auto commands = registry();
  std::sort(commands.begin(), commands.end(),
            [](const ToolCommand* a, const ToolCommand* b) { return a->name < b->name; });
  return commands;
}

bool wantsHelp(std::span<char* const> args) {
  return std::any_of(args.begin(), args.end(), [](const char* a) {
    return std::strcmp(a, "--help") == 0 || std::strcmp(a, "-h") == 0;
  });
}

int printUsage(const ToolCommand& command, bool asError) {
  std::FILE* out = asError ? stderr : stdout;
  std::fprintf(out, "usage: kenmo-tool %.*s\n", static_cast<int>(command.usage.size()),
               command.usage.data());
  return asError ? kExitUsage : kExitOk;
}

}  // namespace kenmo::tool
