// kenmo-tool details DATASET ID: the Details text of one object, as the card's Details dialog
// lists it.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "cards/card_details.h"
#include "platform/cp1252.h"
#include "store/tree_index.h"
#include "tool/stderr_host.h"
#include "tool/tool_command.h"
#include "tool/tool_dataset.h"

namespace kenmo::tool {
namespace {

// Looks up one object by its ID and prints its detail entries, followed by the entries for the
// objects that link to it. Both lists come from the card code as CP1252 text and are converted to
// UTF-8 line by line on the way out.
int runDetails(std::span<char* const> args);

const ToolCommand kDetails{
    "details", "print the Details of an object as its card lists them",
    "details DATASET ID\n"
    "  prints one Details entry per line in UTF-8: _description, _foreground and _background,\n"
    "  an empty line, then every pair as name = value, oldest first; then, when frames link\n"
    "  straight to the object, an empty line, \"Linked from:\" and one \"ID description\" line per\n"
    "  object using such a frame. Exit 1 when no object has the ID.",
    runDetails};
const ToolCommandRegistration kRegistration{kDetails};

int runDetails(std::span<char* const> args) {
  if (args.size() != 2) return printUsage(kDetails, true);
  char* end = nullptr;
  long id = std::strtol(args[1], &end, 10);
  // Refuses text without digits, trailing characters as in "12x", and numbers outside 1 to
  // 2147483647, so the cast to 32 bits below keeps the value.
  if (end == args[1] || *end != '\0' || id <= 0 || id > 2147483647L) return printUsage(kDetails, true);
  StderrHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  Options options;
  if (!openToolDataset(ds, options, args[0])) return kExitFailure;
  std::int32_t obj = treeFindKey(ds, kObjectsTree, {}, static_cast<std::int32_t>(id));
  // Index 0 stands for no object.
  if (obj == 0) {
    std::fprintf(stderr, "kenmo-tool details: %s: no object with ID %ld\n", args[0], id);
    return kExitFailure;
  }
  std::vector<std::string> entries = detailsEntries(ds, obj);
  std::vector<std::string> linked = linkedFromEntries(ds, obj);
  entries.insert(entries.end(), linked.begin(), linked.end());
  // Each entry is copied, because one trailing tab is cut off before printing.
  for (std::string entry : entries) {
    if (!entry.empty() && entry.back() == '\t') entry.pop_back();
    std::string line = cp1252ToUtf8(entry) + "\n";
    // Written by length, so a zero byte in a text would not cut the line short.
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  return kExitOk;
}

}  // namespace
}  // namespace kenmo::tool
