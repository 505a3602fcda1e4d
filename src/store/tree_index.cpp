#include "store/tree_index.h"

#include <algorithm>
#include <span>
#include <utility>

#include "store/collation.h"
#include "store/records.h"

namespace kenmo {
namespace {

constexpr int kInvalid = 2;

bool validTree(int t) {
  return t >= 1 && t <= 3;
}

// What a descent looks for: a text with its collation prefix (trees 1, 2) or an ID (tree 3).
struct Search {
  Search(int t, std::string_view text, std::int32_t id)
      : text(text), prefix(t == kObjectsTree ? 0 : collationPrefix(text)), id(id) {}
  std::string_view text;
  std::uint64_t prefix;
  std::int32_t id;
};

// Compares the key held by `node` with the search: -1 node smaller, 0 equal, +1 node larger,
// kInvalid for a zero key. `ignoringCase` compares texts by their primary weights alone.
int compareWithSearch(const Dataset& ds, int t, std::int32_t node, const Search& search,
                      bool ignoringCase = false) {
  const std::int32_t key = ds.trees[node].key;
  if (key == 0) return kInvalid;
  if (t == kObjectsTree) {
    const std::int32_t nodeId = ds.objs[key].id;
    return nodeId < search.id ? -1 : nodeId > search.id ? 1 : 0;
  }
  const std::uint64_t prefix = ds.scratch.treeKeys.prefixAt(ds, node, key);
  if (prefix != search.prefix) return prefix < search.prefix ? -1 : 1;
  return ignoringCase ? collateIgnoringCase(attText(ds, key), search.text)
                      : collate(attText(ds, key), search.text);
}

// Asks, before the comparison at a node, for what the next step reads: both children and
// their key prefixes, so that a step waits for one fetch instead of a node and then its prefix.
void prefetchChildren(const Dataset& ds, int t, std::int32_t node) {
  const TreeNode& n = ds.trees[node];
  for (const std::int32_t child : {n.left, n.right}) {
    ds.trees.prefetch(child);
    if (t != kObjectsTree) ds.scratch.treeKeys.prefetchPrefix(child);
  }
}

struct Step {
  std::int32_t node;
  int dir;  // -1 went left, +1 went right
};

// The steps of one descent: a step is one store, not a call. The room made on first use holds
// any sound tree's path; it grows again only for a damaged, deeper tree.
class Path {
 public:
  void clear() { size_ = 0; }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  const Step& back() const { return steps_[size_ - 1]; }
  void push(Step step) {
    if (size_ == steps_.size()) grow();
    steps_[size_++] = step;
  }
  std::span<const Step> steps() const { return {steps_.data(), size_}; }

 private:
  // Throws bad_alloc when the room cannot be had.
  [[gnu::noinline]] void grow() { steps_.resize(steps_.size() * 2 + 48); }

