// The selections of the query language on the open dataset: comparisons, card values ("!"),
// blackboard values ("?"), the complement, and AND/OR through the store's list algebra.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "query/pseudo_names.h"
#include "query/query_context.h"
#include "query/query_selections.h"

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
  ObjectList addByUnion(ObjectList result, const ResolvedName& name, const ResolvedName& name2,
                        std::int32_t pair);

  QueryContext& ctx_;
};

// RunQuery on the open dataset.
ObjectList runQuery(QueryContext& ctx, std::string_view text);

}  // namespace kenmo
