// kenmo-tool check DATASET [--trace FILE]: loads a dataset with tracing on and reports whether
// its consistency check passed.
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "tool/stderr_host.h"
#include "tool/tool_command.h"
#include "tool/tool_dataset.h"

namespace kenmo::tool {
namespace {

constexpr int kDatasetMayBeDamaged = 46;

int runCheck(std::span<char* const> args);

const ToolCommand kCheck{
    "check", "load a dataset with tracing on and run its consistency check",
    "check DATASET [--trace FILE]\n\nLoads DATASET as File > Open does, with the Trace option on; "
    "the trace records\n(the consistency report among them) are appended to FILE, by default "
    "r-trace.txt\nin the current directory. Prints nothing else when the dataset is sound.\n"
    "Exit status: 0 when the check passes, 1 when it reports damage (message 46)\nor the dataset "
    "does not load, 2 on bad usage.",
    runCheck};
const ToolCommandRegistration kRegistration{kCheck};

// Notes whether the check's failure message was shown.
class CheckHost : public StderrHost {
 public:
  void reportMessage(int number) override {
    if (number == kDatasetMayBeDamaged) damaged = true;
    StderrHost::reportMessage(number);
  }
  bool damaged = false;
};

// The trace log always writes a file of its own name into its directory; a FILE of another
// name gets the records of a private directory appended to it afterwards.
class TraceTarget {
 public:
  explicit TraceTarget(const std::filesystem::path& file) : file_(file) {
    if (file_.filename() == TraceLog::kFileName) {
      directory_ = file_.has_parent_path() ? file_.parent_path() : std::filesystem::path(".");
      return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "kenmo-check-XXXXXX").string();
    if (::mkdtemp(pattern.data())) scratch_ = directory_ = pattern;
  }
  ~TraceTarget() {
    if (scratch_.empty()) return;
    std::ifstream in(scratch_ / TraceLog::kFileName, std::ios::binary);
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    if (in && out) out << in.rdbuf();
    std::error_code error;
    std::filesystem::remove_all(scratch_, error);
  }
  TraceTarget(const TraceTarget&) = delete;
  TraceTarget& operator=(const TraceTarget&) = delete;

  bool ok() const { return !directory_.empty(); }
  std::string directory() const { return std::filesystem::absolute(directory_).string(); }

 private:
  std::filesystem::path file_;
  std::filesystem::path directory_;
  std::filesystem::path scratch_;
};

int runCheck(std::span<char* const> args) {
  const char* dataset = nullptr;
  std::string traceFile = TraceLog::kFileName;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    if (arg == "--trace" && i + 1 < args.size()) {
      traceFile = args[++i];
    } else if (!arg.starts_with("-") && !dataset) {
      dataset = args[i];
    } else {
      return printUsage(kCheck, true);
    }
  }
  if (!dataset) return printUsage(kCheck, true);

  TraceTarget target(traceFile);
  if (!target.ok()) {
    std::fprintf(stderr, "kenmo-tool check: cannot prepare the trace file %s\n", traceFile.c_str());
    return kExitFailure;
  }
  CheckHost host;
  TraceLog trace;
  trace.setEnabled(true);
  trace.setStartDirectory(target.directory());
  Dataset ds;
  ds.attach(&host, &trace, nullptr);
  Options options;
  options.trace = 1;
  if (!openToolDataset(ds, options, dataset)) return kExitFailure;
  return host.damaged ? kExitFailure : kExitOk;
}

}  // namespace
}  // namespace kenmo::tool
