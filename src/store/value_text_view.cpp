/*
 * Finds a name's values that start with a prefix, using a sorted copy of their texts instead of a
 * walk over the pair list. The first request only records the list's head, the second builds the
 * view, and later ones search it while the head is unchanged. False tells the caller to find the
 * values another way.
 */
#include "store/value_text_view.h"

#include <algorithm>
#include <new>
#include <utility>

#include "store/dataset.h"
#include "store/list_walk.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

char lowerLetter(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Name 7 gets keys 14 and 15, one per case mode; the 64-bit type keeps the doubling from
// overflowing.
std::int64_t viewKey(std::int32_t name, bool caseSensitive) {
  return static_cast<std::int64_t>(name) * 2 + (caseSensitive ? 1 : 0);
}

void buildView(const Dataset& ds, std::int32_t name, bool caseSensitive, NameTextView& view) {
  view.head = ds.atts[name].pairs;
  std::uint32_t position = 0;
  forEachItem(ds, view.head, [&](std::int32_t pair) {
    const std::int32_t value = ds.pairs[pair].value;
    std::string text(attText(ds, value));
    if (!caseSensitive) std::transform(text.begin(), text.end(), text.begin(), lowerLetter);
    view.entries.push_back({std::move(text), position++, value});
  });
  std::sort(
      view.entries.begin(), view.entries.end(),
      [](const NameTextView::Entry& a, const NameTextView::Entry& b) { return a.text < b.text; });
}

}  // namespace

bool valuesWithPrefix(Dataset& ds, std::int32_t name, std::string_view prefix, bool caseSensitive,
                      std::vector<std::int32_t>& values) {
  PairIndex& index = ds.scratch.pairIndex;
  if (!index.enabled || !ds.atts.inBlock(name)) return false;
  try {
    const std::int64_t key = viewKey(name, caseSensitive);
    auto it = index.textViews.find(key);
    if (it != index.textViews.end() && it->second.head != ds.atts[name].pairs) {
      index.textViews.erase(it);
      it = index.textViews.end();
    }
    if (it == index.textViews.end()) {
      index.textViews.emplace(key, NameTextView{ds.atts[name].pairs, false, {}});
      return false;
    }
    if (!it->second.made) {
      buildView(ds, name, caseSensitive, it->second);
      it->second.made = true;
    }
    std::string wanted(prefix);
    if (!caseSensitive) std::transform(wanted.begin(), wanted.end(), wanted.begin(), lowerLetter);
    const auto& entries = it->second.entries;
    // Texts sharing a prefix lie together: for ab among aa, ab, abc, b the search lands on ab and
    // the loop stops at b.
    auto at = std::lower_bound(
        entries.begin(), entries.end(), wanted,
        [](const NameTextView::Entry& e, const std::string& w) { return e.text < w; });
    std::vector<std::pair<std::uint32_t, std::int32_t>> found;
    for (; at != entries.end() && at->text.starts_with(wanted); ++at)
      found.emplace_back(at->position, at->value);
    // The sort by text lost the order of the pair list; the positions, all distinct, restore it.
    std::sort(found.begin(), found.end());
    for (const auto& f : found) values.push_back(f.second);
  } catch (const std::bad_alloc&) {
    // A view may be half built, so none are kept; values also loses what the caller already had in
    // it.
    index.textViews.clear();
    values.clear();
    return false;
  }
  return true;
}

// Needed when pairs or texts change behind an unchanged first pair, which the head check in
// valuesWithPrefix cannot see.
void forgetTextViews(Dataset& ds, std::int32_t name) {
  auto& views = ds.scratch.pairIndex.textViews;
  if (views.empty()) return;
  views.erase(viewKey(name, false));
  views.erase(viewKey(name, true));
}

}  // namespace kenmo
