// kenmo-tool links DATASET [--to ID]: where the dataset's hot spots lead, and whether they work.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cards/link_report.h"
#include "platform/cp1252.h"
#include "query/query_context.h"
#include "store/tree_index.h"
#include "tool/stderr_host.h"
#include "tool/tool_command.h"
#include "tool/tool_dataset.h"

namespace kenmo::tool {
namespace {

// Reports on hot-spot links in one of two ways after opening the dataset. Without --to it builds a
// query context, prints a line for each row of the link report and remembers whether any was
// broken for the exit code. With --to it prints the objects that link to one ID and returns before
// that context is made. Descriptions and action texts go through one helper that turns them into
// UTF-8.
int runLinks(std::span<char* const> args);

const ToolCommand kLinks{
    "links", "list every hot spot with an action and whether it works",
    "links DATASET\n"
    "links DATASET --to ID\n"
    "  prints one line per hot spot with an action, frames in file order, spots in frame order:\n"
    "  frame<TAB>spot (from 0)<TAB>action<TAB>action text<TAB>status. The status of a direct link\n"
    "  is ok or missing ID; of a query link ok N (N objects on the whole dataset), or the number\n"
    "  of the message that its text gets; a query needing a card value (!) or a blackboard value\n"
    "  (?, codes 12-15) is only parsed: ok card or ok blackboard; of a prompt ok or missing.\n"
    "  Exit 1 when any link is missing or fails. --to ID lists the objects whose frames link\n"
    "  straight to ID instead: ID<TAB>description.",
    runLinks};
const ToolCommandRegistration kRegistration{kLinks};

// Written by length rather than as a format, so a '%' or a zero byte in the text goes out
// unchanged.
void printUtf8(const std::string& cp1252) {
  std::string text = cp1252ToUtf8(cp1252);
  std::fwrite(text.data(), 1, text.size(), stdout);
}

int runLinks(std::span<char* const> args) {
  if (args.size() != 1 && !(args.size() == 3 && std::string_view(args[1]) == "--to"))
    return printUsage(kLinks, true);
  // 0 stands for no --to, which works because the parsing below accepts only IDs from 1 up.
  long to = 0;
  if (args.size() == 3) {
    char* end = nullptr;
    to = std::strtol(args[2], &end, 10);
    if (end == args[2] || *end != '\0' || to <= 0 || to > 2147483647L) return printUsage(kLinks, true);
  }
  StderrHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  Options options;
  if (!openToolDataset(ds, options, args[0])) return kExitFailure;
  if (to > 0) {
    // obj is an index into ds.objs, not an ID; the printed ID is read from the record.
    for (std::int32_t obj : objectsLinkingTo(ds, static_cast<std::int32_t>(to))) {
      std::printf("%d\t", ds.objs[obj].id);
      printUtf8(std::string(heapString(ds, ds.objs[obj].description)));
      std::printf("\n");
    }
    return kExitOk;
  }
  QueryContext ctx(ds, queryOptions(options, ProfileFile(ProfileFile::defaultPath())));
  bool broken = false;
  for (const LinkReportRow& row : linkReport(ctx)) {
    std::printf("%d\t%d\t%d\t", row.frame, row.spot, row.action);
    printUtf8(row.actionText);
    std::printf("\t%s\n", row.status.c_str());
    // Only noted, not returned at once, so the rows after a broken link are still printed.
    broken = broken || row.broken;
  }
  return broken ? kExitFailure : kExitOk;
}

}  // namespace
}  // namespace kenmo::tool
