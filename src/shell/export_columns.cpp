/*
 * Picks and orders the objects of an export, then measures them, so that the column widths are
 * known before a line is written. The object list from exportedObjects is the input of
 * exportColumns, which goes through it once and uses one ExportValues as a buffer for the object
 * at hand. For that buffer collect() has to run before of(), and each collect() replaces what the
 * last one gathered. Names and values are held as views, so the text behind them must stay in
 * place while they are in use.
 */
#include "shell/export_columns.h"

#include <algorithm>

#include "store/list_walk.h"
#include "store/tree_index.h"
#include "store/value_order.h"

namespace kenmo {
namespace {

std::string_view descriptionOf(const Dataset& ds, std::int32_t obj) {
  return heapString(ds, ds.objs[obj].description);
}

std::int64_t size(std::string_view text) {
  return static_cast<std::int64_t>(text.size());
}

}  // namespace

std::vector<std::int32_t> exportedObjects(const Dataset& ds, bool wholeDataset) {
  std::vector<std::int32_t> objects;
  if (wholeDataset) {
    treeWalk(ds, kObjectsTree, [&](std::int32_t node) { objects.push_back(ds.trees[node].key); });
  } else {
    forEachCell(ds, ds.searchList,
                [&](std::int32_t cell) { objects.push_back(ds.lists[cell].item); });
  }
  // A stale index (a free slot) would export an empty row.
  std::erase_if(objects, [&](std::int32_t obj) { return ds.objs[obj].id == 0; });
  std::stable_sort(objects.begin(), objects.end(), [&](std::int32_t a, std::int32_t b) {
    return compareIgnoringCase(descriptionOf(ds, a), descriptionOf(ds, b)) < 0;
  });
  return objects;
}

ExportValues::ExportValues(const Dataset& ds, const std::vector<std::int32_t>& names)
    : ds_(ds), values_(names.size()) {
  // emplace keeps the first entry of a repeated name. With names {5, 9, 5} the map holds 5 -> 0
  // and 9 -> 1, so column 2 stays empty, its count stays 0 and no layout writes it.
  for (std::size_t c = 0; c < names.size(); ++c) columnOfName_.emplace(names[c], c);
}

void ExportValues::collect(std::int32_t obj) {
  // Empties the inner vectors only, so there is still one per chosen name, and a name this object
  // lacks reads as an empty list.
  for (auto& values : values_) values.clear();
  forEachCell(ds_, ds_.objs[obj].pairs, [&](std::int32_t cell) {
    const Pair& pair = ds_.pairs[ds_.lists[cell].item];
    auto column = columnOfName_.find(pair.name);
    // Leaves only the lambda: a pair whose name was not chosen is skipped.
    if (column == columnOfName_.end()) return;
    values_[column->second].push_back(heapString(ds_, ds_.atts[pair.value].text));
  });
}

ExportColumns exportColumns(const Dataset& ds, const std::vector<std::int32_t>& objects,
                            const ExportChoices& choices) {
  ExportColumns widths;
  // The minimums 11 and 10 are the lengths of "Description" and "Background", so these headings
  // are not cut in the fixed layout.
  std::int64_t description = 11;
  std::int64_t background = 10;
  std::int64_t label = 11;
  std::vector<std::int64_t> valueWidth(choices.names.size(), 0);
  for (std::size_t c = 0; c < choices.names.size(); ++c) {
    const std::string_view name = heapString(ds, ds.atts[choices.names[c]].text);
    widths.columns.push_back({name, 0, 0});
    label = std::max(label, size(name));
    if (choices.includeNames) valueWidth[c] = size(name);
  }

  ExportValues values(ds, choices.names);
  for (std::int32_t obj : objects) {
    description = std::max(description, size(descriptionOf(ds, obj)));
    background = std::max(background, size(heapString(ds, ds.objs[obj].background)));
    values.collect(obj);
    for (std::size_t c = 0; c < widths.columns.size(); ++c) {
      const auto& held = values.of(c);
      // The object with the most values of a name decides how many columns that name gets.
      widths.columns[c].count =
          std::max(widths.columns[c].count, static_cast<std::int64_t>(held.size()));
      for (std::string_view v : held) valueWidth[c] = std::max(valueWidth[c], size(v));
    }
  }

  // Width 0 makes the field vanish in the fixed layout, which cuts text to its width.
  widths.description = choices.includeDescription ? description + 2 : 0;
  widths.background = choices.includeBackground ? background + 2 : 0;
  widths.label = label + 1;
  for (std::size_t c = 0; c < widths.columns.size(); ++c) {
    // Repeated columns have a number after the name, hence the wider gap. With names included,
    // "Color" with three columns and no value over 5 characters gets 5 + 4 = 9, so "Color1" is
    // followed by 3 blanks.
    widths.columns[c].width = valueWidth[c] + (widths.columns[c].count >= 2 ? 4 : 2);
  }
  return widths;
}

}  // namespace kenmo
