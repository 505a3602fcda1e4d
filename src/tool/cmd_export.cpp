// kenmo-tool export DATASET -o FILE: writes an object list in one of the export layouts, as the
// Export Options dialog does with its choices given as options.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/profile_file.h"
#include "platform/safe_file_writer.h"
#include "query/dataset_selections.h"
#include "query/search_list.h"
#include "shell/export_choices.h"
#include "shell/export_file_sink.h"
#include "shell/export_objects.h"
#include "shell/settings.h"
#include "store/tree_index.h"
#include "tool/export_print.h"
#include "tool/stderr_host.h"
#include "tool/tool_command.h"
#include "tool/tool_dataset.h"

namespace kenmo::tool {
namespace {

// Exports a dataset as a text table or, with --print, as PDF pages. The arguments are parsed into
// one ExportArgs, whose ExportChoices are then completed in steps: attribute names become keys of
// the opened dataset, and a query, when given, narrows the search list and turns off the
// whole-dataset choice. The dataset must be open before either step, and both must be done before
// output starts, because the PDF printer and the text exporter read the same finished choices.
int runExportCommand(std::span<char* const> args);

const ToolCommand kExport{
    "export", "write objects and attributes as a text table",
    "export DATASET -o FILE [--layout C|F|T|P] [--names N1,N2,...|--all-names]\n"
    "       [--description] [--background] [--no-attribute-names] [--query Q]\n"
    "       [--print [--page a4|letter]]\n\n"
    "Writes the whole dataset, or with --query the search list that query leaves (as the first\n"
    "query of `kenmo-tool query`), ordered by description, to FILE with CR LF line ends.\n"
    "--layout: C comma separated fields, F fixed width columns (the default), T tabbed columns,\n"
    "P paragraph per object. --names: the attributes to write, in name order whatever the order\n"
    "given (at most 500, as the dialog reads); --all-names: every attribute name.\n"
    "--description, --background: include those fields. --no-attribute-names: no header line,\n"
    "and P without labels. Exit 1 (message 91) when nothing is chosen to output, when a name or\n"
    "the query fails, or FILE cannot be written (message 6; an existing FILE is then left as it\n"
    "was). FILE is replaced only once complete; a symbolic link has its target replaced.\n"
    "FILE may not be DATASET itself.\n"
    "--print: prints the list instead, as the Print Options dialog does, onto PDF pages written\n"
    "to FILE: layouts C, F and P (T is not offered for printing), a bold fixed-pitch font a sixth\n"
    "of an inch high, long lines wrapped within the page and a new page where one is full.\n"
    "--page (with --print): the paper, a4 (the default) or letter.",
    runExportCommand};
// Must stay below kExport: objects of one file are initialised in the order of their definitions,
// and this one is built from the command.
const ToolCommandRegistration kRegistration{kExport};

// The views in dataset, names and query point into the command-line arguments and must not outlive
// them. choices.names stays empty here; chooseNames fills it once the dataset is open.
struct ExportArgs {
  std::string_view dataset;
  std::string output;
  ExportChoices choices;
  std::vector<std::string_view> names;
  bool allNames = false;
  std::optional<std::string_view> query;
  bool print = false;
  bool letter = false;
  // Kept apart from letter so that --page a4 without --print is refused too, although a4 leaves
  // letter false.
  bool pageGiven = false;
};

// Takes each enumerator's value as a capital letter and accepts either case: for 'C', 67 - 65 + 97
// = 99, which is 'c'. Empty or longer text matches nothing.
std::optional<ExportLayout> layoutOfLetter(std::string_view text) {
  if (text.size() != 1) return std::nullopt;
  for (ExportLayout layout :
       {ExportLayout::Comma, ExportLayout::Fixed, ExportLayout::Tabbed, ExportLayout::Paragraph}) {
    const char letter = static_cast<char>(layout);
    if (text[0] == letter || text[0] == letter - 'A' + 'a') return layout;
  }
  return std::nullopt;
}

// Empty parts are kept: "A,,B" gives "A", "" and "B", and empty text gives one empty part. The
// parts are views into text.
std::vector<std::string_view> splitAtCommas(std::string_view text) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    // For the last part comma is npos, so the count is huge and substr cuts it off at the end of
    // the text.
    parts.push_back(text.substr(start, comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

// An option that lacks its value fails the hasValue test and falls through to the "-" branch, a
// usage error. A repeated -o, --layout, --query or --page keeps the last value, while repeated
// --names add up.
std::optional<ExportArgs> parseArgs(std::span<char* const> args) {
  ExportArgs e;
  e.choices.wholeDataset = true;
  bool namesGiven = false;
  std::vector<std::string_view> positional;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "-o" && hasValue) {
      e.output = args[++i];
    } else if (a == "--layout" && hasValue) {
      std::optional<ExportLayout> layout = layoutOfLetter(args[++i]);
      if (!layout) return std::nullopt;
      e.choices.layout = *layout;
    } else if (a == "--names" && hasValue) {
      namesGiven = true;
      for (std::string_view n : splitAtCommas(args[++i])) e.names.push_back(n);
    } else if (a == "--all-names") {
      e.allNames = true;
    } else if (a == "--description") {
      e.choices.includeDescription = true;
    } else if (a == "--background") {
      e.choices.includeBackground = true;
    } else if (a == "--no-attribute-names") {
      e.choices.includeNames = false;
    } else if (a == "--query" && hasValue) {
      e.query = args[++i];
    } else if (a == "--print") {
      e.print = true;
    } else if (a == "--page" && hasValue) {
      const std::string_view page = args[++i];
      if (page != "a4" && page != "letter") return std::nullopt;
      e.letter = page == "letter";
      e.pageGiven = true;
    } else if (a.starts_with("-")) {
      return std::nullopt;
    } else {
      positional.push_back(a);
    }
  }
  // Combinations are tested after the loop so that option order does not matter: "--print --layout
  // T" and "--layout T --print" are both refused.
  if (positional.size() != 1 || e.output.empty() || (namesGiven && e.allNames) ||
      (e.print && e.choices.layout == ExportLayout::Tabbed) || (e.pageGiven && !e.print)) {
    return std::nullopt;
  }
  e.dataset = positional[0];
  return e;
}

// The chosen names in the order of the dialog's list, which is the names tree's; false when a
// given name is not in the dataset.
bool chooseNames(const Dataset& ds, ExportArgs& e) {
  // Holding keys in a set means that a name given twice is still written once.
  std::unordered_set<std::int32_t> chosen;
  for (std::string_view name : e.names) {
    const std::int32_t att = treeFindKey(ds, kNamesTree, name, 0);
    if (att == 0) {
      std::fprintf(stderr, "export: no attribute name '%.*s' in the dataset\n",
                   static_cast<int>(name.size()), name.data());
      return false;
    }
    chosen.insert(att);
  }
  // Walking the tree instead of the given names is what puts the result in tree order. The limit
  // is tested before each addition, so choices.names never grows beyond kExportNameLimit.
  treeWalk(ds, kNamesTree, [&](std::int32_t node) {
    const std::int32_t att = ds.trees[node].key;
    if (e.choices.names.size() >= kExportNameLimit) return false;
    if (e.allNames || chosen.count(att)) e.choices.names.push_back(att);
    return true;
  });
  return true;
}

// Replaces the search list by the objects the query selects; false when it selects nothing or
// fails (its message already shown).
bool narrowByQuery(Dataset& ds, const Options& options, const ProfileFile& ini,
                   std::string_view query) {
  QueryContext ctx(ds, queryOptions(options, ini));
  if (ds.searchList == 0) resetSearchList(ctx, true);
  // The query runs before the list is replaced, so a result of 0 returns with no narrowing done.
  ObjectList found = runQuery(ctx, query);
  if (found == 0) return false;
  resetSearchList(ctx, false);
  narrowSearchList(ctx, found);
  return true;
}

int runExportCommand(std::span<char* const> args) {
  std::optional<ExportArgs> e = parseArgs(args);
  if (!e) return printUsage(kExport, true);

  StderrHost host(Answer::Yes);
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  ProfileFile ini(ProfileFile::defaultPath());
  Options options = readOptions(ini);
  if (!openToolDataset(ds, options, e->dataset)) return kExitFailure;
  if (!chooseNames(ds, *e)) return kExitFailure;
  // Has to follow chooseNames, which completes the choices tested here.
  if (!exportChoicesOutputSomething(e->choices, host)) return kExitFailure;
  if (e->query) {
    if (!narrowByQuery(ds, options, ini, *e->query)) return kExitFailure;
    // Without this the choices would still ask for the whole dataset and the narrowed list would
    // not count.
    e->choices.wholeDataset = false;
  }

  // Stands before both output paths, so neither the PDF nor the text file can take the dataset's
  // place.
  if (refuseWritingOntoSource(host, e->output, std::string(e->dataset), "the dataset exported")) {
    return kExitFailure;
  }
  if (e->print) return printExportToPdf(ds, e->choices, e->output, e->letter);

  ExportFileSink file;
  if (!file.open(e->output)) {
    reportWriteFailure(host, file.failure());
    return kExitFailure;
  }
  // An unfinished export is dropped with the sink, leaving any old file as it was.
  const bool exported = exportObjects(ds, e->choices, file) == 1;
  // close runs only after a complete export, and its result counts as well, since finishing the
  // file can still fail.
  if (exported && file.close()) return kExitOk;
  // With step None the export ended for a reason other than writing, so there is no write failure
  // to report.
  if (file.failure().step != WriteFailure::Step::None) reportWriteFailure(host, file.failure());
  return kExitFailure;
}

}  // namespace
}  // namespace kenmo::tool
