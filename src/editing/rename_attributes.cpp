/*
 * Renames a name, a value or a single combination, and merges when the new text already exists.
 * Each entry point turns away empty, unchanged or dead input, measures the scope, asks, and only
 * then edits; a refusal returns an outcome whose done flag was never set here. A pair is listed
 * under its name, under its value and by its objects, so a merge either fuses it with its twin or
 * files it again under the target. The old text is dropped only after its pairs have left it.
 */
#include "editing/rename_attributes.h"

#include <string>
#include <unordered_map>
#include <vector>

#include "editing/confirm_multiple_edit.h"
#include "editing/pair_links.h"
#include "editing/spot_text_rename.h"
#include "shell/message_table.h"
#include "store/attributes.h"
#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/mark_set.h"
#include "store/pairs.h"
#include "store/records.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

constexpr int kCannotAllocate = 7;

bool isLiveAtt(const Dataset& ds, int tree, std::int32_t att) {
  // The Att's own text must lead back to it in the given tree. If "Red" is name 5 and value 9,
  // asking for 9 in the names tree finds 5, so 9 is refused as a name.
  return ds.atts.inUse(att) && ds.atts[att].text != 0 &&
         treeFindKey(ds, tree, attText(ds, att), 0) == att;
}

// Returns a copy because the renames free or rearrange the lists while they go through these
// pairs.
std::vector<std::int32_t> pairsOf(const Dataset& ds, std::int32_t att) {
  std::vector<std::int32_t> pairs;
  forEachItem(ds, ds.atts[att].pairs, [&](std::int32_t p) { pairs.push_back(p); });
  return pairs;
}

// What renaming the pairs `pairs` touches: the pairs, their distinct objects, one string.
EditChanges scopeOf(const Dataset& ds, const std::vector<std::int32_t>& pairs) {
  EditChanges scope;
  MarkSet seen;
  seen.reset(static_cast<std::int64_t>(ds.objs.slots.size()));
  for (std::int32_t p : pairs) {
    forEachItem(ds, ds.pairs[p].objects, [&](std::int32_t obj) {
      // Objects are counted once: two pairs held by objects 1, 2 and by 2, 3 give 2 pairs and 3
      // objects.
      if (!seen.marked(obj)) ++scope.objects;
      seen.mark(obj);
    });
  }
  scope.pairs = static_cast<std::int64_t>(pairs.size());
  scope.values = 1;
  return scope;
}

bool confirmed(Host& host, const Options& options, std::string_view text,
               const EditChanges& scope) {
  return confirmMultipleEdit(host, options, withChangeCounts(text, scope));
}

bool mergeAgreed(Host& host, std::string_view question) {
  return host.ask(BoxKind::Confirmation, kWarningTitle, question) == Answer::Ok;
}

// Gives Att `att` the text `text`, re-filed in tree `tree` under it.
bool retext(Dataset& ds, int tree, std::int32_t att, std::string_view text) {
  const std::int32_t stored = storeString(ds, text);
  // The new string and the tree node are both secured before anything old is removed, so on
  // failure the Att keeps its text and its place.
  const std::int32_t node = stored ? newTreeNode(ds, att) : 0;
  if (node == 0) {
    if (stored) {
      std::int32_t unused = stored;
      freeString(ds, unused);
    }
    ds.host().reportMessage(kCannotAllocate);
    return false;
  }
  const std::string old(attText(ds, att));
  countDown(ds.treeCount[tree]);
  // The tree is searched by text, so the Att leaves under its old text before that is replaced.
  // The last argument is false because the Att itself lives on.
  treeDelete(ds, tree, old, 0, false);
  freeString(ds, ds.atts[att].text);
  ds.atts[att].text = stored;
  countUp(ds.treeCount[tree]);
  // Filed only after the new text is in place, since the node names the Att and carries no text of
  // its own.
  treeInsert(ds, tree, node);
  return true;
}

// Takes Att `att`, left without pairs, out of its tree and frees it.
void dropAtt(Dataset& ds, int tree, std::int32_t att) {
  // The key is copied because the deletion also frees the Att it belongs to.
  const std::string text(attText(ds, att));
  countDown(ds.treeCount[tree]);
  treeDelete(ds, tree, text, 0, true);
}

void removeFromPrimaryNames(Dataset& ds, std::int32_t name) {
  // Loops so that repeated entries go as well.
  while (findItem(ds, ds.primaryNames, name))
    ds.primaryNames = listRemove(ds, ds.primaryNames, name);
}

}  // namespace

