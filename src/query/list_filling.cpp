/*
 * Fills name and value lists by walking the store: the names and values trees for whole lists, a
 * name's chain of pairs for the values of one name. The search modes keep what pairInSearch
 * accepts, so they depend on the dataset's current search depth. Entries carry the Att index,
 * which pickAttributeName reads back, while combo texts carry none.
 */
#include "query/list_filling.h"

#include "query/list_entry.h"
#include "store/list_walk.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

constexpr int kMessageValuesTruncated = 93;

bool hasPairInSearch(const Dataset& ds, std::int32_t name) {
  return findCell(ds, ds.atts[name].pairs,
                  [&](std::int32_t cell) { return pairInSearch(ds, ds.lists[cell].item); }) != 0;
}

// Without a list of primary names nothing counts as secondary, so no name is hidden then, even
// with the option off.
bool hiddenSecondary(const QueryContext& ctx, std::int32_t name) {
  const Dataset& ds = ctx.dataset;
  return ds.primaryNames != 0 && !ctx.options.showSecondaries &&
         findItem(ds, ds.primaryNames, name) == 0;
}

}  // namespace

// The comparison is strict: at depth 2 a pair of level 3 is in the search and one of level 2 is
// not.
bool pairInSearch(const Dataset& ds, std::int32_t pair) {
  return ds.pairs[pair].level > ds.searchDepth;
}

std::vector<std::string> listNames(const QueryContext& ctx, NameListMode mode) {
  const Dataset& ds = ctx.dataset;
  std::vector<std::string> names;
  treeWalk(ds, kNamesTree, [&](std::int32_t node) {
    std::int32_t name = ds.trees[node].key;
    switch (mode) {
      case NameListMode::Combo:
        names.emplace_back(attText(ds, name));
        return true;
      // The cases run from the strictest mode to All, each falling into the next once its test
      // passes, so a primary name must also have a pair in the search. Their order matters.
      case NameListMode::PrimaryInSearch:
        if (hiddenSecondary(ctx, name)) return true;
        [[fallthrough]];
      case NameListMode::InSearch:
        if (!hasPairInSearch(ds, name)) return true;
        [[fallthrough]];
      case NameListMode::All:
        names.push_back(listEntry(attText(ds, name), name));
        return true;
    }
    return true;
  });
  return names;
}

ValueList listAllValues(const QueryContext& ctx, bool combo, std::size_t capacity) {
  const Dataset& ds = ctx.dataset;
  ValueList values;
  treeWalk(ds, kValuesTree, [&](std::int32_t node) {
    std::int32_t value = ds.trees[node].key;
    // Tested before adding, so a capacity of 3 with exactly 3 values stays complete; it takes a
    // fourth value to clear the flag.
    if (values.items.size() >= capacity) {
      values.complete = false;
      return false;
    }
    values.items.push_back(combo ? std::string(attText(ds, value))
                                 : listEntry(attText(ds, value), value));
    return true;
  });
  return values;
}

std::vector<std::string> listValuesOf(QueryContext& ctx, std::int32_t name, ValueListMode mode,
                                      std::size_t capacity) {
  const Dataset& ds = ctx.dataset;
  std::vector<std::string> values;
  bool truncated = false;
  forEachCell(ds, ds.atts[name].pairs, [&](std::int32_t cell) {
    std::int32_t pair = ds.lists[cell].item;
    // Pairs outside the search are passed over before the capacity test, so they cannot cause a
    // truncation. The flag turns the rest of the walk into a no-op, and the message waits until
    // after it.
    if (truncated || (mode == ValueListMode::InSearch && !pairInSearch(ds, pair))) return;
    if (values.size() >= capacity) {
      truncated = true;
      return;
    }
    std::int32_t value = ds.pairs[pair].value;
    values.push_back(mode == ValueListMode::Combo ? std::string(attText(ds, value))
                                                  : listEntry(attText(ds, value), value));
  });
  if (truncated && ctx.options.truncateValuesWarning)
    ctx.host().reportMessage(kMessageValuesTruncated);
  return values;
}

std::int32_t pickAttributeName(QueryContext& ctx) {
  if (ctx.prompts == nullptr) return 0;
  std::vector<std::string> names = listNames(ctx, NameListMode::All);
  int chosen = ctx.prompts->pickName(names);
  // Negative answers are ruled out first, because the cast would turn them into huge positions.
  if (chosen < 0 || static_cast<std::size_t>(chosen) >= names.size()) return 0;
  return entryIndex(names[static_cast<std::size_t>(chosen)]);
}

}  // namespace kenmo
