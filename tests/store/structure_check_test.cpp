/*
 * Builds a sound dataset, breaks it in one place and expects checkStructure to notice. Every case
 * starts from a fresh build that must pass first, so a failure afterwards comes from the damage
 * just done. The damage is written straight into links, counts and offsets, behind the back of the
 * store's own functions. Slots are looked up by ID or text at that moment, since compaction may
 * have moved the records.
 */
#include "store/structure_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "dataset_builder.h"
#include "store/compaction.h"
#include "store/records.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

using testing::DatasetBuilder;
using testing::objectWithId;

// Three objects over two names, with a search list and a frame, compacted as a save leaves it.
void buildChecked(Dataset& ds) {
  DatasetBuilder b(ds);
  b.object(1, "one", {{"colour", "red"}, {"size", "10"}});
  b.object(2, "two", {{"colour", "blue"}, {"size", "9"}});
  b.object(3, "three", {{"colour", "red"}});
  ForegroundEntry* frame = appendForeground(ds, 1, storeString(ds, "FRAME.FGD"));
  ds.maxForegroundNumber = 1;
  HotSpot spot;
  spot.appearance = 1;
  spot.text = storeString(ds, "Go");
  appendHotSpot(*frame, spot);
  // Compaction comes before the search list is made, so the object slots stored in that list are
  // the final ones.
  compact(ds);
  // The search list: objects 1 and 3.
  ds.searchList = newListNode(ds, objectWithId(ds, 1));
  ds.lists[ds.searchList].next = newListNode(ds, objectWithId(ds, 3));
  // Set by hand to match the two cells above; the checker compares the two, as the
  // "search_count_off" case shows.
  ds.searchCount = 2;
}

// Goes through both text trees on each call, so it also finds the pair after its slot has changed.
std::int32_t pairOf(Dataset& ds, std::string_view name, std::string_view value) {
  return findPair(ds, treeFindKey(ds, kNamesTree, name, 0), treeFindKey(ds, kValuesTree, value, 0));
}

// One way to break a sound dataset; the name identifies the case when an expectation fails.
struct Damage {
  const char* name;
  std::function<void(Dataset&)> apply;
};

TEST(StructureCheck, ASoundDatasetPasses) {
  Dataset ds;
  buildChecked(ds);
  EXPECT_TRUE(checkStructure(ds));
}

TEST(StructureCheck, FindsEveryKindOfBrokenLink) {
  const std::vector<Damage> cases{
      {"object_drops_a_pair",
       [](Dataset& ds) {
         // Stepping over the first cell makes the link one-sided: the pair still lists the object,
         // but the object no longer lists the pair.
         Obj& o = ds.objs[objectWithId(ds, 1)];
         o.pairs = ds.lists[o.pairs].next;
       }},
      {"pair_drops_an_object",
       [](Dataset& ds) {
         // The same break from the other side. Objects 1 and 3 both hold "colour = red", so the
         // list is shortened and not emptied.
         Pair& p = ds.pairs[pairOf(ds, "colour", "red")];
         p.objects = ds.lists[p.objects].next;
       }},
      {"name_drops_a_pair",
       [](Dataset& ds) {
         // "colour" has two pairs, red and blue. The one skipped still names "colour" as its name.
         Att& a = ds.atts[treeFindKey(ds, kNamesTree, "colour", 0)];
         a.pairs = ds.lists[a.pairs].next;
       }},
      {"list_loops",
       [](Dataset& ds) {
         // The cell points at itself, so a checker that followed links without a bound would never
         // return.
         const std::int32_t head = ds.objs[objectWithId(ds, 2)].pairs;
         ds.lists[head].next = head;
       }},
      {"two_lists_share_a_cell",
       [](Dataset& ds) {
         // Object 3 takes over object 2's cells, which then have two owners, while its own former
         // cell belongs to no list.
         ds.objs[objectWithId(ds, 3)].pairs = ds.objs[objectWithId(ds, 2)].pairs;
       }},
      {"cell_beyond_the_table", [](Dataset& ds) { ds.searchList = ds.lists.header.count + 1; }},
      {"search_list_holds_a_free_slot",
       [](Dataset& ds) { ds.lists[ds.searchList].item = ds.objs.header.count + 5; }},
      {"text_offset_inside_a_string",
       [](Dataset& ds) { ds.objs[objectWithId(ds, 1)].description += 1; }},
      {"text_offset_beyond_the_heap",
       [](Dataset& ds) { ds.foregrounds.front().spots.front().text = ds.chars.header.count + 1; }},
      {"heap_terminator_lost", [](Dataset& ds) { ds.chars[ds.chars.header.count] = 'x'; }},
      {"pair_names_a_free_attribute",
       [](Dataset& ds) { ds.pairs[pairOf(ds, "size", "9")].name = ds.atts.header.count + 3; }},
      {"tree_node_shared_by_two_trees",
       [](Dataset& ds) { ds.trees[ds.treeRoot[kNamesTree]].left = ds.treeRoot[kValuesTree]; }},
      {"tree_loses_a_node",
       [](Dataset& ds) {
         // The left subtree is cut off while the tree's count stays as it was.
         TreeNode& root = ds.trees[ds.treeRoot[kObjectsTree]];
         root.left = 0;
       }},
      {"tree_key_is_a_free_object",
       [](Dataset& ds) { ds.trees[ds.treeRoot[kObjectsTree]].key = ds.objs.header.count + 2; }},
      {"starter_is_no_object", [](Dataset& ds) { ds.starterObject = ds.objs.header.count + 1; }},
      {"search_count_off", [](Dataset& ds) { ds.searchCount = 3; }},
      {"list_cells_in_use_off", [](Dataset& ds) { ds.listNodesInUse += 1; }},
      {"balance_out_of_range", [](Dataset& ds) { ds.trees[ds.treeRoot[kValuesTree]].balance = 2; }},
      {"negative_search_depth", [](Dataset& ds) { ds.pairs[pairOf(ds, "size", "9")].level = -1; }},
      {"free_object_slot_with_a_list",
       [](Dataset& ds) {
         // An ID of 0 marks an object slot as free, and a free slot must not keep a pair list.
         const std::int32_t o = objectWithId(ds, 3);
         ds.objs[o].id = 0;
       }},
  };
  for (const Damage& d : cases) {
    Dataset ds;
    buildChecked(ds);
    ASSERT_TRUE(checkStructure(ds)) << d.name;
    d.apply(ds);
    // An expectation, not an assertion, so one undetected case does not hide the ones after it.
    EXPECT_FALSE(checkStructure(ds)) << d.name;
  }
}

}  // namespace
}  // namespace kenmo
