#include "query/dataset_selections.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "query/blackboard.h"
#include "query/compare_values.h"
#include "query/list_builder.h"
#include "query/list_entry.h"
#include "query/list_filling.h"
#include "query/run_query.h"
#include "shell/message_table.h"
#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/mark_set.h"
#include "store/objects.h"
#include "store/operand_intersection.h"
#include "store/pairs.h"
#include "store/records.h"
#include "store/tree_index.h"
#include "store/value_text_view.h"

namespace kenmo {
namespace {

constexpr int kMessageOutOfMemory = 7;
constexpr int kMessageInvalidName = 61;
constexpr int kMessageBlackboardPseudoName = 67;
constexpr int kMessagePseudoNameComparison = 68;
constexpr int kMessageInvalidLike = 71;
constexpr std::size_t kMaxChosenValues = 500;

std::int32_t findAtt(const QueryContext& ctx, int tree, std::string_view text) {
  Dataset& ds = ctx.dataset;
  std::int32_t node = treeFind(ds, tree, text, 0, ctx.options.caseSensitive);
  return node == 0 ? 0 : ds.trees[node].key;
}

bool keeps(CompareOp op, int c) {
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

// The current object's field that a pseudo name stands for, as matching text.
std::string pseudoFieldText(const Dataset& ds, std::int32_t obj, PseudoName kind) {
  const Obj& o = ds.objs[obj];
  switch (kind) {
    case PseudoName::Foreground:
      return std::to_string(o.foreground);
    case PseudoName::Background:
      return std::string(heapString(ds, o.background));
    case PseudoName::Description:
      return std::string(heapString(ds, o.description));
    case PseudoName::None:
      break;
  }
  return {};
}

// The objects whose pseudo-name field matches `text`. A missing description or background reads
// as the empty text, so an empty `text` selects the objects without one.
ObjectList objectsWithField(Dataset& ds, PseudoName kind, std::string_view text) {
  if (!text.empty() || kind == PseudoName::Foreground)
    return objectsWhere(ds, static_cast<int>(kind), text);
  ObjectList list = 0;
  treeWalk(ds, kObjectsTree, [&](std::int32_t node) {
    std::int32_t obj = ds.trees[node].key;
    const Obj& o = ds.objs[obj];
    // A file may point a field at an empty string: that is no text as well.
    if (!heapString(ds, kind == PseudoName::Description ? o.description : o.background).empty())
      return true;
    return listPush(ds, list, obj) != 0;
  });
  return list;
}

Selection failed(QueryContext& ctx, int message) {
  ctx.host().reportMessage(message);
  return {0, false};
}

}  // namespace

std::int32_t findName(const QueryContext& ctx, std::string_view text) {
  return findAtt(ctx, kNamesTree, text);
}

std::int32_t findValue(const QueryContext& ctx, std::string_view text) {
  return findAtt(ctx, kValuesTree, text);
}

std::optional<DatasetSelections::ResolvedName> DatasetSelections::resolve(std::string_view text) {
  ResolvedName r;
  r.att = findName(ctx_, text);
  if (r.att == 0) r.pseudo = pseudoNameKind(text);
  if (r.att == 0 && r.pseudo == PseudoName::None) {
    ctx_.host().reportMessage(kMessageInvalidName);
    return std::nullopt;
  }
  return r;
}

std::optional<DatasetSelections::NamePair> DatasetSelections::resolveBoth(
    std::string_view nameText, std::optional<std::string_view> name2Text) {
  auto name = resolve(nameText);
  if (!name) return std::nullopt;
  NamePair names{*name, *name};
  if (name2Text && *name2Text != nameText) {
    auto name2 = resolve(*name2Text);
    if (!name2) return std::nullopt;
    names.name2 = *name2;
  }
  return names;
}

ObjectList DatasetSelections::unionOverPairs(std::int32_t list, const NamePair& names,
                                             int& counted) {
  Dataset& ds = ctx_.dataset;
  UnionBuilder result(ds, ds.scratch.unionMarks);
  counted = 0;
  forEachCell(ds, list, [&](std::int32_t cell) {
    std::int32_t pair = ds.lists[cell].item;
    if (ds.pairs[pair].name != names.name2.att) return;
    ++counted;
    addByUnion(result, names.name, names.name2, pair);
  });
  return result.take();
}

Selection DatasetSelections::compare(std::string_view nameText, std::string_view value,
                                     CompareOp op) {
  Dataset& ds = ctx_.dataset;
  auto name = resolve(nameText);
  if (!name) return {0, false};
  if (op == CompareOp::Equal) {
    // Equality compares text, so "Code = 0012" looks for 0012 and not for 12.
    std::string_view text = untaggedText(value);
    if (name->pseudo != PseudoName::None) return {objectsWithField(ds, name->pseudo, text)};
    std::int32_t att = findValue(ctx_, text);
    return {att == 0 ? 0 : equalityList(name->att, att)};
  }
  if (name->pseudo != PseudoName::None) return failed(ctx_, kMessagePseudoNameComparison);
  if (op == CompareOp::Like && !isPattern(value)) return failed(ctx_, kMessageInvalidLike);

  // The name's pairs are kept in value order, so the kept values come out in that order.
  std::vector<std::int32_t> kept;
  const bool caseSensitive = ctx_.options.caseSensitive;
  const std::optional<std::string_view> prefix =
      op == CompareOp::Like ? patternPrefix(value) : std::nullopt;
  try {
    if (prefix && valuesWithPrefix(ds, name->att, *prefix, caseSensitive, kept))
      return {objectsOfValues(name->att, kept)};
    forEachCell(ds, ds.atts[name->att].pairs, [&](std::int32_t cell) {
      std::int32_t valueAtt = ds.pairs[ds.lists[cell].item].value;
      std::string_view stored = attText(ds, valueAtt);
      if (prefix ? startsWithValue(stored, *prefix, caseSensitive)
                 : keeps(op, compareValues(stored, value, caseSensitive)))
        kept.push_back(valueAtt);
    });
  } catch (const std::bad_alloc&) {
    return failed(ctx_, kMessageOutOfMemory);
  }
  return {objectsOfValues(name->att, kept)};
}

ObjectList DatasetSelections::objectsOfValues(std::int32_t name,
                                              const std::vector<std::int32_t>& values) {
  Dataset& ds = ctx_.dataset;
  if (values.empty()) return 0;
  // The pair of (name, value) is the first pair on the value's list that is also on the name's
  // list; marking the name's pairs once answers that for every value.
  MarkSet& onName = ds.scratch.marks;
  const bool marked = onName.reset(static_cast<std::int64_t>(ds.pairs.slots.size()));
  if (marked) forEachItem(ds, ds.atts[name].pairs, [&](std::int32_t p) { onName.mark(p); });
  UnionBuilder answer(ds, ds.scratch.unionMarks);
  for (std::int32_t value : values) {
    std::int32_t pair = 0;
    if (marked) {
      std::int32_t cell = findCell(ds, ds.atts[value].pairs,
                                   [&](std::int32_t c) { return onName.marked(ds.lists[c].item); });
      pair = cell == 0 ? 0 : ds.lists[cell].item;
    } else {
      pair = findPair(ds, name, value);
    }
    if (pair != 0) answer.addBackwardCopy(ds.pairs[pair].objects);
  }
  return answer.take();
}

void DatasetSelections::addByUnion(UnionBuilder& result, const ResolvedName& name,
                                   const ResolvedName& name2, std::int32_t pair) {
  Dataset& ds = ctx_.dataset;
  const Pair& p = ds.pairs[pair];
  if (name.pseudo != PseudoName::None) {
    std::string_view text = attText(ds, p.value);
    result.add(objectsWithField(ds, name.pseudo, text), true);
    return;
  }
  // A pair's own object list belongs to the dataset: its objects are copied, not taken.
  if (name.att == name2.att) {
    result.add(p.objects, false);
    return;
  }
  std::int32_t partner = findPair(ds, name.att, p.value);
  if (partner != 0) result.add(ds.pairs[partner].objects, false);
}

Selection DatasetSelections::cardValues(std::string_view nameText,
                                        std::optional<std::string_view> name2Text) {
  Dataset& ds = ctx_.dataset;
  auto names = resolveBoth(nameText, name2Text);
  if (!names) return {0, false};
  const ResolvedName& name = names->name;
  const ResolvedName& name2 = names->name2;

  ObjectList result = 0;
  int counted = 0;
  if (std::int32_t obj = ds.observer().frontCardObject(); obj != 0) {
    if (name2.pseudo != PseudoName::None) {
      std::string text = pseudoFieldText(ds, obj, name2.pseudo);
      if (name.pseudo != PseudoName::None) return {objectsWithField(ds, name.pseudo, text)};
      // The card's own text is looked up exactly, whatever the case option says.
      std::int32_t value = treeFindKey(ds, kValuesTree, text, 0);
      return {value == 0 ? 0 : objectsOfPair(ds, name.att, value)};
    }
    result = unionOverPairs(ds.objs[obj].pairs, *names, counted);
  }
  if (counted == 0 && name2.pseudo == PseudoName::None) {
    std::string shown(name2Text.value_or(nameText));
    std::string text = "No card (!) values for " + shown + ".\nOK to use blackboard value ?";
    if (ctx_.host().ask(BoxKind::Confirmation, kWarningTitle, text) == Answer::Ok) {
      release(result);
      return blackboardValues(nameText, name2Text);
    }
  }
  return {result};
}

Selection DatasetSelections::blackboardValues(std::string_view nameText,
                                              std::optional<std::string_view> name2Text) {
  Dataset& ds = ctx_.dataset;
  for (;;) {
    auto names = resolveBoth(nameText, name2Text);
    if (!names) return {0, false};
    const ResolvedName& name2 = names->name2;
    // "_description = ?Title" is allowed; "??_description" is not.
    if (name2.pseudo != PseudoName::None) return failed(ctx_, kMessageBlackboardPseudoName);

    int counted = 0;
    ObjectList result = unionOverPairs(ds.blackboard, *names, counted);
    if (counted > 0) return {result};

    if (!ctx_.promptPermitted || ctx_.prompts == nullptr) break;
    std::vector<std::string> entries = listValuesOf(ctx_, name2.att, ValueListMode::All);
    QueryPrompts::ValuesChoice choice =
        ctx_.prompts->pickValues(name2Text.value_or(nameText), entries);
    if (choice.outcome != QueryPrompts::Outcome::Confirmed || choice.chosen.empty()) break;
    int appended = 0;
    for (std::size_t i = 0; i < choice.chosen.size() && i < kMaxChosenValues; ++i) {
      if (choice.chosen[i] >= entries.size()) continue;
      std::int32_t pair = findPair(ds, name2.att, entryIndex(entries[choice.chosen[i]]));
      if (pair != 0 && appendToBlackboard(ds, pair)) ++appended;
    }
    // Start again: the chosen pairs are found on the blackboard now.
    if (appended == 0) break;
  }
  // A blackboard condition without blackboard data does not narrow the search.
  return {listCopy(ds, ds.searchList, 1)};
}

ObjectList DatasetSelections::equalityList(std::int32_t name, std::int32_t value) {
  Dataset& ds = ctx_.dataset;
  std::int32_t pair = findPair(ds, name, value);
  // The copy of an empty (or unreadable) list is the empty list: nothing to defer.
  if (pair == 0 || !ds.lists.inBlock(ds.pairs[pair].objects)) return 0;
  ObjectList handle = defer(Deferred{Deferred::Kind::PairCopy, ds.pairs[pair].objects, 0, pair});
  return handle != 0 ? handle : listCopy(ds, ds.pairs[pair].objects, false);
}

ObjectList DatasetSelections::defer(Deferred entry) {
  try {
    deferred_.push_back(entry);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return -static_cast<ObjectList>(deferred_.size());
}

ObjectList DatasetSelections::built(ObjectList list) {
  if (!isDeferred(list)) return list;
  Dataset& ds = ctx_.dataset;
  Deferred entry = std::exchange(deferred(list), Deferred{});
  switch (entry.kind) {
    case Deferred::Kind::PairCopy:
      return listCopy(ds, entry.chain, false);
    case Deferred::Kind::Complement: {
      ObjectList result = complementList(entry.chain);
      freeList(ds, entry.owned);
      return result;
    }
    case Deferred::Kind::Used:
      break;
  }
  return 0;
}

ObjectList DatasetSelections::finish(ObjectList list) {
  return built(list);
}

bool DatasetSelections::complementItems(std::int32_t chain, std::vector<std::int32_t>& items) {
  Dataset& ds = ctx_.dataset;
  MarkSet inList;
  if (!inList.reset(ds.objs.header.count + 1)) {
    ctx_.host().reportMessage(kMessageOutOfMemory);
    return false;
  }
  forEachItem(ds, chain, [&](std::int32_t item) { inList.mark(item); });
  try {
    treeWalk(ds, kObjectsTree, [&](std::int32_t node) {
      std::int32_t obj = ds.trees[node].key;
      if (!inList.marked(obj)) items.push_back(obj);
      return true;
    });
  } catch (const std::bad_alloc&) {
    ctx_.host().reportMessage(kMessageOutOfMemory);
    return false;
  }
  return true;
}

ObjectList DatasetSelections::complementList(std::int32_t chain) {
  Dataset& ds = ctx_.dataset;
  MarkSet inList;
  if (!inList.reset(ds.objs.header.count + 1)) {
    ctx_.host().reportMessage(kMessageOutOfMemory);
    return 0;
  }
  forEachItem(ds, chain, [&](std::int32_t item) { inList.mark(item); });
  ListBuilder result(ds);
  treeWalk(ds, kObjectsTree, [&](std::int32_t node) {
    std::int32_t obj = ds.trees[node].key;
    return inList.marked(obj) || result.append(obj);
  });
  return result.take();
}

ObjectList DatasetSelections::complement(ObjectList list) {
  Dataset& ds = ctx_.dataset;
  Deferred entry{Deferred::Kind::Complement, list, list};
  if (isDeferred(list)) {
    Deferred& operand = deferred(list);
    if (operand.kind == Deferred::Kind::PairCopy) {
      // The pair's list belongs to the dataset: it is read, never freed.
      entry = Deferred{Deferred::Kind::Complement, operand.chain, 0};
    } else {
      ObjectList made = built(list);
      entry = Deferred{Deferred::Kind::Complement, made, made};
    }
  } else {
    endChainIfItIs(list);
    keptByComplement_ = list;
  }
  ObjectList handle = defer(entry);
  if (handle != 0) return handle;
  // No room for the handle: the complement is made at once, and the operand stays the parse's.
  keptByComplement_ = 0;
  ObjectList result = complementList(entry.chain);
  if (entry.owned != list) freeList(ds, entry.owned);
  return result;
}

ObjectList DatasetSelections::unite(ObjectList a, ObjectList b) {
  a = built(a);
  b = built(b);
  // The parse reduces "a OR b OR c" as (a OR b) OR c: its left operand is then the last answer.
  if (!chain_ || a == 0 || chain_->head() != a) {
    endChainIfItIs(b);
    chain_.emplace(ctx_.dataset, ctx_.dataset.scratch.chainMarks);
    chain_->add(a, true);
  }
  chain_->add(b, true);
  return chain_->head();
}

void DatasetSelections::endChainIfItIs(ObjectList list) {
  // Once used up, the answer's cells may be handed out again, one of them as another list's head.
  if (chain_ && list != 0 && chain_->head() == list) chain_.reset();
}

ObjectList DatasetSelections::intersect(ObjectList a, ObjectList b) {
  endChainIfItIs(a);
  endChainIfItIs(b);
  if (!isDeferred(a) && !isDeferred(b)) return listIntersection(ctx_.dataset, a, b);
  auto operand = [&](ObjectList list) {
    ListOperand op;
    if (!isDeferred(list)) {
      op.chain = list;
      return op;
    }
    Deferred entry = std::exchange(deferred(list), Deferred{});
    if (entry.kind == Deferred::Kind::PairCopy) {
      op.chain = entry.chain;
      op.pair = entry.pair;
      op.form = ListOperand::Form::CopyOfChain;
    } else if (entry.kind == Deferred::Kind::Complement) {
      op.form = ListOperand::Form::Items;
      if (!complementItems(entry.chain, op.items)) op.items.clear();
      freeList(ctx_.dataset, entry.owned);
    } else {
      op.form = ListOperand::Form::Items;
    }
    return op;
  };
  ListOperand left = operand(a);
  ListOperand right = operand(b);
  return intersectOperands(ctx_.dataset, std::move(left), std::move(right));
}

void DatasetSelections::release(ObjectList list) {
  if (isDeferred(list)) {
    Deferred entry = std::exchange(deferred(list), Deferred{});
    freeList(ctx_.dataset, entry.owned);
    return;
  }
  if (list != 0 && list == keptByComplement_) {
    keptByComplement_ = 0;
    return;
  }
  endChainIfItIs(list);
  freeList(ctx_.dataset, list);
}

ObjectList runQuery(QueryContext& ctx, std::string_view text) {
  DatasetSelections selections(ctx);
  return runQuery(text, selections, ctx.host());
}

}  // namespace kenmo