  std::vector<Step> steps_;
  std::size_t size_ = 0;
};

std::int32_t& childLink(Dataset& ds, std::int32_t node, int dir) {
  TreeNode& n = ds.trees[node];
  return dir > 0 ? n.right : n.left;
}

// The link holding path[k].node.
std::int32_t& linkAt(Dataset& ds, int t, std::span<const Step> path, std::size_t k) {
  return k == 0 ? ds.treeRoot[t] : childLink(ds, path[k - 1].node, path[k - 1].dir);
}

void rotateLeft(Dataset& ds, std::int32_t& link) {
  const std::int32_t a = link;
  const std::int32_t b = ds.trees[a].right;
  if (!ds.trees.inBlock(a) || !ds.trees.inBlock(b)) return;
  TreeNode& na = ds.trees[a];
  TreeNode& nb = ds.trees[b];
  link = b;
  na.right = nb.left;
  nb.left = a;
  na.balance = static_cast<std::int16_t>(na.balance - 1 - std::max<int>(nb.balance, 0));
  nb.balance = static_cast<std::int16_t>(nb.balance - 1 + std::min<int>(na.balance, 0));
}

void rotateRight(Dataset& ds, std::int32_t& link) {
  const std::int32_t a = link;
  const std::int32_t b = ds.trees[a].left;
  if (!ds.trees.inBlock(a) || !ds.trees.inBlock(b)) return;
  TreeNode& na = ds.trees[a];
  TreeNode& nb = ds.trees[b];
  link = b;
  na.left = nb.right;
  nb.right = a;
  na.balance = static_cast<std::int16_t>(na.balance + 1 - std::min<int>(nb.balance, 0));
  nb.balance = static_cast<std::int16_t>(nb.balance + 1 + std::max<int>(na.balance, 0));
}

void rebalanceAfterInsert(Dataset& ds, int t, std::span<const Step> path) {
  for (std::size_t k = path.size(); k-- > 0;) {
    TreeNode& x = ds.trees[path[k].node];
    const int dir = path[k].dir;
    x.balance = static_cast<std::int16_t>(x.balance + dir);
    if (x.balance == dir) continue;  // this subtree grew too
    if (x.balance == 2 * dir) {
      std::int32_t& link = linkAt(ds, t, path, k);
      if (dir > 0) {
        if (ds.trees[x.right].balance == -1) rotateRight(ds, x.right);
        rotateLeft(ds, link);
      } else {
        if (ds.trees[x.left].balance == 1) rotateLeft(ds, x.left);
        rotateRight(ds, link);
      }
    }
    return;
  }
}

void rebalanceAfterDelete(Dataset& ds, int t, std::span<const Step> path) {
  for (std::size_t k = path.size(); k-- > 0;) {
    TreeNode& x = ds.trees[path[k].node];
    const int grow = -path[k].dir;  // the side opposite the shrunken one gains weight
    x.balance = static_cast<std::int16_t>(x.balance + grow);
    if (x.balance == 0) continue;  // shrank
    if (x.balance != 2 * grow) return;
    std::int32_t& link = linkAt(ds, t, path, k);
    if (grow > 0) {
      if (ds.trees[x.right].balance == -1) rotateRight(ds, x.right);
      rotateLeft(ds, link);
    } else {
      if (ds.trees[x.left].balance == 1) rotateLeft(ds, x.left);
      rotateRight(ds, link);
    }
    if (ds.trees[link].balance != 0) return;
  }
}

// Keys often come in rising order (every reader makes objects by rising ID). A key above the
// largest goes right at every node, so the path is the right spine, found without a comparison
// at each node; false (with a partial path) when the key is not above the largest, or the spine
// is damaged, and the caller descends as usual.
bool followRightSpine(Dataset& ds, int t, const Search& search, std::size_t limit, Path& path,
                      std::int32_t*& link) {
  for (std::int32_t cur = *link; cur != 0; cur = *link) {
    if (!ds.trees.inBlock(cur) || path.size() >= limit) return false;
    path.push({cur, 1});
    link = &childLink(ds, cur, 1);
  }
  return path.empty() || compareWithSearch(ds, t, path.back().node, search) == -1;
}

}  // namespace

std::string_view attText(const Dataset& ds, std::int32_t att) {
  return heapString(ds, ds.atts[att].text);
}

std::int32_t treeFind(const Dataset& ds, int t, std::string_view text, std::int32_t id,
                      bool exact) {
  if (!validTree(t)) return 0;
  std::int64_t budget = ds.trees.walkBudget();
  if (!exact && t < kObjectsTree && !text.empty()) {
    // The first key in order that equals the text ignoring case. Our order sorts by the
    // case-folded text first, so such keys are neighbours and the search can descend to the
    // leftmost of them instead of walking the tree.
    const Search search(t, text, 0);
    std::int32_t found = 0;
    for (std::int32_t node = ds.treeRoot[t]; ds.trees.inBlock(node) && budget-- > 0;) {
      int c = compareWithSearch(ds, t, node, search, true);
      if (c == kInvalid) c = collateIgnoringCase({}, text);  // a zero key reads as empty text
      if (c == 0) found = node;
      node = c < 0 ? ds.trees[node].right : ds.trees[node].left;
    }
    return found;
  }
  const Search search(t, text, id);
  for (std::int32_t node = ds.treeRoot[t]; ds.trees.inBlock(node) && budget-- > 0;) {
    prefetchChildren(ds, t, node);
    const int c = compareWithSearch(ds, t, node, search);
    if (c == 0) return node;
    if (c == kInvalid) return 0;
    node = c < 0 ? ds.trees[node].right : ds.trees[node].left;
  }
  return 0;
}

std::int32_t treeFindKey(const Dataset& ds, int t, std::string_view text, std::int32_t id) {
  if (std::int32_t key = 0; ds.scratch.treeKeys.find(ds, t, text, id, key)) return key;
  const std::int32_t node = treeFind(ds, t, text, id, true);
  return node ? ds.trees[node].key : 0;
}

void treeInsert(Dataset& ds, int t, std::int32_t node) {
  if (!validTree(t) || !ds.trees.inBlock(node)) return;
  const std::int32_t key = ds.trees[node].key;
  if (key == 0) return;
  ds.scratch.treeKeys.beforeChange(ds, t, +1);
  const std::size_t limit = static_cast<std::size_t>(ds.trees.walkBudget());
  // The new key's text (or ID) is read once; each step compares a node's key with it.
  const Search search(t, t == kObjectsTree ? std::string_view{} : attText(ds, key),
                      t == kObjectsTree ? ds.objs[key].id : 0);
  // One path kept per thread: readers insert a key for nearly every cell they read.
  thread_local Path path;
  path.clear();
  try {
    std::int32_t* link = &ds.treeRoot[t];
    bool& rising = ds.scratch.risingInserts[static_cast<std::size_t>(t)];
    if (rising && !followRightSpine(ds, t, search, limit, path, link)) {
      path.clear();
      link = &ds.treeRoot[t];
    }
    rising = true;
    while (*link != 0) {
      const std::int32_t cur = *link;
      // A link out of the table or a path longer than the table is damage: refuse the key.
      if (!ds.trees.inBlock(cur) || path.size() >= limit) {
        countDown(ds.treeCount[t]);
        return;
      }
      const int nodeSide = compareWithSearch(ds, t, cur, search);
      if (nodeSide == kInvalid) return;
      const int c = -nodeSide;
      if (c == 0) {
        countDown(ds.treeCount[t]);
        return;
      }
      path.push({cur, c > 0 ? 1 : -1});
      link = &childLink(ds, cur, path.back().dir);
      if (c < 0) rising = false;
    }
    *link = node;
  } catch (const std::bad_alloc&) {
    countDown(ds.treeCount[t]);
    return;
  }
  rebalanceAfterInsert(ds, t, path.steps());
  ds.scratch.treeKeys.inserted(ds, t, node, key);
}

void treeDelete(Dataset& ds, int t, std::string_view text, std::int32_t id, bool deleteRecord) {
  if (!validTree(t)) return;
  ds.scratch.treeKeys.beforeChange(ds, t, -1);
  const std::size_t limit = static_cast<std::size_t>(ds.trees.walkBudget());
  const Search search(t, text, id);
  std::vector<Step> path;
  try {
    std::int32_t* link = &ds.treeRoot[t];
    for (;;) {
      const std::int32_t cur = *link;
      if (!ds.trees.inBlock(cur) || path.size() >= limit) {
        countUp(ds.treeCount[t]);
        return;
      }
      TreeNode& x = ds.trees[cur];
      const int c = compareWithSearch(ds, t, cur, search);
      if (c == kInvalid) {
        countUp(ds.treeCount[t]);
        return;
      }
      if (c != 0) {
        path.push_back({cur, c > 0 ? -1 : 1});
        link = &childLink(ds, cur, path.back().dir);
        continue;
      }
      if (ds.trees.inBlock(x.left) && ds.trees.inBlock(x.right)) {
        // Two children: the in-order predecessor's key comes up, and the searched key, now the
        // largest of the left subtree, is deleted from there.
        std::int32_t pred = x.left;
        std::int64_t budget = static_cast<std::int64_t>(limit);
        while (ds.trees.inBlock(ds.trees[pred].right) && budget-- > 0) pred = ds.trees[pred].right;
        std::swap(x.key, ds.trees[pred].key);
        ds.scratch.treeKeys.keysSwapped(cur, pred);
        path.push_back({cur, -1});
        link = &x.left;
        continue;
      }
      *link = x.right != 0 ? x.right : x.left;
      const std::int32_t key = x.key;
      ds.scratch.treeKeys.deleting(ds, t, cur, key);
      x = TreeNode{};
      countDown(ds.treeNodesInUse);
      ds.scratch.freeTreeNodeHint = std::min(ds.scratch.freeTreeNodeHint, cur);
      if (deleteRecord) {
        if (t == kObjectsTree) {
          deleteObj(ds, key);
        } else {
          deleteAtt(ds, key);
        }
      }
      break;
    }
  } catch (const std::bad_alloc&) {
    countUp(ds.treeCount[t]);
    return;
  }
  rebalanceAfterDelete(ds, t, path);
  ds.scratch.treeKeys.settled(ds, t);
}

}  // namespace kenmo
