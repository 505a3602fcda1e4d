/*
 * Answers the conditions and operators of a query with lists of the dataset's objects. Work is put
 * off where possible: a condition on pairs or a complement becomes a stored term, and the parse
 * carries a negative handle for it, while 0 is the empty list and a positive value a made list.
 * Intersection can then often work from the terms without making their lists; other uses make the
 * list on demand. Lists passed to an operator are used up, except that a complement only borrows a
 * made list until the parse releases it.
 */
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
#include "query/query_parser.h"
#include "query/run_query.h"
#include "query/search_list.h"
#include "query/term_intersection.h"
#include "shell/message_table.h"
#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/mark_set.h"
#include "store/objects.h"
#include "store/operand_intersection.h"
#include "store/pair_index.h"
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

// Gives the attribute index held in the tree node, not the node itself; 0 when the text is not in
// the tree. The case option applies here.
std::int32_t findAtt(const QueryContext& ctx, int tree, std::string_view text) {
  Dataset& ds = ctx.dataset;
  std::int32_t node = treeFind(ds, tree, text, 0, ctx.options.caseSensitive);
  return node == 0 ? 0 : ds.trees[node].key;
}

// `c` is a compareValues result. LIKE shares the test of Greater because a pattern gives 1 for a
// match and 0 otherwise.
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
  // A foreground is a number and always has a text, so only the two string fields need the walk
  // over all objects for an empty `text`.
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

// The pairs of `name` with `values`, in their order, from the values' own lists; false (and no
// pairs) when the index cannot answer for one of them.
bool indexedPairsOfValues(Dataset& ds, std::int32_t name, const std::vector<std::int32_t>& values,
                          std::vector<std::int32_t>& pairs) {
  // A false return means the index has no answer, whereas `pair` 0 is an answer: no such pair
  // exists, and the value is skipped. The partial result is dropped so that the caller can start
  // over another way.
  for (std::int32_t value : values) {
    std::int32_t pair = 0;
    if (!indexedFindPair(ds, name, value, pair)) {
      pairs.clear();
      return false;
    }
    if (pair != 0) pairs.push_back(pair);
  }
  return true;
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
  // A name in the dataset wins over a pseudo name with the same text.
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
  // Without a second name both are the same. An identical second text is not resolved again, which
  // also keeps an invalid name from being reported twice.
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
  // Counts the pairs of `name2`, whether or not they yield objects. Callers can thus tell "no
  // values to use" from "values that select nothing": with Colour=red and Size=5 on the list and
  // Size as `name2`, it becomes 1.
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
    std::int32_t pair = att == 0 ? 0 : findPair(ds, name->att, att);
    // The copy of an empty (or unreadable) list is the empty list.
    if (pair == 0 || !ds.lists.inBlock(ds.pairs[pair].objects)) return {0};
    return {pairsList({pair})};
  }
  // Pseudo names have no pairs to go through, so past this point `name->att` is a real name.
  if (name->pseudo != PseudoName::None) return failed(ctx_, kMessagePseudoNameComparison);
  if (op == CompareOp::Like && !isPattern(value)) return failed(ctx_, kMessageInvalidLike);

  // The name's pairs are kept in value order, so the kept values come out in that order.
  std::vector<std::int32_t> kept;
  const bool caseSensitive = ctx_.options.caseSensitive;
  // LIKE "ste%" has the prefix "ste" and can be answered by a prefix lookup or a test without
  // copies; "%eel" has none and goes through compareValues.
  const std::optional<std::string_view> prefix =
      op == CompareOp::Like ? patternPrefix(value) : std::nullopt;
  try {
    // When the prefix lookup declines, the walk below tests each value of the name instead.
    if (prefix && valuesWithPrefix(ds, name->att, *prefix, caseSensitive, kept))
      return {pairsList(pairsOfValues(name->att, kept))};
    forEachCell(ds, ds.atts[name->att].pairs, [&](std::int32_t cell) {
      std::int32_t valueAtt = ds.pairs[ds.lists[cell].item].value;
      std::string_view stored = attText(ds, valueAtt);
      if (prefix ? startsWithValue(stored, *prefix, caseSensitive)
                 : keeps(op, compareValues(stored, value, caseSensitive)))
        kept.push_back(valueAtt);
    });
    return {pairsList(pairsOfValues(name->att, kept))};
  } catch (const std::bad_alloc&) {
    // Growing the vectors may run out of memory; the query then fails with a message instead of
    // giving a partial answer.
    return failed(ctx_, kMessageOutOfMemory);
  }
}

