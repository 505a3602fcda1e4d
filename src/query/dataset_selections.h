// The selections of the query language on the open dataset: comparisons, card values ("!"),
// blackboard values ("?"), the complement, and AND/OR through the store's list algebra.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "query/pseudo_names.h"
#include "query/query_context.h"
#include "query/query_selections.h"
#include "query/query_term.h"
#include "store/union_builder.h"

namespace kenmo {

// The Att of a name or value: an exact tree search with the case option on; with it off, the
// first entry in tree order that equals `text` ignoring case. 0 when there is none.
std::int32_t findName(const QueryContext& ctx, std::string_view text);
std::int32_t findValue(const QueryContext& ctx, std::string_view text);

class DatasetSelections : public QuerySelections {
 public:
  explicit DatasetSelections(QueryContext& ctx) : ctx_(ctx) {}

  Selection compare(std::string_view name, std::string_view value, CompareOp op) override;
  Selection cardValues(std::string_view name, std::optional<std::string_view> name2) override;
  Selection blackboardValues(std::string_view name, std::optional<std::string_view> name2) override;
  ObjectList complement(ObjectList list) override;
  ObjectList unite(ObjectList a, ObjectList b) override;
  ObjectList intersect(ObjectList a, ObjectList b) override;
  void release(ObjectList list) override;
  ObjectList finish(ObjectList list) override;
  // Whether the list, or the list a handle stands for, is empty.
  bool selectsNothing(ObjectList list);

 private:
  // A name as the selections see it: a stored name, else a pseudo name.
  struct ResolvedName {
    std::int32_t att = 0;
    PseudoName pseudo = PseudoName::None;
  };
  std::optional<ResolvedName> resolve(std::string_view text);
  // The name of a "!" or "?" condition and the name whose values it takes (the same one unless
  // a second name is given); nothing, after message 61, when either is unknown.
  struct NamePair {
    ResolvedName name;
    ResolvedName name2;
  };
  std::optional<NamePair> resolveBoth(std::string_view nameText,
                                      std::optional<std::string_view> name2Text);
  // The union of what `names.name` selects through each pair of `names.name2` on `list` (a chain
  // of pair cells); `counted` gets the number of such pairs.
  ObjectList unionOverPairs(std::int32_t list, const NamePair& names, int& counted);
  // Adds to `result` the objects that `name` selects through `pair`, a pair of `name2`: by the
  // pair's value text for a pseudo name, else through the pair (name, that value).
  void addByUnion(UnionBuilder& result, const ResolvedName& name, const ResolvedName& name2,
                  std::int32_t pair);

  // The pair (name, value) for each of `values` in order, where there is one.
  std::vector<std::int32_t> pairsOfValues(std::int32_t name,
                                          const std::vector<std::int32_t>& values);
  // Forgets the open OR chain when `list` is its answer and is about to be used up.
  void endChainIfItIs(ObjectList list);

  // A comparison's answer (the union of the backward copies of its pairs' object lists) and a
  // complement are handed to the parse as handles below 0 and made only when something needs the
  // list itself: an AND tests objects by their own pairs, or reads a pair's list in place.
  ObjectList defer(QueryTerm& term);
  // The objects of the pairs, as a handle when there are any.
  ObjectList pairsList(std::vector<std::int32_t> pairs);
  bool isDeferred(ObjectList list) const { return list < 0; }
  // The term behind a handle, or a made list as a term; a handle is used up.
  QueryTerm taken(ObjectList list);
  // The list itself: a handle's list is made now and the handle is used up.
  ObjectList built(ObjectList list);

  QueryContext& ctx_;
  std::vector<QueryTerm> deferred_;
  // The parse gives a complement's operand back right after the complement: that list is the
  // complement's now and is not freed then.
  ObjectList keptByComplement_ = 0;
  // The answer of the last OR: "a OR b OR c" adds c to it without marking a OR b again.
  std::optional<UnionBuilder> chain_;
};

// RunQuery on the open dataset.
ObjectList runQuery(QueryContext& ctx, std::string_view text);

// RunQuery and then NarrowSearchList with its answer, in one: the search list is the left side
// of the narrowing's intersection and the query's answer need not be made first, so a short
// search list meets a long answer object by object. -1 when the query failed or selected
// nothing (with RunQuery's messages; the search list is left as it was), else what
// narrowSearchList returns. `beforeNarrowing`, when given, runs once the query has found
// something, with the search list still as it was.
int narrowSearchListByQuery(QueryContext& ctx, std::string_view text,
                            const std::function<void()>& beforeNarrowing = {});

}  // namespace kenmo
