// A small dataset for the editing tests and the checks every one of them ends with.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../store/dataset_builder.h"
#include "store/consistency_check.h"
#include "store/list_algebra.h"
#include "store/value_order.h"

namespace kenmo::testing {

// Every list consistent (the load-time check finds nothing) and every name's pairs in value order.
inline void expectSound(Dataset& ds) {
  EXPECT_EQ(checkDataset(ds, VersionStamp{' ', 106}), 1);
  treeWalk(ds, kNamesTree, [&](std::int32_t node) {
    const std::int32_t name = ds.trees[node].key;
    std::string previous;
    bool first = true;
    for (std::int32_t p : listItems(ds, ds.atts[name].pairs)) {
      EXPECT_EQ(ds.pairs[p].name, name);
      const std::string value(attText(ds, ds.pairs[p].value));
      if (!first) {
        EXPECT_FALSE(valueGoesBefore(value, previous, valueKind(value)))
            << attText(ds, name) << ": " << value << " after " << previous;
      }
      previous = value;
      first = false;
    }
  });
}

// "id: n = v, ... [description|foreground|background]" per object, pairs sorted.
inline std::map<std::int32_t, std::string> objectsSummary(const Dataset& ds) {
  std::map<std::int32_t, std::string> out;
  treeWalk(ds, kObjectsTree, [&](std::int32_t node) {
    const Obj& o = ds.objs[ds.trees[node].key];
    std::vector<std::string> pairs = pairTexts(ds, o.pairs);
    std::sort(pairs.begin(), pairs.end());
    std::string line;
    for (const std::string& p : pairs) line += (line.empty() ? "" : ", ") + p;
    line += " [" + std::string(heapString(ds, o.description)) + "|" +
            std::to_string(o.foreground) + "|" + std::string(heapString(ds, o.background)) +
            ":" + std::to_string(o.backgroundType) + "]";
    out[o.id] = line;
  });
  return out;
}

// Objects 1..3 on the search list:
//   1 "one":   colour = red, size = large
//   2 "two":   colour = blue
//   3 "three": colour = red, shape = round
inline void buildColours(Dataset& ds) {
  DatasetBuilder b(ds);
  b.object(1, "one", {{"colour", "red"}, {"size", "large"}});
  b.object(2, "two", {{"colour", "blue"}});
  b.object(3, "three", {{"colour", "red"}, {"shape", "round"}});
  for (std::int32_t id : {3, 2, 1}) {
    listPush(ds, ds.searchList, objectWithId(ds, id));
    ++ds.searchCount;
  }
}

inline std::int32_t nameAtt(const Dataset& ds, std::string_view text) {
  return treeFindKey(ds, kNamesTree, text, 0);
}
inline std::int32_t valueAtt(const Dataset& ds, std::string_view text) {
  return treeFindKey(ds, kValuesTree, text, 0);
}

}  // namespace kenmo::testing
