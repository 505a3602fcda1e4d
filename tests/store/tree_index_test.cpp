/*
 * Drives insertion, search, deletion and walking of the balanced trees, and compares the outcome
 * with written-out shapes, a separate reference tree or a plain container. A node's key is the
 * slot of a record, so order comes from that record: the ID in the objects tree, the collated text
 * in the names tree. The caller changes treeCount before it inserts or deletes, and the tree code
 * takes that change back when it refuses. Random tests end with treeCheck, whose result of 0
 * confirms the balances.
 */
#include "store/tree_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "store/collation.h"
#include "store/records.h"
#include "store/tree_check.h"

namespace kenmo {
namespace {

// Raises the count first, because treeInsert lowers it again for a refused key. The new record's
// slot is returned either way, so after a duplicate ID it names a record that is not in the tree.
std::int32_t addObject(Dataset& ds, std::int32_t id) {
  const std::int32_t obj = newObj(ds, id, 0, "", 0, "", 0);
  ++ds.treeCount[3];
  treeInsert(ds, kObjectsTree, newTreeNode(ds, obj));
  return obj;
}

std::int32_t addName(Dataset& ds, std::string_view text) {
  const std::int32_t att = newAtt(ds, text, 0);
  ++ds.treeCount[1];
  treeInsert(ds, kNamesTree, newTreeNode(ds, att));
  return att;
}

// The tree as "(left key/balance right)" with object IDs as keys.
std::string shape(const Dataset& ds, std::int32_t node) {
  // An empty subtree prints as a dot. Nothing else ends the recursion, so the tree must be free of
  // loops.
  if (node == 0) return ".";
  const TreeNode& n = ds.trees[node];
  return "(" + shape(ds, n.left) + " " + std::to_string(ds.objs[n.key].id) + "/" +
         std::to_string(n.balance) + " " + shape(ds, n.right) + ")";
}

std::vector<std::int32_t> inOrderIds(const Dataset& ds) {
  std::vector<std::int32_t> ids;
  treeWalk(ds, kObjectsTree,
           [&](std::int32_t node) { ids.push_back(ds.objs[ds.trees[node].key].id); });
  return ids;
}

TEST(TreeIndex, AscendingKeysOneToSevenGiveAPerfectTree) {
  Dataset ds;
  // Without rotations, rising keys would form a chain seven deep. Here they settle in three levels
  // with 4 at the root and every balance 0.
  for (int id = 1; id <= 7; ++id) addObject(ds, id);
  EXPECT_EQ(shape(ds, ds.treeRoot[3]), "(((. 1/0 .) 2/0 (. 3/0 .)) 4/0 ((. 5/0 .) 6/0 (. 7/0 .)))");
  EXPECT_EQ(ds.treeCount[3], 7);
}

// A plain AVL insertion to compare shapes with: heights, balance = right height - left height.
struct ReferenceNode {
  int id = 0;
  int height = 1;
  std::unique_ptr<ReferenceNode> left, right;
};
using ReferenceTree = std::unique_ptr<ReferenceNode>;

int heightOf(const ReferenceTree& t) {
  return t ? t->height : 0;
}
void update(ReferenceTree& t) {
  t->height = 1 + std::max(heightOf(t->left), heightOf(t->right));
}
// Lifts the child on the side away from the turn into t's place. The child's inner subtree, whose
// keys lie between the two, changes over to t, which keeps the order. That child must exist.
void rotate(ReferenceTree& t, bool toLeft) {
  ReferenceTree child = std::move(toLeft ? t->right : t->left);
  (toLeft ? t->right : t->left) = std::move(toLeft ? child->left : child->right);
  // The old root is measured before it is hung under the child, because the child's height,
  // updated last, is computed from it.
  update(t);
  (toLeft ? child->left : child->right) = std::move(t);
  t = std::move(child);
  update(t);
}
// Descends by ID, ignores a repeated one, and on the way back up refreshes heights and turns any
// node whose sides differ by more than one.
void referenceInsert(ReferenceTree& t, int id) {
  if (!t) {
    t = std::make_unique<ReferenceNode>();
    t->id = id;
    return;
  }
  if (id == t->id) return;
  ReferenceTree& side = id < t->id ? t->left : t->right;
  referenceInsert(side, id);
  update(t);
  const int balance = heightOf(t->right) - heightOf(t->left);
  if (balance > 1) {
    // When the inner grandchild is the taller one, a single turn would just shift the tilt to the
    // other side, so the child is turned first. Inserting 1, 3, 2 shows it: at 1 the right child 3
    // leans left, its turn makes the chain 1, 2, 3, and the second turn puts 2 on top.
    if (heightOf(t->right->left) > heightOf(t->right->right)) rotate(t->right, false);
    rotate(t, true);
  } else if (balance < -1) {
    if (heightOf(t->left->right) > heightOf(t->left->left)) rotate(t->left, true);
    rotate(t, false);
  }
}
std::string referenceShape(const ReferenceTree& t) {
  if (!t) return ".";
  return "(" + referenceShape(t->left) + " " + std::to_string(t->id) + "/" +
         std::to_string(heightOf(t->right) - heightOf(t->left)) + " " + referenceShape(t->right) +
         ")";
}

// Rising runs take the shortcut down the right spine; a smaller key, or a repeat of the largest,
// between them must leave the same tree as a plain descent would.
TEST(TreeIndex, RisingRunsBrokenBySmallerKeysGiveThePlainAvlTree) {
  // The fixed seed repeats the same sequence of keys on every run.
  std::mt19937 random(11);
  Dataset ds;
  ReferenceTree reference;
  int next = 1000;
  for (int step = 0; step < 2000; ++step) {
    int id = next;
    // Out of eight draws, on average one falls below the run, one repeats its last ID and six
    // extend it.
    const unsigned draw = random() % 8;
    if (draw == 0) {
      id = static_cast<int>(random() % 1000) + 1;  // below the run
    } else if (draw == 1) {
      id = next - 1;  // the largest again
    } else {
      ++next;
    }
    addObject(ds, id);
    referenceInsert(reference, id);
  }
  // Both trees refuse repeated IDs, so they stay comparable. The strings contain the balances, so
  // a wrong balance shows up as well as a wrong link.
  EXPECT_EQ(shape(ds, ds.treeRoot[3]), referenceShape(reference));
  EXPECT_EQ(treeCheck(ds, kObjectsTree), 0);
}

TEST(TreeIndex, DuplicateIdIsRefusedAndLeftOutsideTheTree) {
  Dataset ds;
  for (int id : {5, 3, 8}) addObject(ds, id);
  const std::string before = shape(ds, ds.treeRoot[3]);
  const std::int32_t dup = addObject(ds, 3);
  EXPECT_EQ(shape(ds, ds.treeRoot[3]), before);
  EXPECT_EQ(ds.treeCount[3], 3);
  EXPECT_EQ(ds.treeNodesInUse, 4);  // the refused node stays allocated
  EXPECT_EQ(ds.objs[dup].id, 3);
  // A search for ID 3 still leads to the first record, not to the refused one.
  EXPECT_NE(treeFindKey(ds, kObjectsTree, {}, 3), dup);
}

TEST(TreeIndex, DeletingAnAbsentKeyChangesNothing) {
  Dataset ds;
  for (int id : {5, 3, 8}) addObject(ds, id);
  const std::string before = shape(ds, ds.treeRoot[3]);
  --ds.treeCount[3];
  // Objects are searched by number, so the text stays empty. ID 4 would lie between 3 and 5 but is
  // absent, so the count lowered above has to come back to 3.
  treeDelete(ds, kObjectsTree, {}, 4, true);
  EXPECT_EQ(ds.treeCount[3], 3);
  EXPECT_EQ(shape(ds, ds.treeRoot[3]), before);
}

TEST(TreeIndex, DeletingARootWithTwoChildrenTakesThePredecessorsKey) {
  Dataset ds;
  for (int id : {2, 1, 3}) addObject(ds, id);
  const std::int32_t root = ds.treeRoot[3];
  const std::int32_t leftLeaf = ds.trees[root].left;
  --ds.treeCount[3];
  treeDelete(ds, kObjectsTree, {}, 2, true);
  // The root node keeps its place and takes over key 1 from its left leaf. The node that is
  // released is therefore the leaf, not the one that held ID 2.
  EXPECT_EQ(ds.treeRoot[3], root);
  EXPECT_EQ(shape(ds, root), "(. 1/1 (. 3/0 .))");
  EXPECT_EQ(ds.trees[leftLeaf], TreeNode{});
  EXPECT_EQ(ds.treeNodesInUse, 2);
  EXPECT_EQ(ds.objs[1], Obj{});  // the record of ID 2 is freed
  EXPECT_EQ(ds.treeCount[3], 2);
}

TEST(TreeIndex, CaseInsensitiveSearchFindsWhatTheExactSearchMisses) {
  Dataset ds;
  for (const char* text : {"Colour", "alpha", "zeta", "Beta"}) addName(ds, text);
  // An exact search tells case apart, so "colour" does not match "Colour".
  EXPECT_EQ(treeFind(ds, kNamesTree, "colour", 0, true), 0);
  const std::int32_t node = treeFind(ds, kNamesTree, "colour", 0, false);
  ASSERT_NE(node, 0);
  EXPECT_EQ(attText(ds, ds.trees[node].key), "Colour");
  EXPECT_EQ(treeFind(ds, kNamesTree, "Colour", 0, true), node);
  // Number 4 counts pairs and has no tree to search, so the answer is 0.
  EXPECT_EQ(treeFind(ds, 4, "Colour", 0, true), 0);
}

TEST(TreeIndex, CaseInsensitiveSearchFindsTheFirstMatchInOrder) {
  std::mt19937 random(3);
  Dataset ds;
  std::vector<std::string> texts;
  for (int i = 0; i < 300; ++i) {
    std::string s;
    // One to three letters from four give just 84 possible texts, so many differ in case alone and
    // compete for the same search.
    for (int n = 1 + random() % 3; n > 0; --n) s.push_back("aAbB"[random() % 4]);
    // Repeats are not added again, but they are still searched for below.
    if (treeFindKey(ds, kNamesTree, s, 0) == 0) addName(ds, s);
    texts.push_back(s);
  }
  for (const std::string& text : texts) {
    std::int32_t firstInOrder = 0;
    // Finds the expected node the slow way, walking in order up to the first text equal apart from
    // case. A visitor that returns true goes on and one that returns false stops the walk.
    treeWalk(ds, kNamesTree, [&](std::int32_t node) {
      if (!collateEqualIgnoringCase(attText(ds, ds.trees[node].key), text)) return true;
      firstInOrder = node;
      return false;
    });
    EXPECT_EQ(treeFind(ds, kNamesTree, text, 0, false), firstInOrder) << text;
  }
}

TEST(TreeIndex, NamesAreWalkedInCollationOrder) {
  Dataset ds;
  for (const char* text : {"b", "B", "a1", "A", "_x", "10", "a"}) addName(ds, text);
  std::vector<std::string> order;
  treeWalk(ds, kNamesTree,
           [&](std::int32_t node) { order.emplace_back(attText(ds, ds.trees[node].key)); });
  // The underscore comes before digits and digits before letters. Case decides between texts that
  // are otherwise equal: "a" precedes "A", yet "A" still precedes "a1".
  EXPECT_EQ(order, (std::vector<std::string>{"_x", "10", "a", "A", "a1", "b", "B"}));
}

// A key that leaves its tree and comes back under a new text is found under the new text only,
// though searches had already met it under the old one.
TEST(TreeIndex, AKeyRefiledUnderANewTextIsFoundUnderItOnly) {
  Dataset ds;
  std::vector<std::int32_t> atts;
  for (const char* text : {"alpha", "bravo", "charlie", "delta", "echo", "foxtrot", "golf"})
    atts.push_back(addName(ds, text));
  for (const char* text : {"alpha", "charlie", "golf"})
    ASSERT_NE(treeFind(ds, kNamesTree, text, 0, true), 0) << text;
  const std::int32_t charlie = atts[2];
  --ds.treeCount[1];
  // The last argument is false to keep the attribute record, which is filed again below; with true
  // it would be freed along with its node.
  treeDelete(ds, kNamesTree, "charlie", 0, false);
  // The text changes while the key is outside the tree. Changed in place, it would leave the key
  // where the order no longer leads.
  ds.atts[charlie].text = storeString(ds, "hotel");
  ++ds.treeCount[1];
  treeInsert(ds, kNamesTree, newTreeNode(ds, charlie));
  const std::int32_t node = treeFind(ds, kNamesTree, "hotel", 0, true);
  ASSERT_NE(node, 0);
  EXPECT_EQ(ds.trees[node].key, charlie);
  EXPECT_EQ(treeFind(ds, kNamesTree, "charlie", 0, true), 0);
  EXPECT_EQ(treeFind(ds, kNamesTree, "CHARLIE", 0, false), 0);
  EXPECT_NE(treeFind(ds, kNamesTree, "HOTEL", 0, false), 0);
}

TEST(TreeIndex, RandomInsertionsAndDeletionsKeepTheTreeAvlAndOrdered) {
  std::mt19937 random(7);
  Dataset ds;
  std::vector<std::int32_t> live;
  for (int step = 0; step < 3000; ++step) {
    // With 500 possible IDs over 3,000 steps, the same IDs come and go many times. One that is
    // present is deleted and any other is added, so no operation here is refused.
    const std::int32_t id = static_cast<std::int32_t>(random() % 500) + 1;
    const bool present = std::find(live.begin(), live.end(), id) != live.end();
    if (present) {
      --ds.treeCount[3];
      treeDelete(ds, kObjectsTree, {}, id, true);
      live.erase(std::find(live.begin(), live.end(), id));
    } else {
      addObject(ds, id);
      live.push_back(id);
    }
  }
  // The IDs were kept in order of arrival and must be sorted to match the walk.
  std::sort(live.begin(), live.end());
  EXPECT_EQ(inOrderIds(ds), live);
  EXPECT_EQ(ds.treeCount[3], static_cast<std::int32_t>(live.size()));
  EXPECT_EQ(treeCheck(ds, kObjectsTree), 0);  // every balance right and within -1..+1
}

// Keys are deleted (often from nodes with two children, whose predecessor's key comes up),
// refiled under new texts and searched in between, so that what searches remembered of a node's
// key must follow the key and not stay with the node.
TEST(TreeIndex, NamesRefiledAtRandomStayFindableInOrder) {
  std::mt19937 random(11);
  Dataset ds;
  std::map<std::string, std::int32_t> live;  // text -> Att
  // Drawing from 400 texts makes both hits and misses common, for changes as well as for probes.
  auto text = [&] { return "k" + std::to_string(random() % 400); };
  for (int step = 0; step < 4000; ++step) {
    const std::string t = text();
    const auto it = live.find(t);
    if (it == live.end()) {
      live[t] = addName(ds, t);
    } else if (random() % 2 == 0) {
      --ds.treeCount[1];
      treeDelete(ds, kNamesTree, t, 0, true);
      live.erase(it);
    } else if (const std::string renamed = text(); !live.contains(renamed)) {
      // This branch needs a new text that is not in use. Drawing the old text again counts as in
      // use, so that step changes nothing.
      const std::int32_t att = it->second;
      // The new node is taken before the old one is given back, so the key is sure to return in a
      // different node from the one it had.
      const std::int32_t node = newTreeNode(ds, att);
      --ds.treeCount[1];
      treeDelete(ds, kNamesTree, t, 0, false);
      ds.atts[att].text = storeString(ds, renamed);
      ++ds.treeCount[1];
      treeInsert(ds, kNamesTree, node);
      live.erase(it);
      live[renamed] = att;
    }
    const std::string probe = text();
    const std::int32_t found = treeFind(ds, kNamesTree, probe, 0, true);
    // Checked after every step, so a stale search result is caught at the change that caused it.
    // The map says whether the text should be found, and the next check says under which
    // attribute.
    ASSERT_EQ(found != 0, live.contains(probe)) << probe << " at step " << step;
    if (found != 0) {
      ASSERT_EQ(ds.trees[found].key, live[probe]);
    }
  }
  std::vector<std::string> order;
  treeWalk(ds, kNamesTree,
           [&](std::int32_t node) { order.emplace_back(attText(ds, ds.trees[node].key)); });
  std::vector<std::string> expected;
  for (const auto& [t, att] : live) expected.push_back(t);
  // The map holds its texts in byte order and the tree follows collation, so the expected list is
  // sorted again with collate.
  std::sort(expected.begin(), expected.end(),
            [](const std::string& a, const std::string& b) { return collate(a, b) < 0; });
  EXPECT_EQ(order, expected);
  EXPECT_EQ(treeCheck(ds, kNamesTree), 0);
}

TEST(TreeIndex, ALoopingTreeIsWalkedAndSearchedWithinBounds) {
  Dataset ds;
  for (int id : {2, 1, 3}) addObject(ds, id);
  // The largest node now points back to the root, so going right from 3 leads to 2 again.
  ds.trees[ds.trees[ds.treeRoot[3]].right].right = ds.treeRoot[3];
  int visits = 0;
  treeWalk(ds, kObjectsTree, [&](std::int32_t) { ++visits; });
  // A walk may visit at most as many nodes as the table has slots, whatever the links say.
  EXPECT_LE(visits, static_cast<int>(ds.trees.slots.size()));
  // 99 is above every ID, so the descent keeps going right, straight into the loop, and must still
  // end with a miss.
  EXPECT_EQ(treeFind(ds, kObjectsTree, {}, 99, true), 0);
  addObject(ds, 99);  // down the looping right spine: refused, not followed for ever
  // addObject had raised the count to 4, and the refusal brought it back.
  EXPECT_EQ(ds.treeCount[3], 3);
}

}  // namespace
}  // namespace kenmo
