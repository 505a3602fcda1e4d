#include "store/tree_key_index.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "store/attributes.h"
#include "store/compaction.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

// The key the descent of the tree finds.
std::int32_t descend(const Dataset& ds, int t, std::string_view text, std::int32_t id) {
  const std::int32_t node = treeFind(ds, t, text, id, true);
  return node ? ds.trees[node].key : 0;
}

void expectLookupsAsTheDescent(const Dataset& ds, const std::vector<std::string>& texts,
                               std::int32_t maxId) {
  for (int t : {kNamesTree, kValuesTree}) {
    for (const std::string& text : texts) {
      ASSERT_EQ(treeFindKey(ds, t, text, 0), descend(ds, t, text, 0)) << t << " " << text;
    }
  }
  for (std::int32_t id = -1; id <= maxId + 1; ++id) {
    ASSERT_EQ(treeFindKey(ds, kObjectsTree, {}, id), descend(ds, kObjectsTree, {}, id)) << id;
  }
}

// Values, names and objects made and deleted at random (with case variants, which the trees
// order next to each other), spares removed and the tables compacted: every lookup answers as
// the descent does, present keys and absent ones.
TEST(TreeKeyIndex, AnswersAsTheDescentThroughInsertionsDeletionsAndCompactions) {
  std::mt19937 random(5);
  Dataset ds;
  std::vector<std::string> texts;
  std::vector<std::int32_t> ids;
  for (int i = 0; i < 400; ++i) texts.push_back((i % 3 ? "v" : "V") + std::to_string(i % 150));
  for (int step = 0; step < 3000; ++step) {
    const unsigned what = random() % 10;
    if (what < 5) {
      const std::int32_t obj = createObject(ds, 0, 0, "", 0, "O", 0);
      ids.push_back(ds.objs[obj].id);
      const std::int32_t n = findOrCreateName(ds, texts[random() % texts.size()], true, false);
      const std::int32_t v = findOrCreateValue(ds, texts[random() % texts.size()], true, false);
      std::int32_t pair = findPair(ds, n, v);
      if (pair == 0) pair = createPair(ds, n, v, 0, true);
      linkObjectPair(ds, obj, pair);
    } else if (what < 8 && !ids.empty()) {
      const std::size_t i = random() % ids.size();
      deleteObjectById(ds, ids[i]);
      ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (what == 8) {
      removeSpares(ds);
    } else if (step % 20 == 0) {
      compact(ds);
    }
    if (step % 50 == 0) {
      ASSERT_NO_FATAL_FAILURE(expectLookupsAsTheDescent(ds, texts, ds.maxObjectId));
    }
  }
  ASSERT_NO_FATAL_FAILURE(expectLookupsAsTheDescent(ds, texts, ds.maxObjectId));
}

// A tree out of order (two keys swapped behind the index's back) is not indexed: a key the
// descent cannot reach is not found by the index either.
TEST(TreeKeyIndex, ATreeOutOfOrderIsSearchedByDescent) {
  Dataset ds;
  for (const char* text : {"a", "b", "c", "d", "e", "f", "g"})
    findOrCreateValue(ds, text, true, false);
  const std::int32_t root = ds.treeRoot[kValuesTree];
  const std::int32_t left = ds.trees[root].left;
  std::swap(ds.trees[root].key, ds.trees[left].key);
  dropIndexes(ds);
  for (const char* text : {"a", "b", "c", "d", "e", "f", "g", "h"}) {
    EXPECT_EQ(treeFindKey(ds, kValuesTree, text, 0), descend(ds, kValuesTree, text, 0)) << text;
  }
}

}  // namespace
}  // namespace kenmo