std::vector<std::int32_t> DatasetSelections::pairsOfValues(
    std::int32_t name, const std::vector<std::int32_t>& values) {
  Dataset& ds = ctx_.dataset;
  std::vector<std::int32_t> pairs;
  if (values.empty()) return pairs;
  // In lists known to be sound each value's own list, most often a pair or two long, answers.
  if (pairListsKnownSound(ds) && indexedPairsOfValues(ds, name, values, pairs)) return pairs;
  // The pair of (name, value) is the first pair on the value's list that is also on the name's
  // list; marking the name's pairs once answers that for every value.
  MarkSet& onName = ds.scratch.marks;
  // Sized by pair slots because pair indexes are the marks. If the marks cannot be had, each value
  // falls back to findPair, which needs no extra memory for them.
  const bool marked = onName.reset(static_cast<std::int64_t>(ds.pairs.slots.size()));
  if (marked) forEachItem(ds, ds.atts[name].pairs, [&](std::int32_t p) { onName.mark(p); });
  for (std::int32_t value : values) {
    std::int32_t pair = 0;
    if (marked) {
      std::int32_t cell = findCell(ds, ds.atts[value].pairs,
                                   [&](std::int32_t c) { return onName.marked(ds.lists[c].item); });
      pair = cell == 0 ? 0 : ds.lists[cell].item;
    } else {
      pair = findPair(ds, name, value);
    }
    if (pair != 0) pairs.push_back(pair);
  }
  return pairs;
}

void DatasetSelections::addByUnion(UnionBuilder& result, const ResolvedName& name,
                                   const ResolvedName& name2, std::int32_t pair) {
  Dataset& ds = ctx_.dataset;
  const Pair& p = ds.pairs[pair];
  // A pseudo name has no pairs, so the value's text is matched against the object field. That list
  // is made here, hence it is handed over with true.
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
  // With different names the value links them: for the pair Editor=Smith and the name Author, the
  // objects of Author=Smith are added, and nothing if that pair does not exist.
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
  // Without a front card `counted` stays 0, which leads to the blackboard question below unless
  // `name2` is a pseudo name.
  if (std::int32_t obj = ds.observer().frontCardObject(); obj != 0) {
    if (name2.pseudo != PseudoName::None) {
      std::string text = pseudoFieldText(ds, obj, name2.pseudo);
      // Two pseudo names compare field with field, so no attribute or pair is involved.
      if (name.pseudo != PseudoName::None) return {objectsWithField(ds, name.pseudo, text)};
      // The card's own text is looked up exactly, whatever the case option says.
      std::int32_t value = treeFindKey(ds, kValuesTree, text, 0);
      return {value == 0 ? 0 : objectsOfPair(ds, name.att, value)};
    }
    result = unionOverPairs(ds.objs[obj].pairs, *names, counted);
  }
  // Only a lack of values raises the question. Values that select no objects are a valid empty
  // answer, and so is declining the offer.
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
  // A further pass happens only after a pair of `name2` was appended, so that pass finds at least
  // one and the user is not asked in circles.
  for (;;) {
    auto names = resolveBoth(nameText, name2Text);
    if (!names) return {0, false};
    const ResolvedName& name2 = names->name2;
    // "_description = ?Title" is allowed; "??_description" is not.
    if (name2.pseudo != PseudoName::None) return failed(ctx_, kMessageBlackboardPseudoName);

    int counted = 0;
    ObjectList result = unionOverPairs(ds.blackboard, *names, counted);
    if (counted > 0) return {result};

    // With no prompt allowed or available, the condition falls through to the copy of the search
    // list.
    if (!ctx_.promptPermitted || ctx_.prompts == nullptr) break;
    std::vector<std::string> entries = listValuesOf(ctx_, name2.att, ValueListMode::All);
    QueryPrompts::ValuesChoice choice =
        ctx_.prompts->pickValues(name2Text.value_or(nameText), entries);
    if (choice.outcome != QueryPrompts::Outcome::Confirmed || choice.chosen.empty()) break;
    int appended = 0;
    // The limit applies to the choices looked at, including those skipped as out of range or
    // already on the blackboard.
    for (std::size_t i = 0; i < choice.chosen.size() && i < kMaxChosenValues; ++i) {
      if (choice.chosen[i] >= entries.size()) continue;
      // The entry's tail carries the value's index; the blackboard needs the pair of that value
      // with `name2`.
      std::int32_t pair = findPair(ds, name2.att, entryIndex(entries[choice.chosen[i]]));
      if (pair != 0 && appendToBlackboard(ds, pair)) ++appended;
    }
    // Start again: the chosen pairs are found on the blackboard now.
    if (appended == 0) break;
  }
  // A blackboard condition without blackboard data does not narrow the search.
  return {listCopy(ds, ds.searchList, 1)};
}

