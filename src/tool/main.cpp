// kenmo-tool: the command-line companion. Exit codes: 0 success, 1 failure, 2 bad usage.
#include <cstdio>
#include <cstring>
#include <span>

#include "shell/program_version.h"
#include "tool/tool_command.h"

using namespace kenmo::tool;

namespace {

void printOverview(std::FILE* out) {
  std::fprintf(out,
               "usage: kenmo-tool COMMAND [ARGS...]\n"
               "       kenmo-tool COMMAND --help\n"
               "       kenmo-tool --version\n\ncommands:\n");
  for (const ToolCommand* c : toolCommands()) {
    // Names are padded to ten columns, so "save" is followed by six spaces and the separating one;
    // a longer name pushes its summary to the right.
    std::fprintf(out, "  %-10.*s %.*s\n", static_cast<int>(c->name.size()), c->name.data(),
                 static_cast<int>(c->summary.size()), c->summary.data());
  }
  std::fprintf(out,
               "\nReading a large dataset or table shows the percentage read on standard error\n"
               "when it is a terminal.\n"
               "\nexit status: 0 success, 1 failure, 2 bad usage\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    // A missing command is a usage error, so the overview goes to stderr and stdout stays empty
    // for a calling script.
    printOverview(stderr);
    return kExitUsage;
  }
  if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    printOverview(stdout);
    return kExitOk;
  }
  if (std::strcmp(argv[1], "--version") == 0) {
    std::printf("kenmo-tool %.*s\n", static_cast<int>(kenmo::kProgramVersion.size()),
                kenmo::kProgramVersion.data());
    return kExitOk;
  }
  for (const ToolCommand* c : toolCommands()) {
    if (c->name == argv[1]) {
      // Leaves out the program and subcommand names: for "kenmo-tool save a b" argc is 4 and args
      // holds the two entries a and b. With argc 2 the span is empty.
      std::span<char* const> args(argv + 2, static_cast<std::size_t>(argc - 2));
      // Checked before run, so --help wins even among arguments the subcommand would reject.
      if (wantsHelp(args)) return printUsage(*c, false);
      return c->run(args);
    }
  }
  std::fprintf(stderr, "kenmo-tool: unknown command '%s'\n", argv[1]);
  printOverview(stderr);
  return kExitUsage;
}