RenameOutcome renameName(Dataset& ds, Host& host, const Options& options, std::int32_t name,
                         std::string_view given, bool updateForegrounds) {
  RenameOutcome outcome;
  const std::string text(given.substr(0, given.find('\0')));
  if (text.empty() || !isLiveAtt(ds, kNamesTree, name)) return outcome;
  // Kept as a copy for renameInSpotTexts, which runs at the end, when the stored text has been
  // replaced or freed.
  const std::string oldText(attText(ds, name));
  if (text == oldText) return outcome;
  const std::vector<std::int32_t> pairs = pairsOf(ds, name);
  const EditChanges scope = scopeOf(ds, pairs);
  const std::int32_t existing = treeFindKey(ds, kNamesTree, text, 0);
  if (existing == 0) {
    if (!confirmed(host, options, "ALL references to this name will be replaced.", scope))
      return outcome;
    // The Att keeps its index, so its pairs still refer to it, and their order by value does not
    // depend on the name.
    if (!retext(ds, kNamesTree, name, text)) return outcome;
    outcome.changes = scope;
  } else {
    // A merge takes its own OK first; declining it means the second question is not asked.
    if (!mergeAgreed(host, "This name already exists. OK to merge data for two names ?") ||
        !confirmed(host, options, "ALL references to this name will be replaced.", scope))
      return outcome;
    // Needed here too, because confirmMultipleEdit leaves the cursor alone when its option is off.
    host.setWaitCursor(true);
    outcome.merged = true;
    // Finds the target's pair for a given value by lookup, instead of searching the target's list
    // for each moved pair.
    std::unordered_map<std::int32_t, std::int32_t> byValue;
    forEachItem(ds, ds.atts[existing].pairs,
                [&](std::int32_t p) { byValue.emplace(ds.pairs[p].value, p); });
    // The whole list goes at once; the loop below works from the copy in pairs.
    freeList(ds, ds.atts[name].pairs);
    std::vector<std::int32_t> survivors;
    for (std::int32_t p : pairs) {
      // With "Color" merged into "Colour", Color=red fuses into an existing Colour=red, while
      // Color=blue simply becomes Colour=blue and keeps its index and its objects.
      ds.pairs[p].name = existing;
      auto twin = byValue.find(ds.pairs[p].value);
      if (twin != byValue.end()) {
        // The name's list is already freed, so only the value's list still has to let go of the
        // pair.
        fusePair(ds, p, twin->second, false, true, outcome.changes);
      } else {
        survivors.push_back(p);
      }
    }
    // The old name must leave the primary names before its Att is freed, or the list would keep a
    // dead index.
    removeFromPrimaryNames(ds, name);
    for (std::int32_t p : survivors) insertInNameOrder(ds, p);
    dropAtt(ds, kNamesTree, name);
    // Replaces fusePair's running figure, which counts an object again for each fused pair it
    // held; pairsFused is kept.
    outcome.changes.objects = scope.objects;
    outcome.changes.pairs = scope.pairs;
    outcome.changes.values = 1;
  }
  if (updateForegrounds) renameInSpotTexts(ds, oldText, text);
  ds.modified = 1;
  outcome.done = true;
  return outcome;
}

