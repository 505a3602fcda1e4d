// kenmo-tool info DATASET: the "Summary Information" figures of a dataset.
#include <cstdio>

#include "store/summary.h"
#include "tool/stderr_host.h"
#include "tool/tool_command.h"
#include "tool/tool_dataset.h"

namespace kenmo::tool {
namespace {

int runInfo(std::span<char* const> args);

const ToolCommand kInfo{"info", "print a dataset's summary figures",
                        "info DATASET\n\nPrints Label<TAB>value for each summary figure, in the "
                        "order of the Summary\nInformation window; \"Search objects\" is the "
                        "stored search list's count.",
                        runInfo};
const ToolCommandRegistration kRegistration{kInfo};

int runInfo(std::span<char* const> args) {
  if (args.size() != 1) return printUsage(kInfo, true);
  StderrHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  Options options;
  if (!openToolDataset(ds, options, args[0])) return kExitFailure;
  std::vector<SummaryRow> rows = summaryRows(ds, ds.searchCount);
  // The first row is the window's heading, not a figure.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    std::printf("%s\t%s\n", rows[i].label.c_str(), rows[i].value.c_str());
  }
  return kExitOk;
}

}  // namespace
}  // namespace kenmo::tool