ObjectList DatasetSelections::pairsList(std::vector<std::int32_t> pairs) {
  if (pairs.empty()) return 0;
  QueryTerm term;
  term.kind = QueryTerm::Kind::Pairs;
  term.pairs = std::move(pairs);
  ObjectList handle = defer(term);
  // If the handle could not be stored, defer has left `term` intact and the list is made from it
  // now.
  return handle != 0 ? handle : makeTermList(ctx_.dataset, term);
}

ObjectList DatasetSelections::defer(QueryTerm& term) {
  try {
    deferred_.push_back(std::move(term));
  } catch (const std::bad_alloc&) {
    return 0;
  }
  // The first term gets -1, the second -2, so handles never collide with 0 or with list heads; the
  // term of handle h is at index -h - 1.
  return -static_cast<ObjectList>(deferred_.size());
}

QueryTerm DatasetSelections::taken(ObjectList list) {
  if (!isDeferred(list)) {
    QueryTerm made;
    made.list = list;
    return made;
  }
  // The slot is emptied but not erased, because erasing would shift the terms behind it and break
  // their handles. A handle can be taken only once for its content.
  return std::exchange(deferred_[-static_cast<std::int64_t>(list) - 1], QueryTerm{});
}

ObjectList DatasetSelections::built(ObjectList list) {
  if (!isDeferred(list)) return list;
  QueryTerm term = taken(list);
  return makeTermList(ctx_.dataset, term);
}

ObjectList DatasetSelections::finish(ObjectList list) {
  return built(list);
}

bool DatasetSelections::selectsNothing(ObjectList list) {
  if (!isDeferred(list)) return list == 0;
  // Looks at the term in place, so the handle stays usable for a later intersect or release.
  return termSelectsNothing(ctx_.dataset, deferred_[-static_cast<std::int64_t>(list) - 1]);
}

