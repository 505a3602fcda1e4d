// kenmo-tool edit DATASET -o OUT [--query Q]... OPERATION...: the Edit menu's multi-object
// commands for scripts, applied to every object the queries select.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/edit_text_check.h"
#include "editing/multi_object_edits.h"
#include "platform/profile_file.h"
#include "query/dataset_selections.h"
#include "query/search_list.h"
#include "render/background_type.h"
#include "render/extension_table.h"
#include "shell/dataset_paths.h"
#include "shell/settings.h"
#include "store/list_walk.h"
#include "store/pairs.h"
#include "store/tree_index.h"
#include "tool/stderr_host.h"
#include "tool/tool_command.h"
#include "tool/tool_dataset.h"
#include "tool/tool_output.h"

namespace kenmo::tool {
namespace {

// Applies a list of edit operations to one fixed selection of objects and saves the result under
// another name. The whole command line is parsed into EditArgs before the dataset is opened;
// chooseObjects then runs the queries and returns the objects as a plain list. Each operation
// works on that same list in the order given, and its change counts are added to one total. A
// refused operation returns before writeToolOutput, so the operations already applied in memory
// are not saved.
int runEdit(std::span<char* const> args);

const ToolCommand kEdit{
    "edit", "change many objects at once, as the Edit menu does, and write the result",
    "edit DATASET -o OUT [--query Q]... OPERATION...\n\n"
    "Applies the operations, in the order given, to every object the queries select; each\n"
    "--query narrows the one before, starting from the whole dataset, as in `query`; without\n"
    "--query every object is chosen (there is no 500-object limit here). Operations:\n"
    "  --add NAME=VALUE         give the objects the pair (split at the first \"=\")\n"
    "  --remove NAME=VALUE      take the pair from the objects\n"
    "  --set-description NAME   the value of the object's first NAME pair becomes its description\n"
    "  --set-background FILE [--type CODE]\n"
    "                           the background file, stored relative to the dataset's folder\n"
    "                           when it lies inside it, of type CODE or else the type its\n"
    "                           extension gives (none known: exit 1, asking for --type)\n"
    "  --clear-background       no background\n"
    "  --set-foreground N       foreground frame N\n"
    "  --clear-foreground       no foreground\n"
    "  --delete                 delete the objects\n"
    "Prints what changed (objects changed N, objects deleted N, pairs changed N, ...) and writes\n"
    "OUT as `save` does, an existing OUT kept as its backup. Exit 1 when a query selects\n"
    "nothing, a text is refused or OUT cannot be written; OUT is then not written.",
    runEdit};
const ToolCommandRegistration kRegistration{kEdit};

enum class OpKind { Add, Remove, Description, Background, ClearBackground, Foreground,
                    ClearForeground, Delete };

// For a flag without a value the text is empty. The type is filled by a --type that follows a
// --set-background; without one the file's extension decides.
struct Operation {
  OpKind kind;
  std::string text;       // NAME=VALUE, NAME, FILE or N
  std::optional<int> type;
};

// The views point into the command-line arguments, which must outlive this struct.
struct EditArgs {
  std::string_view dataset;
  std::string_view out;
  std::vector<std::string_view> queries;
  std::vector<Operation> operations;
};

// The whole text must be a number that fits T: 40000 is refused for a 16-bit frame, and so are
// "5x", a leading space and a plus sign.
template <typename T>
bool parseNumber(std::string_view text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

std::optional<EditArgs> parseArgs(std::span<char* const> args) {
  EditArgs e;
  struct Flag {
    std::string_view flag;
    OpKind kind;
    bool takesValue;
  };
  static constexpr Flag kFlags[] = {
      {"--add", OpKind::Add, true},
      {"--remove", OpKind::Remove, true},
      {"--set-description", OpKind::Description, true},
      {"--set-background", OpKind::Background, true},
      {"--clear-background", OpKind::ClearBackground, false},
      {"--set-foreground", OpKind::Foreground, true},
      {"--clear-foreground", OpKind::ClearForeground, false},
      {"--delete", OpKind::Delete, false},
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    const bool hasValue = i + 1 < args.size();
    if (a == "-o" && hasValue) {
      e.out = args[++i];
      continue;
    }
    if (a == "--query" && hasValue) {
      e.queries.push_back(args[++i]);
      continue;
    }
    if (a == "--type" && hasValue) {
      int code = 0;
      // --type belongs to the operation right before it. It is refused when that is not
      // --set-background, when that one already has a type, or when the code is not a known
      // background type. The tests run in this order, so back() is not called on an empty list.
      if (e.operations.empty() || e.operations.back().kind != OpKind::Background ||
          e.operations.back().type || !parseNumber(std::string_view(args[++i]), code) ||
          typeIndexOfCode(static_cast<BackgroundCode>(code)) == 0)
        return std::nullopt;
      e.operations.back().type = code;
      continue;
    }
    const Flag* flag = nullptr;
    for (const Flag& f : kFlags)
      if (a == f.flag) flag = &f;
    if (flag) {
      // A known flag at the end of the line without its value is refused here; -o, --query and
      // --type in that place fall through to the dash test below.
      if (flag->takesValue && !hasValue) return std::nullopt;
      Operation op{flag->kind, flag->takesValue ? std::string(args[++i]) : std::string(), {}};
      // Checked here so that pairFor can rely on finding an equals sign.
      if ((op.kind == OpKind::Add || op.kind == OpKind::Remove) &&
          op.text.find('=') == std::string::npos)
        return std::nullopt;
      // The number is parsed just to check it; the operation keeps the text and runEdit parses it
      // again. Frame 0 passes and has the same effect as --clear-foreground.
      std::int16_t frame = 0;
      if (op.kind == OpKind::Foreground && (!parseNumber(std::string_view(op.text), frame) ||
                                            frame < 0))
        return std::nullopt;
      e.operations.push_back(std::move(op));
      continue;
    }
    // A word that is neither a flag nor a flag's value is the dataset, and there may be one.
    if (a.starts_with("-") || !e.dataset.empty()) return std::nullopt;
    e.dataset = a;
  }
  if (e.dataset.empty() || e.out.empty() || e.operations.empty()) return std::nullopt;
  return e;
}

// The chosen objects: those of the search list the queries leave, or every object.
std::optional<std::vector<std::int32_t>> chooseObjects(Dataset& ds, const Options& options,
                                                       const ProfileFile& ini,
                                                       const std::vector<std::string_view>& queries) {
  std::vector<std::int32_t> chosen;
  if (queries.empty()) {
    // The tree node's key is the object's index, the same kind of number the search list gives
    // below.
    treeWalk(ds, kObjectsTree, [&](std::int32_t node) { chosen.push_back(ds.trees[node].key); });
    return chosen;
  }
  QueryContext ctx(ds, queryOptions(options, ini), nullptr);
  // Starts with the whole dataset as the search list, so the first query looks at every object.
  resetSearchList(ctx, true);
  for (std::size_t i = 0; i < queries.size(); ++i) {
    ObjectList found = runQuery(ctx, queries[i]);
    // One query without a result ends the whole command, even when earlier queries found objects.
    if (found == 0) {
      std::fprintf(stderr, "edit: the query \"%.*s\" selects no objects\n",
                   static_cast<int>(queries[i].size()), queries[i].data());
      return std::nullopt;
    }
    // The list is reset after the first query has run but before its result goes in; resetting
    // sooner would take away the objects that query has to search. Later queries run on what the
    // earlier ones left.
    if (i == 0) resetSearchList(ctx, false);
    narrowSearchList(ctx, found);
  }
  // Copied out before the search list is reset below, which would lose the selection.
  forEachItem(ds, ds.searchList, [&](std::int32_t obj) { chosen.push_back(obj); });
  // The file keeps the whole dataset as its search list, not the scripts' selection.
  resetSearchList(ctx, true);
  return chosen;
}

// The pair NAME=VALUE; with `make` created when missing.
std::int32_t pairFor(Dataset& ds, Host& host, const std::string& assignment, bool make) {
  // Splits at the first equals sign: "a=b=c" gives the name a and the value b=c.
  const std::size_t eq = assignment.find('=');
  const std::string name = assignment.substr(0, eq);
  const std::string value = assignment.substr(eq + 1);
  // -1 marks a refused text, which ends the command, and is kept apart from 0, which means there
  // is no such pair.
  if (!checkEditText(name, host) || !checkEditText(value, host)) return -1;
  if (make) return findOrMakePair(ds, name, value);
  // A removal just looks things up: when the name or the value is unknown no pair can exist, and
  // none is created.
  const std::int32_t n = treeFindKey(ds, kNamesTree, name, 0);
  const std::int32_t v = treeFindKey(ds, kValuesTree, value, 0);
  return n && v ? findPair(ds, n, v) : 0;
}

int runEdit(std::span<char* const> args) {
  std::optional<EditArgs> e = parseArgs(args);
  if (!e) return printUsage(kEdit, true);
  StderrHost host(Answer::Yes);
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  ProfileFile ini(ProfileFile::defaultPath());
  Options options = readOptions(ini);
  if (!openToolDataset(ds, options, e->dataset)) return kExitFailure;
  // Absolute, because the background files it is compared with below are made absolute too.
  const std::string datasetDirectory =
      directoryOf(std::filesystem::absolute(e->dataset).string());
  // Chosen once, before the first operation: an object picked by a query for a pair stays chosen
  // for the later operations even after --remove has taken that pair away.
  std::optional<std::vector<std::int32_t>> chosen = chooseObjects(ds, options, ini, e->queries);
  if (!chosen) return kExitFailure;

  EditChanges total;
  for (const Operation& op : e->operations) {
    switch (op.kind) {
      case OpKind::Add:
      case OpKind::Remove: {
        const std::int32_t pair = pairFor(ds, host, op.text, op.kind == OpKind::Add);
        // A pair of 0 is a failure for --add, as the pair could not be made, but for --remove it
        // means there is nothing to take away and the command goes on.
        if (pair < 0 || (pair == 0 && op.kind == OpKind::Add)) return kExitFailure;
        if (op.kind == OpKind::Add) {
          total += addPairToObjects(ds, pair, *chosen, EditMode::Apply);
        } else if (pair != 0) {
          total += removePairsFromObjects(ds, {pair}, *chosen, EditMode::Apply);
        }
        break;
      }
      case OpKind::Description: {
        const std::int32_t name = treeFindKey(ds, kNamesTree, op.text, 0);
        // An unknown name changes nothing and is not an error.
        if (name != 0) total += useAsDescription(ds, name, *chosen, EditMode::Apply);
        break;
      }
      case OpKind::Background: {
        // A relative FILE is taken from the current directory, not from the dataset's. Normalising
        // resolves the dots, so /d/sub/../a.png becomes /d/a.png before it is compared with the
        // dataset's directory.
        const std::string file = std::filesystem::absolute(op.text).lexically_normal().string();
        // A given --type wins over the extension; code 0 means that neither supplied a type.
        int code = op.type ? *op.type : codeOfTypeIndex(typeIndexFromExtension(file));
        if (code == 0) {
          std::fprintf(stderr, "edit: the type of %s is not known from its name; give --type\n",
                       op.text.c_str());
          return kExitFailure;
        }
        total += setBackgrounds(ds, makeDatasetRelative(datasetDirectory, file),
                                static_cast<std::int16_t>(code), *chosen, EditMode::Apply);
        break;
      }
      case OpKind::ClearBackground:
        total += setBackgrounds(ds, "", 0, *chosen, EditMode::Apply);
        break;
      case OpKind::Foreground:
      case OpKind::ClearForeground: {
        std::int16_t frame = 0;
        // The result needs no test, since parseArgs has accepted the same text for the same 16-bit
        // type; --clear-foreground keeps the 0.
        if (op.kind == OpKind::Foreground) parseNumber(std::string_view(op.text), frame);
        total += setForegrounds(ds, frame, *chosen, EditMode::Apply);
        break;
      }
      case OpKind::Delete:
        total += deleteObjects(ds, *chosen, EditMode::Apply);
        break;
    }
  }
  // Printed before the write, so the counts appear even when OUT then cannot be written.
  printChanges(total);
  return writeToolOutput(ds, options, e->dataset, e->out) ? kExitOk : kExitFailure;
}

}  // namespace
}  // namespace kenmo::tool
