// kenmo-tool objects DATASET: every object in ascending ID with its pairs in pair-list order.
#include <algorithm>
#include <cstdio>
#include <string_view>
#include <vector>

#include "store/list_walk.h"
#include "tool/stderr_host.h"
#include "tool/tool_command.h"
#include "tool/tool_dataset.h"

namespace kenmo::tool {
namespace {

// Lists a dataset in two passes: the object slots in use are gathered and sorted by ID, then each
// object's line is printed, followed by its pairs. Only slot numbers are sorted, so the records
// stay where they are. Stored texts go out as raw bytes, with no conversion of their encoding.
int runObjects(std::span<char* const> args);

const ToolCommand kObjects{
    "objects", "list a dataset's objects and their pairs",
    "objects DATASET\n\nOne line per object in ascending ID:\n"
    "  id<TAB>foreground<TAB>backgroundType<TAB>background<TAB>description\n"
    "followed by one line per pair of the object: <TAB>name = value",
    runObjects};
const ToolCommandRegistration kRegistration{kObjects};

// Takes the length from the view, which need not end in a zero byte; an empty view may hold a null
// pointer and is skipped.
void print(std::string_view text) {
  if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stdout);
}

int runObjects(std::span<char* const> args) {
  if (args.size() != 1) return printUsage(kObjects, true);
  StderrHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  Options options;
  if (!openToolDataset(ds, options, args[0])) return kExitFailure;

  std::vector<std::int32_t> slots;
  // Slots count from 1, and those with ID 0 are left out: IDs 30, 0, 10 in slots 1 to 3 give the
  // list 1, 3, which sorts to 3, 1.
  for (std::int32_t i = 1; i <= ds.objs.header.count; ++i) {
    if (ds.objs[i].id != 0) slots.push_back(i);
  }
  std::stable_sort(slots.begin(), slots.end(),
                   [&](std::int32_t a, std::int32_t b) { return ds.objs[a].id < ds.objs[b].id; });
  for (std::int32_t slot : slots) {
    const Obj& obj = ds.objs[slot];
    std::printf("%d\t%d\t%d\t", obj.id, obj.foreground, obj.backgroundType);
    print(heapString(ds, obj.background));
    print("\t");
    print(heapString(ds, obj.description));
    print("\n");
    forEachCell(ds, obj.pairs, [&](std::int32_t cell) {
      // A cell leads to its pair through ds.lists, and the pair holds indexes into ds.atts for
      // both name and value.
      const Pair& pair = ds.pairs[ds.lists[cell].item];
      print("\t");
      print(heapString(ds, ds.atts[pair.name].text));
      print(" = ");
      print(heapString(ds, ds.atts[pair.value].text));
      print("\n");
    });
  }
  return kExitOk;
}

}  // namespace
}  // namespace kenmo::tool
