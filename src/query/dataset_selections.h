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
  // Adds to `result` the objects that `name` selects through `pair`, a pair of `name2`: by the
  // pair's value text for a pseudo name, else through the pair (name, that value).
  ObjectList addByUnion(ObjectList result, const ResolvedName& name, const ResolvedName& name2,
                        std::int32_t pair);

  QueryContext& ctx_;
};

// RunQuery on the open dataset.
ObjectList runQuery(QueryContext& ctx, std::string_view text);

}  // namespace kenmo