ObjectList DatasetSelections::complement(ObjectList list) {
  Dataset& ds = ctx_.dataset;
  QueryTerm term;
  term.kind = QueryTerm::Kind::Complement;
  const bool parseKeepsOperand = !isDeferred(list);
  if (parseKeepsOperand) {
    endChainIfItIs(list);
    // The parse gives the operand back right after: the complement keeps it.
    term.list = list;
    // Tells release() to skip the parse's next release of this list, which would otherwise free
    // cells the deferred term still refers to.
    keptByComplement_ = list;
  } else {
    QueryTerm operand = taken(list);
    if (operand.kind == QueryTerm::Kind::Pairs) {
      // Pairs move straight into the complement, so their union need not be made as a list first.
      term.pairs = std::move(operand.pairs);
    } else {
      term.list = makeTermList(ds, operand);
    }
  }
  ObjectList handle = defer(term);
  if (handle != 0) return handle;
  // No room for the handle: the complement is made at once, and the operand stays the parse's.
  keptByComplement_ = 0;
  ObjectList result = complementList(ds, term);
  // An operand taken from a handle has no other owner and is freed here.
  if (!parseKeepsOperand) releaseTerm(ds, term);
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
  Dataset& ds = ctx_.dataset;
  // The intersection uses up its operands, so a chain still holding one of them must end first.
  endChainIfItIs(a);
  endChainIfItIs(b);
  if (!isDeferred(a) && !isDeferred(b)) return listIntersection(ds, a, b);
  QueryTerm left = taken(a);
  QueryTerm right = taken(b);
  ObjectList answer = 0;
  // Tried first because it may settle the answer from the terms alone; otherwise each term is
  // turned into an operand below.
  if (intersectByObjects(ds, left, right, answer)) return answer;
  auto operand = [&](QueryTerm& term) {
    ListOperand op;
    switch (term.kind) {
      case QueryTerm::Kind::Pairs:
        if (term.pairs.size() == 1) {
          op.pair = term.pairs[0];
          op.chain = ds.pairs[op.pair].objects;
          // A single pair needs no made list, but its chain belongs to the dataset, so the form
          // asks for a copy.
          op.form = ListOperand::Form::CopyOfChain;
          break;
        }
        op.chain = makeTermList(ds, term);
        break;
      case QueryTerm::Kind::Complement:
        op.form = ListOperand::Form::Items;
        // A complement that cannot be completed counts as empty, so no partial items enter the
        // answer.
        if (!complementItems(ds, term, op.items)) op.items.clear();
        releaseTerm(ds, term);
        break;
      case QueryTerm::Kind::Made:
        op.chain = term.list;
        break;
    }
    return op;
  };
  ListOperand leftOperand = operand(left);
  ListOperand rightOperand = operand(right);
  return intersectOperands(ds, std::move(leftOperand), std::move(rightOperand));
}

void DatasetSelections::release(ObjectList list) {
  if (isDeferred(list)) {
    QueryTerm term = taken(list);
    releaseTerm(ctx_.dataset, term);
    return;
  }
  if (list != 0 && list == keptByComplement_) {
    // The exemption holds for one release; the complement's term now owns the list.
    keptByComplement_ = 0;
    return;
  }
  // The chain must be gone before its cells go back to the dataset for reuse.
  endChainIfItIs(list);
  freeList(ctx_.dataset, list);
}

ObjectList runQuery(QueryContext& ctx, std::string_view text) {
  DatasetSelections selections(ctx);
  return runQuery(text, selections, ctx.host());
}

int narrowSearchListByQuery(QueryContext& ctx, std::string_view text,
                            const std::function<void()>& beforeNarrowing) {
  constexpr int kMessageNoMatch = 63;
  Dataset& ds = ctx.dataset;
  Host& host = ctx.host();
  DatasetSelections selections(ctx);
  host.setWaitCursor(true);
  ParsedQuery parsed = parseQuery(text, selections, host);
  // Checked before anything changes: a failed or empty query leaves the search list as it was.
  const bool found = parsed.ok && !selections.selectsNothing(parsed.result);
  // Runs while the old search list is still in place, and only when narrowing will follow.
  if (found && beforeNarrowing) beforeNarrowing();
  // The old search list is used up as the left operand, so the answer has to replace it.
  if (found) ds.searchList = selections.intersect(ds.searchList, parsed.result);
  host.setWaitCursor(false);
  if (!found) {
    selections.release(parsed.result);
    // Message 63 is for a query that parsed but selects nothing; a failed parse does not get it.
    if (parsed.ok) host.reportMessage(kMessageNoMatch);
    return -1;
  }
  return recordNarrowing(ctx);
}

}  // namespace kenmo
