// An operand of a query's AND, OR and NOT that is made into a list only when something needs the
// list itself: the union of some pairs' object lists (what a comparison selects), or the
// complement of such a union or of a made list. Until then a term can say roughly how many
// objects it selects and, when the dataset's links are mirrored (store/object_links.h), whether
// one object is among them, read from that object's own pairs.
#pragma once

#include <cstdint>
#include <vector>

#include "query/query_selections.h"
#include "store/dataset.h"
#include "store/mark_set.h"

namespace kenmo {

struct QueryTerm {
  enum class Kind { Made, Pairs, Complement };
  Kind kind = Kind::Made;
  // Made: the list itself. Complement: the made list it leaves out (0 when it leaves out pairs).
  ObjectList list = 0;
  // Pairs: the union, in this order, of the backward copies of these pairs' object lists (as
  // objectsOfName gives it). Complement: the pairs whose objects it leaves out.
  std::vector<std::int32_t> pairs;
};

// The term's list, as the selections would have made it; the term's own list is used up.
ObjectList makeTermList(Dataset& ds, QueryTerm& term);

// The complement's list, or the objects of that list in order; the term is left as it is.
ObjectList complementList(Dataset& ds, const QueryTerm& term);
bool complementItems(Dataset& ds, const QueryTerm& term, std::vector<std::int32_t>& items);

// Whether the term's list would be empty; a complement is read until its first object.
bool termSelectsNothing(Dataset& ds, const QueryTerm& term);

// Frees what the term owns.
void releaseTerm(Dataset& ds, QueryTerm& term);

// The cells the term's list would have, counted up to `limit`: exact for a made list, at most
// the sum of the pairs' lists for a union (objects on two of them are listed once), and the
// objects of the tree less those of the list it leaves out for a complement.
std::int64_t termSizeUpTo(const Dataset& ds, const QueryTerm& term, std::int64_t limit);

// Whether an object is in a union or a complement, read from the object's pairs: right only when
// the links are mirrored, where every object in use is in the objects tree.
class ObjectTest {
 public:
  // False when the term is a made list, or when memory for the marks cannot be had.
  bool prepare(const Dataset& ds, const QueryTerm& term);
  bool holds(const Dataset& ds, std::int32_t obj) const;
  // Whether some object is outside the term for sure: a complement leaves out an object in use.
  bool leavesSomeOut() const { return leavesOut_; }

 private:
  bool hasMarkedPair(const Dataset& ds, std::int32_t obj) const;

  MarkSet pairs_;    // the term's pairs (a union's, or those a complement leaves out)
  MarkSet objects_;  // the objects of the list a complement leaves out
  bool complement_ = false;
  bool listed_ = false;  // a complement of a made list
  bool leavesOut_ = false;
};

}  // namespace kenmo
