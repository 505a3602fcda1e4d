// kenmo-tool message N: prints message N on stderr exactly as the tool reports messages.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "shell/message_table.h"
#include "tool/stderr_host.h"
#include "tool/tool_command.h"

namespace kenmo::tool {
namespace {

// Parses one decimal number, checks that a text exists for it and hands it to the same stderr host
// that the dataset commands report through.
int runMessage(std::span<char* const> args);

const ToolCommand kMessage{"message", "print a numbered message as the tool reports it",
                           "message N\n\nN is a message number the program has a text for;"
                           " any other number is a\nusage error.",
                           runMessage};
const ToolCommandRegistration kRegistration{kMessage};

int runMessage(std::span<char* const> args) {
  if (args.size() != 1) return printUsage(kMessage, true);
  char* end = nullptr;
  long n = std::strtol(args[0], &end, 10);
  // Refuses empty text, trailing characters as in "12x", and numbers outside 16 bits. A number too
  // large for long is clamped by strtol to an end of that type's range, so it fails the same range
  // test.
  if (end == args[0] || *end != '\0' || n < -32768 || n > 32767) return printUsage(kMessage, true);
  if (!hasMessageText(static_cast<int>(n))) {
    std::fprintf(stderr, "message: there is no message %ld\n", n);
    return printUsage(kMessage, true);
  }
  StderrHost host;
  host.reportMessage(static_cast<int>(n));
  return kExitOk;
}

}  // namespace
}  // namespace kenmo::tool
