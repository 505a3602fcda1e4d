// kenmo-tool query DATASET QUERY [QUERY...]: runs queries as the Query dialog does and prints the
// search list that results.
#include <algorithm>
#include <charconv>
#include <deque>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/profile_file.h"
#include "query/blackboard.h"
#include "query/dataset_selections.h"
#include "query/saved_queries.h"
#include "query/search_list.h"
#include "shell/settings.h"
#include "store/attributes.h"
#include "store/list_walk.h"
#include "store/pairs.h"
#include "store/tree_index.h"
#include "tool/stderr_host.h"
#include "tool/tool_command.h"
#include "tool/tool_dataset.h"

namespace kenmo::tool {
namespace {

int runQueryCommand(std::span<char* const> args);

const ToolCommand kQuery{
    "query", "run queries and print the search list they leave",
    "query [--no-case] [--blackboard NAME=VALUE]... [--card ID] [--undo N] DATASET\n"
    "      (QUERY | --saved NAME)...\n\n"
    "The first query replaces the search list, each further one narrows it. Prints the final\n"
    "search list as id<TAB>description lines in ascending ID, then \"N out of M objects\" on\n"
    "stderr. --no-case: case-insensitive search. --blackboard: puts a pair on the blackboard\n"
    "(in order). --card: the object shown in the front card, for \"!\". --undo: undoes N steps\n"
    "after the queries. --saved NAME: the query saved under NAME in section \"Saved Queries\" of\n"
    "KENMO.INI, in its place among the queries. The \"No card (!) values\" question is answered\n"
    "OK and the Values picker with None. Exit 1 when a query selects nothing or fails, or the\n"
    "final list is empty; nothing is then printed on stdout.",
    runQueryCommand};
const ToolCommandRegistration kRegistration{kQuery};

// The front card holds the object given by --card.
class ToolCards : public DatasetObserver {
 public:
  std::int32_t frontCardObject() override { return obj; }
  std::int32_t obj = 0;
};

// The Values picker answers None.
class NonePrompts : public QueryPrompts {
 public:
  ValuesChoice pickValues(std::string_view, const std::vector<std::string>&) override {
    return {Outcome::None, {}};
  }
  int pickName(const std::vector<std::string>&) override { return -1; }
};

struct QueryArgs {
  bool noCase = false;
  std::vector<std::string_view> blackboard;
  std::optional<std::int32_t> cardId;
  int undo = 0;
  std::string_view dataset;
  std::vector<std::string> queries;
};

template <typename T>
bool parseNumber(std::string_view text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

std::optional<QueryArgs> parseArgs(std::span<char* const> args) {
  QueryArgs q;
  std::vector<std::string_view> positional;
  std::deque<std::string> saved;  // the texts of --saved queries, kept where positional points
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view a = args[i];
    bool hasValue = i + 1 < args.size();
    if (a == "--no-case") {
      q.noCase = true;
    } else if (a == "--blackboard" && hasValue) {
      q.blackboard.push_back(args[++i]);
      if (q.blackboard.back().find('=') == std::string_view::npos) return std::nullopt;
    } else if (a == "--card" && hasValue) {
      std::int32_t id = 0;
      if (!parseNumber(args[++i], id)) return std::nullopt;
      q.cardId = id;
    } else if (a == "--saved" && hasValue) {
      // A saved query takes its place among the positional ones.
      std::optional<std::string> text = savedQuery(ProfileFile(ProfileFile::defaultPath()), args[++i]);
      if (!text) {
        std::fprintf(stderr, "kenmo-tool query: no saved query named %s\n", args[i]);
        return std::nullopt;
      }
      saved.push_back(*text);
      positional.push_back(saved.back());
    } else if (a == "--undo" && hasValue) {
      if (!parseNumber(args[++i], q.undo) || q.undo < 0) return std::nullopt;
    } else if (a.starts_with("--")) {
      return std::nullopt;
    } else {
      positional.push_back(a);
    }
  }
  if (positional.size() < 2) return std::nullopt;
  q.dataset = positional[0];
  q.queries.assign(positional.begin() + 1, positional.end());
  return q;
}

// Puts NAME=VALUE on the blackboard, making the name, value and a spare pair when missing.
bool putOnBlackboard(Dataset& ds, std::string_view assignment) {
  std::size_t eq = assignment.find('=');
  std::int32_t name = findOrCreateName(ds, assignment.substr(0, eq), 1, 0);
  std::int32_t value = name == 0 ? 0 : findOrCreateValue(ds, assignment.substr(eq + 1), 1, 0);
  if (value == 0) return false;
  std::int32_t pair = findPair(ds, name, value);
  if (pair == 0) pair = createPair(ds, name, value, 0, 1);
  if (pair == 0) return false;
  appendToBlackboard(ds, pair);
  return true;
}

void printSearchList(const Dataset& ds) {
  // Sorted by the IDs held beside the objects: a sort that looked each ID up would wait on a
  // scattered record at every comparison.
  std::vector<std::pair<std::int32_t, std::int32_t>> byId;  // ID, object
  forEachItem(ds, ds.searchList,
              [&](std::int32_t obj) { byId.emplace_back(ds.objs[obj].id, obj); });
  std::sort(byId.begin(), byId.end());
  for (const auto& [id, obj] : byId) {
    std::string_view description = heapString(ds, ds.objs[obj].description);
    std::printf("%d\t%.*s\n", id, static_cast<int>(description.size()), description.data());
  }
}

int runQueryCommand(std::span<char* const> args) {
  std::optional<QueryArgs> q = parseArgs(args);
  if (!q) return printUsage(kQuery, true);

  StderrHost host(Answer::Yes);
  ToolCards cards;
  Dataset ds;
  ds.attach(&host, nullptr, &cards);
  ProfileFile ini(ProfileFile::defaultPath());
  Options options = readOptions(ini);
  if (!openToolDataset(ds, options, q->dataset)) return kExitFailure;
  if (q->noCase) options.caseSensitive = 0;

  NonePrompts prompts;
  QueryContext ctx(ds, queryOptions(options, ini), &prompts);
  if (ds.searchList == 0) resetSearchList(ctx, true);
  for (std::string_view assignment : q->blackboard) {
    if (!putOnBlackboard(ds, assignment)) return kExitFailure;
  }
  if (q->cardId) {
    cards.obj = treeFindKey(ds, kObjectsTree, {}, *q->cardId);
    if (cards.obj == 0) {
      std::fprintf(stderr, "query: no object with ID %d\n", *q->cardId);
      return kExitFailure;
    }
  }

  bool allFound = true;
  for (std::size_t i = 0; i < q->queries.size(); ++i) {
    if (i > 0) {
      // A query after the first narrows the list it finds, in one step.
      if (narrowSearchListByQuery(ctx, q->queries[i]) < 0) allFound = false;
      continue;
    }
    ObjectList found = runQuery(ctx, q->queries[i]);
    if (found == 0) {
      allFound = false;  // the search list stays as it was
      continue;
    }
    resetSearchList(ctx, false);
    narrowSearchList(ctx, found);
  }
  for (int i = 0; i < q->undo && undoSearchStep(ctx); ++i) {
  }

  // A script reads standard output as the answer: on failure it gets nothing there, never the
  // unchanged search list.
  bool ok = allFound && ds.searchCount > 0;
  if (ok) printSearchList(ds);
  std::fprintf(stderr, "%d out of %d objects\n", ds.searchCount, ds.treeCount[kObjectsTree]);
  return ok ? kExitOk : kExitFailure;
}

}  // namespace
}  // namespace kenmo::tool
