// What the query and search-list operations work on: the open dataset, the options they read, the
// pickers they may show and the search window they refill.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/profile_file.h"
#include "query/query_prompts.h"
#include "shell/options.h"
#include "store/dataset.h"

namespace kenmo {

// The options these operations read (section "Options" of KENMO.INI).
struct QueryOptions {
  bool caseSensitive = true;           // "Case"
  bool showSecondaries = true;         // "ShowSecondaries"
  bool truncateEntriesWarning = true;  // "TruncateEntriesWarning": message 80
  bool truncateValuesWarning = true;   // "TruncateValuesWarning": message 93
  bool blackboardSavePrompt = true;    // "BlackboardSavePrompt"
};

// The options record's values with the three warning and prompt keys read from `ini`.
QueryOptions queryOptions(const Options& options, const ProfileFile& ini);

// The search window as the search-list operations see it.
class SearchView {
 public:
  virtual ~SearchView() = default;
  // The window's list now holds exactly `entries` (its selection is gone).
  virtual void showEntries(const std::vector<std::string>& entries) = 0;
  // The status line now reads `text`.
  virtual void showStatus(const std::string& text) = 0;
};

// One narrowing of the search list as the search window lists it: what made it and how many
// objects it left.
struct SearchStep {
  std::string label;
  std::int32_t count = 0;
};

struct QueryContext {
  explicit QueryContext(Dataset& ds, QueryOptions opts = {}, QueryPrompts* pickers = nullptr)
      : dataset(ds), options(opts), prompts(pickers) {}

  Dataset& dataset;
  QueryOptions options;
  QueryPrompts* prompts = nullptr;  // none: pickers answer "None"
  SearchView* view = nullptr;       // none: nothing is shown
  // False while a hot spot without "Prompt for missing blackboard data" runs its query.
  bool promptPermitted = true;
  // The entries the search window's list holds now (the Filter dialog copies them).
  std::vector<std::string> shownEntries;
  // The steps since the last reset, oldest first; one per search depth recorded with a label.
  std::vector<SearchStep> steps;

  Host& host() { return dataset.host(); }
};

}  // namespace kenmo
