/*
 * Finds or makes the Att for a text, with one shared routine serving both the names and the values
 * tree. A new Att is created first, then its tree node, and only then is the tree's count raised
 * and the node inserted, so a failed allocation leaves the tree untouched.
 */
#include "store/attributes.h"

#include <string>

#include "store/records.h"
#include "store/text_cleaning.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

constexpr int kTreeNodeFailed = 7;
constexpr int kRecordFailed = 10;

std::int32_t findOrCreate(Dataset& ds, int tree, std::string_view given, bool lookUp,
                          bool interactive) {
  // The text ends at its first null byte, if it has one.
  std::string text(given.substr(0, given.find('\0')));
  if (lookUp) {
    // Cleaning comes before the search so that the text looked up is also the one stored.
    if (!interactive) cleanText(text, &ds.host());
    if (std::int32_t att = treeFindKey(ds, tree, text, 0)) return att;
  }
  if (text.empty()) return 0;
  const std::int32_t att = newAtt(ds, text, 0);
  if (att == 0) {
    ds.host().reportMessage(kRecordFailed);
    return 0;
  }
  const std::int32_t node = newTreeNode(ds, att);
  if (node == 0) {
    ds.host().reportMessage(kTreeNodeFailed);
    // No tree node refers to the new Att yet, so it is deleted here rather than left behind
    // unreachable through the tree.
    deleteAtt(ds, att);
    return 0;
  }
  countUp(ds.treeCount[tree]);
  treeInsert(ds, tree, node);
  // Only a new Att sets the flag; finding an existing one returns earlier.
  if (interactive) ds.modified = 1;
  return att;
}

}  // namespace

std::int32_t findOrCreateName(Dataset& ds, std::string_view text, bool lookUp, bool interactive) {
  return findOrCreate(ds, kNamesTree, text, lookUp, interactive);
}

std::int32_t findOrCreateValue(Dataset& ds, std::string_view text, bool lookUp, bool interactive) {
  return findOrCreate(ds, kValuesTree, text, lookUp, interactive);
}

}  // namespace kenmo
