// What the query parser calls when it reduces a rule: the selections, and the list algebra that
// combines their results.
//
// Every selection returns a new object list owned by the caller. A failing selection has already
// reported its message; it returns the empty list with `ok` false, which makes the whole query
// select nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kenmo {

// Head of a chain of list cells of object indices; 0 is the empty list.
using ObjectList = std::int32_t;

enum class CompareOp { Equal, AtMost, Less, AtLeast, Greater, Different, Like };

// A typed literal is a two-character tag, a double quote and a type digit, then its text.
// Names and values never hold a double quote, so the tag cannot be mistaken for text.
enum class ValueTag { None, Integer = '1', Date = '2', Real = '3' };

std::string tagValue(ValueTag tag, std::string_view text);
// The tag of a query value (None for plain text).
ValueTag valueTag(std::string_view value);
// The value without its tag.
std::string_view untaggedText(std::string_view value);

struct Selection {
  ObjectList list = 0;
  bool ok = true;
};

class QuerySelections {
 public:
  virtual ~QuerySelections() = default;

  // `name` op `value`; `value` may be tagged.
  virtual Selection compare(std::string_view name, std::string_view value, CompareOp op) = 0;
  // "!!name" (no second name) and "name = !name2".
  virtual Selection cardValues(std::string_view name, std::optional<std::string_view> name2) = 0;
  // "??name" (no second name) and "name = ?name2".
  virtual Selection blackboardValues(std::string_view name,
                                     std::optional<std::string_view> name2) = 0;
  // Every object not in `list`; `list` stays the caller's.
  virtual ObjectList complement(ObjectList list) = 0;
  // Both operands are used up.
  virtual ObjectList unite(ObjectList a, ObjectList b) = 0;
  virtual ObjectList intersect(ObjectList a, ObjectList b) = 0;
  // Gives a list back that the query no longer needs (0 is ignored).
  virtual void release(ObjectList list) = 0;
  // The query's answer as the list handed to the caller (selections may hand the parse lists
  // that are built only when needed).
  virtual ObjectList finish(ObjectList list) { return list; }
};

}  // namespace kenmo
