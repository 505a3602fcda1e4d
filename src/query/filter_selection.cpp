/*
 * Offers the names and values a filter can choose from and turns the chosen value entries into the
 * list of objects that narrows the search list. Control runs from filterNames through filterValues
 * to applyFilter, which calls filterObjects. What ties them together is entry text: the index in a
 * name entry picks the switch case, and each case of filterObjects parses what the same case of
 * filterValues wrote. A change to an entry's form therefore has to be made on both sides.
 */
#include "query/filter_selection.h"

#include <cstdio>
#include <cstdlib>

#include "query/list_builder.h"
#include "query/list_entry.h"
#include "query/list_filling.h"
#include "query/pseudo_names.h"
#include "query/search_list.h"
#include "query/search_steps.h"
#include "store/collation.h"
#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/pairs.h"
#include "store/tree_index.h"
#include "store/union_builder.h"

namespace kenmo {
namespace {

constexpr std::size_t kMaxSelected = 500;
// These must equal what pseudoNameIndex gives, since filterNames puts that number into the entries
// and the switches below compare it with these constants.
constexpr std::int32_t kForegroundIndex = -1;
constexpr std::int32_t kBackgroundIndex = -2;
constexpr std::int32_t kDescriptionIndex = -3;

template <typename Visit>
void forEachListedObject(const Dataset& ds, Visit visit) {
  forEachCell(ds, ds.searchList, [&](std::int32_t cell) { visit(ds.lists[cell].item); });
}

bool anyListedObject(const Dataset& ds, auto predicate) {
  return findCell(ds, ds.searchList,
                  [&](std::int32_t cell) { return predicate(ds.objs[ds.lists[cell].item]); }) != 0;
}

bool beginsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         collateEqualIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// The listed objects for which `keep(obj)` holds, in search-list order.
template <typename Keep>
ObjectList listedObjectsWhere(Dataset& ds, Keep keep) {
  ListBuilder list(ds);
  // Once a cell cannot be had, this flag skips the remaining objects, so message 7 appears once
  // and take returns the objects gathered until then.
  bool full = false;
  forEachListedObject(ds, [&](std::int32_t obj) {
    if (!full && keep(obj)) full = !list.append(obj);
  });
  return list.take();
}

}  // namespace

std::vector<std::string> filterNames(QueryContext& ctx) {
  const Dataset& ds = ctx.dataset;
  if (ds.searchList == 0) return {};
  std::vector<std::string> names = listNames(ctx, NameListMode::PrimaryInSearch);
  // A pseudo name is never a stored name, so it cannot be among the primary names.
  if (ds.primaryNames != 0 && !ctx.options.showSecondaries) return names;
  auto addPseudo = [&](PseudoName kind) {
    names.push_back(listEntry(pseudoNameText(kind), pseudoNameIndex(kind)));
  };
  // These two fields are offered when some listed object has them set: a nonzero foreground number
  // or a nonempty background text. The description is added without such a test.
  if (anyListedObject(ds, [](const Obj& o) { return o.foreground != 0; }))
    addPseudo(PseudoName::Foreground);
  if (anyListedObject(ds, [&](const Obj& o) { return !heapString(ds, o.background).empty(); }))
    addPseudo(PseudoName::Background);
  addPseudo(PseudoName::Description);
  return names;
}

std::vector<std::string> filterValues(QueryContext& ctx, std::int32_t name) {
  Dataset& ds = ctx.dataset;
  std::vector<std::string> values;
  switch (name) {
    case kForegroundIndex:
      // Goes through the foreground table rather than the objects, so entries come in table order,
      // one per frame in use, however many listed objects share it.
      for (const ForegroundEntry& frame : ds.foregrounds) {
        if (!anyListedObject(ds, [&](const Obj& o) { return o.foreground == frame.number; }))
          continue;
        std::string_view file = heapString(ds, frame.fileName);
        char number[16];
        std::snprintf(number, sizeof number, "%4d : ", frame.number);
        values.push_back(number + std::string(file));
      }
      return values;
    case kBackgroundIndex:
      forEachListedObject(ds, [&](std::int32_t obj) {
        std::string_view file = heapString(ds, ds.objs[obj].background);
        if (file.empty()) return;
        for (const std::string& v : values)
          if (beginsWithIgnoringCase(v, file)) return;
        values.emplace_back(file);
      });
      return values;
    case kDescriptionIndex:
      // The search window's own entries serve as the values, so their hexadecimal tails are what
      // filterObjects later reads as items for its list.
      return ctx.shownEntries;
    default:
      return listValuesOf(ctx, name, ValueListMode::InSearch);
  }
}

ObjectList filterObjects(QueryContext& ctx, std::int32_t name,
                         std::span<const std::string> selected) {
  Dataset& ds = ctx.dataset;
  // Entries past the 500th are dropped without a message. The min is needed because first must not
  // be asked for more elements than the span has.
  selected = selected.first(std::min(selected.size(), kMaxSelected));
  switch (name) {
    case kForegroundIndex:
      return listedObjectsWhere(ds, [&](std::int32_t obj) {
        // atoi skips the padding blanks and stops at the blank before the colon, so "   7 : "
        // followed by a file name compares as 7.
        for (const std::string& entry : selected)
          if (ds.objs[obj].foreground == std::atoi(entry.c_str())) return true;
        return false;
      });
    case kBackgroundIndex:
      return listedObjectsWhere(ds, [&](std::int32_t obj) {
        std::string_view file = heapString(ds, ds.objs[obj].background);
        for (const std::string& entry : selected)
          if (file == entry) return true;
        return false;
      });
    case kDescriptionIndex: {
      ListBuilder list(ds);
      for (const std::string& entry : selected)
        if (!list.append(entryIndex(entry))) break;
      return list.take();
    }
    default: {
      // One pass: the union keeps its marks from one value to the next.
      UnionBuilder list(ds, ds.scratch.unionMarks);
      for (const std::string& entry : selected) {
        // A value that has no pair with this name gives 0 and adds nothing, while the other chosen
        // values still count.
        std::int32_t pair = findPair(ds, name, entryIndex(entry));
        if (pair != 0) list.addBackwardCopy(ds.pairs[pair].objects);
      }
      return list.take();
    }
  }
}

namespace {

// "Filter: name = value, value": how the search window names the step a filter made.
std::string filterStepLabel(const Dataset& ds, std::int32_t name, std::span<const std::string> selected) {
  std::string label = "Filter: ";
  if (name > 0) {
    label += attText(ds, name);
  } else {
    // Relies on each pseudo index being the negated kind number: -2 becomes 2, which is
    // Background.
    label += pseudoNameText(static_cast<PseudoName>(-name));
  }
  label += " = ";
  for (std::size_t i = 0; i < selected.size(); ++i) {
    // Cuts off the hexadecimal tail first and then the padding blanks, so that the label shows the
    // bare value text.
    std::string_view text = std::string_view(selected[i]).substr(0, kEntryTextWidth);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (i > 0) label += ", ";
    label += text;
    if (label.size() > 100) {
      label += "...";
      break;
    }
  }
  return label;
}

}  // namespace

int applyFilter(QueryContext& ctx, std::int32_t name, std::span<const std::string> selected) {
  if (selected.empty()) return 0;
  ctx.host().setWaitCursor(true);
  ObjectList found = filterObjects(ctx, name, selected);
  ctx.host().setWaitCursor(false);
  // An empty pick returns before the narrowing, so the search list stays as it was and no step is
  // noted.
  if (found == 0) return 0;
  int narrowed = narrowSearchList(ctx, found);
  noteSearchStep(ctx, filterStepLabel(ctx.dataset, name, selected));
  return narrowed;
}

}  // namespace kenmo
