// Differential fuzzing of query evaluation: the bytes make a small dataset and a query, which runs
// once through the program's selections (one-pass unions, ANDs that read pair lists in place) and
// once through a plain reference written the simple way (every union and intersection through
// listUnion and listIntersection as they stand, the complement by a linear search of the list).
// Both must give the same objects in the same order and report the same messages, and every list
// cell must come back; narrowing the search list by the query in one step must leave what the
// query and a plain narrowing by its answer leave. Some datasets have one link damaged on one
// side only, as a file may hold it, and are checked the way a load checks them: objects may be
// tested by their own pairs only where both sides of every link agree.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "query/compare_values.h"
#include "query/dataset_selections.h"
#include "query/pseudo_names.h"
#include "query/run_query.h"
#include "query/search_list.h"
#include "store/attributes.h"
#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/object_links.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/records.h"
#include "store/tree_index.h"

namespace {

using kenmo::CompareOp;
using kenmo::ObjectList;
using kenmo::Selection;

// Records the messages; the "No card (!) values" question is answered by a byte of the input.
class RecordingHost : public kenmo::Host {
 public:
  void reportMessage(int number) override { messages.push_back(number); }
  kenmo::Answer ask(kenmo::BoxKind, std::string_view, std::string_view) override {
    return answerOk ? kenmo::Answer::Ok : kenmo::Answer::Cancel;
  }
  std::vector<int> messages;
  bool answerOk = false;
};

class FrontCard : public kenmo::DatasetObserver {
 public:
  std::int32_t frontCardObject() override { return obj; }
  std::int32_t obj = 0;
};

// Reads the input a byte at a time; past its end every byte is 0.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  unsigned next() { return at_ < size_ ? data_[at_++] : 0; }
  unsigned below(unsigned n) { return next() % n; }
  bool done() const { return at_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

constexpr const char* kNames[] = {"Size", "Colour", "Date", "Code", "Shade"};
constexpr const char* kValues[] = {"10",       "9",          "9.5",   "-3",    "0012", "12",
                                   "abc",      "red",        "Red",   "reds",  "blue", "31-12-94",
                                   "01-01-95", "1994-12-31", "k0042", "k0100", "a b"};
// Names a query may use: stored ones, an unknown one and the pseudo names.
constexpr const char* kQueryNames[] = {"Size",   "Colour", "Date",         "Code",  "Shade",
                                       "Nobody", "colour", "_description", "_fore", "_back"};
constexpr const char* kQueryValues[] = {
    "10",      "9",    "9.6", "-3",   "0012", "12",       "abc",  "red",  "RED",
    "%",       "red%", "%ed", "%e%",  "r",    "01-01-95", "blue", "k005", "k0",
    "\"a b\"", "desc", "x",   "1994", "5-3",  "31-12-94", "\"\""};
constexpr const char* kOperators[] = {"=", "<=", "<", ">=", ">", "<>", "LIKE"};

void buildDataset(kenmo::Dataset& ds, FrontCard& card, Bytes& in) {
  // Enough objects that a rare term against a common one is worth testing object by object.
  const int objects = 1 + static_cast<int>(in.below(48));
  for (int id = 1; id <= objects; ++id) {
    const std::int32_t obj =
        kenmo::createObject(ds, id, static_cast<std::int16_t>(in.below(3)), id % 3 ? "B.HPG" : "",
                            0, in.below(2) ? "desc" : "", 0);
    if (obj == 0) continue;
    if (card.obj == 0 || in.below(8) == 0) card.obj = obj;
    const unsigned pairs = in.below(5);
    for (unsigned k = 0; k < pairs; ++k) {
      const std::int32_t n =
          kenmo::findOrCreateName(ds, kNames[in.below(std::size(kNames))], true, false);
      const std::int32_t v =
          kenmo::findOrCreateValue(ds, kValues[in.below(std::size(kValues))], true, false);
      if (n == 0 || v == 0) continue;
      const std::int32_t p = kenmo::findPair(ds, n, v);
      kenmo::linkObjectPair(ds, obj, p != 0 ? p : kenmo::createPair(ds, n, v, 0, true));
    }
  }
  ds.maxObjectId = objects;
}

// Takes the first link off one side only: an object's pair list or a pair's object list.
void damageOneLink(kenmo::Dataset& ds, Bytes& in) {
  const bool objectSide = in.below(2) == 0;
  const std::int32_t slot = 1 + static_cast<std::int32_t>(in.below(objectSide ? 48 : 64));
  std::int32_t& head = objectSide ? ds.objs[slot].pairs : ds.pairs[slot].objects;
  if (head == 0) return;
  std::int32_t cell = head;
  head = ds.lists[cell].next;
  ds.lists[cell].next = 0;
  kenmo::freeListCell(ds, cell);
}

// A query from the bytes, mostly well formed, nested a few levels.
std::string condition(Bytes& in, int depth) {
  const unsigned kind = depth > 3 ? 0 : in.below(10);
  auto name = [&] { return std::string(kQueryNames[in.below(std::size(kQueryNames))]); };
  auto value = [&] { return std::string(kQueryValues[in.below(std::size(kQueryValues))]); };
  switch (kind) {
    case 4:
      return "NOT " + condition(in, depth + 1);
    case 5:
    case 6:
      return condition(in, depth + 1) + " AND " + condition(in, depth + 1);
    case 7:
      return condition(in, depth + 1) + " OR " + condition(in, depth + 1);
    case 8:
      return "(" + condition(in, depth + 1) + ")";
    case 9:
      switch (in.below(3)) {
        case 0:
          return "!!" + name();
        case 1:
          return name() + " = !" + name();
        default:
          return "??" + name();
      }
    default:
      return name() + " " + kOperators[in.below(std::size(kOperators))] + " " + value();
  }
}

// The selections done the plain way: a union folds listUnion, an ordering operator unions the
// pairs of its kept values one after another, the complement searches the list for each object.
class ReferenceSelections : public kenmo::QuerySelections {
 public:
  explicit ReferenceSelections(kenmo::QueryContext& ctx) : ctx_(ctx), ds_(ctx.dataset) {}

  Selection compare(std::string_view nameText, std::string_view value, CompareOp op) override {
    std::int32_t name = kenmo::findName(ctx_, nameText);
    kenmo::PseudoName pseudo =
        name == 0 ? kenmo::pseudoNameKind(nameText) : kenmo::PseudoName::None;
    if (name == 0 && pseudo == kenmo::PseudoName::None) return failed(61);
    if (op == CompareOp::Equal) {
      std::string_view text = kenmo::untaggedText(value);
      if (pseudo != kenmo::PseudoName::None) return {fieldObjects(pseudo, text)};
      std::int32_t v = kenmo::findValue(ctx_, text);
      return {v == 0 ? 0 : kenmo::objectsOfPair(ds_, name, v)};
    }
    if (pseudo != kenmo::PseudoName::None) return failed(68);
    if (op == CompareOp::Like && !kenmo::isPattern(value)) return failed(71);
    std::int32_t kept = 0;
    kenmo::forEachItem(ds_, ds_.atts[name].pairs, [&](std::int32_t pair) {
      std::int32_t v = ds_.pairs[pair].value;
      int c = kenmo::compareValues(kenmo::attText(ds_, v), value, ctx_.options.caseSensitive);
      if (keeps(op, c)) {
        std::int32_t cell = kenmo::newListNode(ds_, v);
        if (cell != 0) kept = kenmo::listAppend(ds_, cell, kept);
      }
    });
    ObjectList found = kenmo::objectsOfName(ds_, name, kept, true);
    kenmo::freeList(ds_, kept);
    return {found};
  }

  Selection cardValues(std::string_view nameText,
                       std::optional<std::string_view> name2Text) override {
    Names names;
    if (!resolveBoth(nameText, name2Text, names)) return {0, false};
    ObjectList result = 0;
    int counted = 0;
    std::int32_t obj = ds_.observer().frontCardObject();
    if (obj != 0) {
      if (names.pseudo2 != kenmo::PseudoName::None) {
        std::string text = field(obj, names.pseudo2);
        if (names.pseudo != kenmo::PseudoName::None) return {fieldObjects(names.pseudo, text)};
        std::int32_t v = kenmo::treeFindKey(ds_, kenmo::kValuesTree, text, 0);
        return {v == 0 ? 0 : kenmo::objectsOfPair(ds_, names.name, v)};
      }
      result = unionOver(ds_.objs[obj].pairs, names, counted);
    }
    if (counted == 0 && names.pseudo2 == kenmo::PseudoName::None &&
        ds_.host().ask(kenmo::BoxKind::Confirmation, "", "") == kenmo::Answer::Ok) {
      kenmo::freeList(ds_, result);
      return blackboardValues(nameText, name2Text);
    }
    return {result};
  }

  Selection blackboardValues(std::string_view nameText,
                             std::optional<std::string_view> name2Text) override {
    Names names;
    if (!resolveBoth(nameText, name2Text, names)) return {0, false};
    if (names.pseudo2 != kenmo::PseudoName::None) return failed(67);
    int counted = 0;
    ObjectList result = unionOver(ds_.blackboard, names, counted);
    if (counted > 0) return {result};
    return {kenmo::listCopy(ds_, ds_.searchList, true)};
  }

  ObjectList complement(ObjectList list) override {
    ObjectList result = 0;
    kenmo::treeWalk(ds_, kenmo::kObjectsTree, [&](std::int32_t node) {
      std::int32_t obj = ds_.trees[node].key;
      if (kenmo::findItem(ds_, list, obj) == 0) {
        std::int32_t cell = kenmo::newListNode(ds_, obj);
        if (cell != 0) result = kenmo::listAppend(ds_, cell, result);
      }
      return true;
    });
    return result;
  }
  ObjectList unite(ObjectList a, ObjectList b) override {
    return kenmo::listUnion(ds_, a, b, true);
  }
  ObjectList intersect(ObjectList a, ObjectList b) override {
    return kenmo::listIntersection(ds_, a, b);
  }
  void release(ObjectList list) override { kenmo::freeList(ds_, list); }

 private:
  struct Names {
    std::int32_t name = 0, name2 = 0;
    kenmo::PseudoName pseudo = kenmo::PseudoName::None, pseudo2 = kenmo::PseudoName::None;
  };

  static bool keeps(CompareOp op, int c) {
    switch (op) {
      case CompareOp::AtMost:
        return c <= 0;
      case CompareOp::Less:
        return c < 0;
      case CompareOp::AtLeast:
        return c >= 0;
      case CompareOp::Greater:
      case CompareOp::Like:
        return c >= 1;
      case CompareOp::Different:
        return c != 0;
      case CompareOp::Equal:
        return c == 0;
    }
    return false;
  }

  Selection failed(int message) {
    ds_.host().reportMessage(message);
    return {0, false};
  }

  bool resolve(std::string_view text, std::int32_t& att, kenmo::PseudoName& pseudo) {
    att = kenmo::findName(ctx_, text);
    pseudo = att == 0 ? kenmo::pseudoNameKind(text) : kenmo::PseudoName::None;
    if (att != 0 || pseudo != kenmo::PseudoName::None) return true;
    ds_.host().reportMessage(61);
    return false;
  }
  bool resolveBoth(std::string_view nameText, std::optional<std::string_view> name2Text,
                   Names& names) {
    if (!resolve(nameText, names.name, names.pseudo)) return false;
    names.name2 = names.name;
    names.pseudo2 = names.pseudo;
    if (name2Text && *name2Text != nameText) return resolve(*name2Text, names.name2, names.pseudo2);
    return true;
  }

  std::string field(std::int32_t obj, kenmo::PseudoName kind) {
    const kenmo::Obj& o = ds_.objs[obj];
    if (kind == kenmo::PseudoName::Foreground) return std::to_string(o.foreground);
    return std::string(kenmo::heapString(
        ds_, kind == kenmo::PseudoName::Background ? o.background : o.description));
  }
  // The objects whose field reads as `text`; the test datasets hold no empty strings, so a
  // missing field is the empty text.
  ObjectList fieldObjects(kenmo::PseudoName kind, std::string_view text) {
    if (!text.empty() || kind == kenmo::PseudoName::Foreground)
      return kenmo::objectsWhere(ds_, static_cast<int>(kind), text);
    ObjectList list = 0;
    kenmo::treeWalk(ds_, kenmo::kObjectsTree, [&](std::int32_t node) {
      std::int32_t obj = ds_.trees[node].key;
      if (field(obj, kind).empty()) kenmo::listPush(ds_, list, obj);
      return true;
    });
    return list;
  }

  ObjectList unionOver(std::int32_t pairs, const Names& names, int& counted) {
    ObjectList result = 0;
    counted = 0;
    kenmo::forEachItem(ds_, pairs, [&](std::int32_t pair) {
      const kenmo::Pair& p = ds_.pairs[pair];
      if (p.name != names.name2) return;
      ++counted;
      if (names.pseudo != kenmo::PseudoName::None) {
        std::string text(kenmo::attText(ds_, p.value));
        result = kenmo::listUnion(ds_, result, fieldObjects(names.pseudo, text), true);
      } else if (names.name == names.name2) {
        result = kenmo::listUnion(ds_, result, p.objects, false);
      } else if (std::int32_t partner = kenmo::findPair(ds_, names.name, p.value)) {
        result = kenmo::listUnion(ds_, result, ds_.pairs[partner].objects, false);
      }
    });
    return result;
  }

  kenmo::QueryContext& ctx_;
  kenmo::Dataset& ds_;
};

// The search list, its count and depth and the pairs' levels: what a narrowing changes.
struct SearchState {
  std::vector<std::int32_t> listed;
  std::int32_t count = 0;
  std::int16_t depth = 0;
  std::vector<std::int16_t> levels;
  bool operator==(const SearchState&) const = default;
};

SearchState searchState(const kenmo::Dataset& ds) {
  SearchState s;
  kenmo::forEachItem(ds, ds.searchList, [&](std::int32_t obj) { s.listed.push_back(obj); });
  s.count = ds.searchCount;
  s.depth = ds.searchDepth;
  for (std::int32_t p = 1; p <= ds.pairs.header.count; ++p) s.levels.push_back(ds.pairs[p].level);
  return s;
}

void restore(kenmo::Dataset& ds, const SearchState& s) {
  kenmo::freeList(ds, ds.searchList);
  for (auto it = s.listed.rbegin(); it != s.listed.rend(); ++it)
    kenmo::listPush(ds, ds.searchList, *it);
  ds.searchCount = s.count;
  ds.searchDepth = s.depth;
  for (std::size_t p = 0; p < s.levels.size(); ++p) ds.pairs[p + 1].level = s.levels[p];
}

std::vector<std::int32_t> itemsOf(kenmo::Dataset& ds, ObjectList& list) {
  std::vector<std::int32_t> items;
  kenmo::forEachItem(ds, list, [&](std::int32_t item) { items.push_back(item); });
  kenmo::freeList(ds, list);
  return items;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Bytes in(data, size);
  RecordingHost host;
  FrontCard card;
  kenmo::Dataset ds;
  ds.attach(&host, nullptr, &card);
  kenmo::QueryContext ctx(ds);
  ctx.options.caseSensitive = in.below(2) == 0;
  ctx.promptPermitted = false;
  host.answerOk = in.below(2) == 0;
  buildDataset(ds, card, in);
  if (in.below(4) == 0) {
    damageOneLink(ds, in);
    // What a file read and its check leave behind.
    kenmo::dropIndexes(ds);
    kenmo::checkObjectLinks(ds);
  }
  kenmo::resetSearchList(ctx, true);
  if (in.below(4) == 0) card.obj = 0;

  std::string text = condition(in, 0);
  while (!in.done() && in.below(3) == 0) text += " OR " + condition(in, 1);

  const std::int32_t cells = ds.listNodesInUse;
  host.messages.clear();
  ObjectList fast = kenmo::runQuery(ctx, text);
  std::vector<int> fastMessages = host.messages;
  std::vector<std::int32_t> fastItems = itemsOf(ds, fast);

  host.messages.clear();
  ReferenceSelections reference(ctx);
  ObjectList plain = kenmo::runQuery(text, reference, host);
  std::vector<std::int32_t> plainItems = itemsOf(ds, plain);

  if (fastItems != plainItems || fastMessages != host.messages) std::abort();
  if (ds.listNodesInUse != cells) std::abort();  // a list cell was lost

  // Narrowing by the query in one step, against running it and narrowing by its answer the
  // plain way, from a search list that an earlier narrowing may have made short.
  if (in.below(2) == 0) kenmo::narrowSearchList(ctx, kenmo::runQuery(ctx, condition(in, 2)));
  const SearchState before = searchState(ds);
  host.messages.clear();
  const int narrowed = kenmo::narrowSearchListByQuery(ctx, text);
  const SearchState fastState = searchState(ds);
  fastMessages = host.messages;
  restore(ds, before);
  host.messages.clear();
  ds.scratch.pairMembers.enabled = false;
  ObjectList found = kenmo::runQuery(text, reference, host);
  const int plainNarrowed = found == 0 ? -1 : kenmo::narrowSearchList(ctx, found);
  ds.scratch.pairMembers.enabled = true;
  if (narrowed != plainNarrowed || fastState != searchState(ds) || fastMessages != host.messages)
    std::abort();
  return 0;
}