RenameOutcome renameValue(Dataset& ds, Host& host, const Options& options, std::int32_t value,
                          std::string_view given) {
  RenameOutcome outcome;
  const std::string text(given.substr(0, given.find('\0')));
  if (text.empty() || !isLiveAtt(ds, kValuesTree, value)) return outcome;
  if (text == attText(ds, value)) return outcome;
  const std::vector<std::int32_t> pairs = pairsOf(ds, value);
  const EditChanges scope = scopeOf(ds, pairs);
  const std::int32_t existing = treeFindKey(ds, kValuesTree, text, 0);
  if (existing == 0) {
    if (!confirmed(host, options, "ALL references to this value will be replaced.", scope))
      return outcome;
    // The Att and its pairs keep their indices, so only the order within each name's list has to
    // be put right.
    if (!retext(ds, kValuesTree, value, text)) return outcome;
    // Each name keeps its pairs in value order, which the new text may change.
    for (std::int32_t p : pairs) {
      std::int32_t& list = ds.atts[ds.pairs[p].name].pairs;
      // Taken out first so that the pair is not listed twice; insertInNameOrder brings a new cell,
      // so the old one is freed.
      const std::int32_t cell = listDetach(ds, list, p);
      if (cell != 0) freeListCell(ds, cell);
      insertInNameOrder(ds, p);
    }
    outcome.changes = scope;
  } else {
    if (!mergeAgreed(host, "This value already exists. OK to merge data for two values ?") ||
        !confirmed(host, options, "ALL references to this value will be replaced.", scope))
      return outcome;
    host.setWaitCursor(true);
    outcome.merged = true;
    // A pair's twin here is the target value's pair of the same name.
    std::unordered_map<std::int32_t, std::int32_t> byName;
    forEachItem(ds, ds.atts[existing].pairs,
                [&](std::int32_t p) { byName.emplace(ds.pairs[p].name, p); });
    freeList(ds, ds.atts[value].pairs);
    std::vector<std::int32_t> survivors;
    for (std::int32_t p : pairs) {
      ds.pairs[p].value = existing;
      std::int32_t& list = ds.atts[ds.pairs[p].name].pairs;
      // The name stays but the value changes, so the pair leaves its old place now, whether it is
      // then fused or filed again.
      const std::int32_t cell = listDetach(ds, list, p);
      if (cell != 0) freeListCell(ds, cell);
      auto twin = byName.find(ds.pairs[p].name);
      if (twin != byName.end()) {
        // Both flags are false: the value's list was freed as a whole and the pair has just been
        // detached from the name's list.
        fusePair(ds, p, twin->second, false, false, outcome.changes);
      } else {
        insertInNameOrder(ds, p);
        survivors.push_back(p);
      }
    }
    // Surviving pairs go behind those the target value already had, in their former order.
    std::int32_t tail = lastCell(ds, ds.atts[existing].pairs);
    for (std::int32_t p : survivors) appendAfter(ds, ds.atts[existing].pairs, tail, p);
    dropAtt(ds, kValuesTree, value);
    outcome.changes.objects = scope.objects;
    outcome.changes.pairs = scope.pairs;
    outcome.changes.values = 1;
  }
  ds.modified = 1;
  outcome.done = true;
  return outcome;
}

RenameOutcome renameCombination(Dataset& ds, Host& host, const Options& options,
                                std::int32_t name, std::int32_t value, std::string_view given) {
  RenameOutcome outcome;
  const std::string text(given.substr(0, given.find('\0')));
  if (text.empty() || !isLiveAtt(ds, kNamesTree, name) || !isLiveAtt(ds, kValuesTree, value))
    return outcome;
  if (text == attText(ds, value)) return outcome;
  const std::int32_t pair = findPair(ds, name, value);
  if (pair == 0) return outcome;
  // Only this pair is in scope: renaming Colour=red to blue leaves Paint=red as it is.
  const EditChanges scope = scopeOf(ds, {pair});
  if (!confirmed(host, options, "All references to this combination will be replaced.", scope))
    return outcome;
  host.setWaitCursor(true);
  const std::int32_t newValue = findOrCreateValue(ds, text, true, false);
  if (newValue == 0) return outcome;
  // A target can exist only if the new value did, so nothing has been created when the merge
  // question is declined.
  std::int32_t target = findPair(ds, name, newValue);
  if (target != 0) {
    if (!mergeAgreed(host, "This combination already exists. OK to merge data for two values ?"))
      return outcome;
    outcome.merged = true;
  } else {
    // Without a twin an empty pair is made and the objects are moved into it, so both cases go
    // through the same fusePair call.
    target = createPair(ds, name, newValue, 0, true);
    if (target == 0) {
      // The value made for it must not stay without a pair.
      if (ds.atts[newValue].pairs == 0) dropAtt(ds, kValuesTree, newValue);
      return outcome;
    }
  }
  // Level and blackboard membership are read now, because fusePair takes the pair off the
  // blackboard and frees it.
  const std::int16_t level = ds.pairs[pair].level;
  const bool onBlackboard = findItem(ds, ds.blackboard, pair) != 0;
  fusePair(ds, pair, target, true, true, outcome.changes);
  // Overrides the larger level that fusePair chose: a renamed pair of level 2 and a target of
  // level 5 end at 2.
  if (ds.pairs[target].objects != 0) ds.pairs[target].level = level;
  // The target takes over the blackboard entry at the end of the list, unless it is there already.
  if (onBlackboard && !findItem(ds, ds.blackboard, target)) {
    std::int32_t tail = lastCell(ds, ds.blackboard);
    appendAfter(ds, ds.blackboard, tail, target);
  }
  // The old value may still serve other names and goes only when this was its last pair.
  if (ds.atts[value].pairs == 0) dropAtt(ds, kValuesTree, value);
  outcome.changes.objects = scope.objects;
  outcome.changes.pairs = 1;
  outcome.changes.values = 1;
  // Without a merge the fusion was only the means of moving the objects, so it is not reported.
  if (!outcome.merged) outcome.changes.pairsFused = 0;
  ds.modified = 1;
  outcome.done = true;
  return outcome;
}

}  // namespace kenmo
