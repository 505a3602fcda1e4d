// kenmo-tool rename DATASET -o OUT (--name OLD NEW | --value OLD NEW | --pair NAME VALUE NEW):
// Edit Name and Edit Value for scripts.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "cards/edit_text_check.h"
#include "editing/rename_attributes.h"
#include "store/tree_index.h"
#include "tool/stderr_host.h"
#include "tool/tool_command.h"
#include "tool/tool_dataset.h"
#include "tool/tool_output.h"

namespace kenmo::tool {
namespace {

// Renames a name, a value or one combination in a loaded dataset and writes the result to OUT. The
// arguments are reduced to one target with its old and new text; the old texts are looked up as
// keys, and the matching rename function changes the dataset in memory. Questions raised on the
// way go to RenameHost, whose record of a refused merge later selects the error message. Writing
// starts only after the rename reports itself done, so earlier failures leave OUT untouched.
int runRename(std::span<char* const> args);

const ToolCommand kRename{
    "rename", "rename or merge a name, a value or one name = value combination",
    "rename DATASET -o OUT (--name OLD NEW [--update-foregrounds] | --value OLD NEW |\n"
    "       --pair NAME VALUE NEWVALUE) [--no-merge]\n\n"
    "--name renames the attribute name OLD everywhere (--update-foregrounds: in the hot-spot\n"
    "texts and queries too); --value renames the value OLD under every name; --pair gives the\n"
    "objects with NAME = VALUE the value NEWVALUE instead. When the new text exists already the\n"
    "two are merged and pairs that become identical are fused; with --no-merge that is refused\n"
    "(exit 1, OUT not written). Prints what changed (objects changed N, pairs fused N, ...) and\n"
    "writes OUT as `save` does. Exit 1 when OLD is unknown, the new text is refused or the same,\n"
    "or OUT cannot be written.",
    runRename};
const ToolCommandRegistration kRegistration{kRename};

enum class Target { Name, Value, Pair };

// The views point into the command-line arguments. target stays empty until one of the three
// operations is seen, which is also how a second one is detected.
struct RenameArgs {
  std::string_view dataset;
  std::string_view out;
  std::optional<Target> target;
  std::string_view name;  // --pair's NAME
  std::string_view old;
  std::string_view text;
  bool updateForegrounds = false;
  bool noMerge = false;
};

// Operands are taken by position, so OLD or NEW may begin with "-". A second --name, --value or
// --pair fails the !r.target test and ends in the "-" branch as a usage error.
std::optional<RenameArgs> parseArgs(std::span<char* const> args) {
  RenameArgs r;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view a = args[i];
    // The arguments after the current one: with six in all and --pair at index 2, 6 - 2 - 1 = 3
    // remain, just enough for its operands.
    const std::size_t left = args.size() - i - 1;
    if (a == "-o" && left >= 1) {
      r.out = args[++i];
    } else if ((a == "--name" || a == "--value") && left >= 2 && !r.target) {
      r.target = a == "--name" ? Target::Name : Target::Value;
      r.old = args[++i];
      r.text = args[++i];
    } else if (a == "--pair" && left >= 3 && !r.target) {
      r.target = Target::Pair;
      r.name = args[++i];
      r.old = args[++i];
      r.text = args[++i];
    } else if (a == "--update-foregrounds") {
      r.updateForegrounds = true;
    } else if (a == "--no-merge") {
      r.noMerge = true;
    } else if (a.starts_with("-") || !r.dataset.empty()) {
      return std::nullopt;
    } else {
      r.dataset = a;
    }
  }
  if (r.dataset.empty() || r.out.empty() || !r.target) return std::nullopt;
  // Tested after the loop, so the flag may stand before or after --name.
  if (r.updateForegrounds && *r.target != Target::Name) return std::nullopt;
  return r;
}

// Every question is answered OK except the merge question under --no-merge, which is noted.
class RenameHost : public StderrHost {
 public:
  explicit RenameHost(bool noMerge) : StderrHost(Answer::Yes), noMerge_(noMerge) {}
  Answer ask(BoxKind kind, std::string_view title, std::string_view text) override {
    // Any Confirmation box counts as the merge question here, so --no-merge relies on the rename
    // functions raising that kind for nothing else.
    if (kind == BoxKind::Confirmation && noMerge_) {
      mergeRefused = true;
      return Answer::Cancel;
    }
    return StderrHost::ask(kind, title, text);
  }
  // Lets runRename tell a declined merge from a rename that did nothing for another reason.
  bool mergeRefused = false;

 private:
  bool noMerge_;
};

// Returns the failure code so that a failed lookup can report and leave in one statement.
int unknown(const char* what, std::string_view text) {
  std::fprintf(stderr, "rename: no %s \"%.*s\"\n", what, static_cast<int>(text.size()),
               text.data());
  return kExitFailure;
}

int runRename(std::span<char* const> args) {
  std::optional<RenameArgs> r = parseArgs(args);
  if (!r) return printUsage(kRename, true);
  RenameHost host(r->noMerge);
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  Options options;
  if (!openToolDataset(ds, options, r->dataset)) return kExitFailure;
  // Comes before the lookups, so an unacceptable new text fails the same way whether OLD exists or
  // not.
  if (!checkEditText(r->text, host)) return kExitFailure;
  // The tool asks nobody: only the merge question is answered, by --no-merge.
  Options asking = options;
  // Changed in the copy only; writeToolOutput below still gets the unaltered options.
  asking.confirmMultiple = 0;
  RenameOutcome outcome;
  if (*r->target == Target::Name) {
    // A key of 0 means that the text is absent, and each branch stops on it before anything is
    // changed.
    const std::int32_t name = treeFindKey(ds, kNamesTree, r->old, 0);
    if (name == 0) return unknown("name", r->old);
    outcome = renameName(ds, host, asking, name, r->text, r->updateForegrounds);
  } else if (*r->target == Target::Value) {
    const std::int32_t value = treeFindKey(ds, kValuesTree, r->old, 0);
    if (value == 0) return unknown("value", r->old);
    outcome = renameValue(ds, host, asking, value, r->text);
  } else {
    const std::int32_t name = treeFindKey(ds, kNamesTree, r->name, 0);
    if (name == 0) return unknown("name", r->name);
    // Both lookups can succeed although no object combines the two; that case is left to
    // renameCombination.
    const std::int32_t value = treeFindKey(ds, kValuesTree, r->old, 0);
    if (value == 0) return unknown("value", r->old);
    outcome = renameCombination(ds, host, asking, name, value, r->text);
  }
  if (!outcome.done) {
    if (host.mergeRefused) {
      std::fprintf(stderr, "rename: \"%.*s\" exists already; not merged (--no-merge)\n",
                   static_cast<int>(r->text.size()), r->text.data());
    } else {
      std::fprintf(stderr, "rename: nothing renamed\n");
    }
    return kExitFailure;
  }
  if (outcome.merged) std::printf("merged\n");
  printChanges(outcome.changes);
  // The changes are already printed when writing starts, so a failed write shows in the exit code,
  // not in missing lines.
  return writeToolOutput(ds, options, r->dataset, r->out) ? kExitOk : kExitFailure;
}

}  // namespace
}  // namespace kenmo::tool
