// kenmo-tool check DATASET [--trace FILE]: loads a dataset with tracing on and reports whether
// its consistency check passed.
#include <filesystem>
#include <string>

#include "tool/stderr_host.h"
#include "tool/tool_command.h"
#include "tool/tool_dataset.h"

namespace kenmo::tool {
namespace {

// Opens one dataset with a trace log attached and turns what is reported meanwhile into an exit
// status. There is no separate call for the check: it runs within openToolDataset, so the host and
// the enabled trace must be attached before that. The host notes the damage message as it passes,
// and runCheck reads the note afterwards.
constexpr int kDatasetMayBeDamaged = 46;

int runCheck(std::span<char* const> args);

const ToolCommand kCheck{
    "check", "load a dataset with tracing on and run its consistency check",
    "check DATASET [--trace FILE]\n\nLoads DATASET as File > Open does, with the Trace option on; "
    "the trace records\n(the consistency report among them) are appended to FILE, by default "
    "r-trace.txt\nin the current directory. Prints nothing else when the dataset is sound.\n"
    "A binary file that ends with a checksum has it verified too.\n"
    "Exit status: 0 when the check passes, 1 when it reports damage (message 46)\nor the dataset "
    "does not load, 2 on bad usage.",
    runCheck};
const ToolCommandRegistration kRegistration{kCheck};

// Notes whether the check's failure message was shown.
class CheckHost : public StderrHost {
 public:
  // The message is still passed on, so the user sees it on stderr as well.
  void reportMessage(int number) override {
    if (number == kDatasetMayBeDamaged) damaged = true;
    StderrHost::reportMessage(number);
  }
  bool damaged = false;
};

int runCheck(std::span<char* const> args) {
  const char* dataset = nullptr;
  std::string traceFile = TraceLog::kFileName;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    // A --trace without a file name after it falls through to the usage text, as does a second
    // dataset.
    if (arg == "--trace" && i + 1 < args.size()) {
      traceFile = args[++i];
    } else if (!arg.starts_with("-") && !dataset) {
      dataset = args[i];
    } else {
      return printUsage(kCheck, true);
    }
  }
  if (!dataset) return printUsage(kCheck, true);

  CheckHost host;
  TraceLog trace;
  trace.setEnabled(true);
  trace.setStartDirectory(std::filesystem::current_path().string());
  // Made absolute here, so a relative FILE is taken from the current directory.
  trace.setFileName(std::filesystem::absolute(traceFile).string());
  Dataset ds;
  ds.attach(&host, &trace, nullptr);
  Options options;
  options.trace = 1;
  if (!openToolDataset(ds, options, dataset)) return kExitFailure;
  // A damaged dataset can still load, so a successful open is not enough for exit status 0.
  return host.damaged ? kExitFailure : kExitOk;
}

}  // namespace
}  // namespace kenmo::tool
