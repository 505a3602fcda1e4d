/*
 * Builds the bracketed figures by appending one counted phrase after another, each with its own
 * singular or plural.
 */
#include "editing/edit_changes.h"

namespace kenmo {
namespace {

std::string counted(std::int64_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

}  // namespace

std::string withChangeCounts(std::string_view text, const EditChanges& changes) {
  std::string out(text);
  // Changed and deleted objects share one figure: 2 changed and 10 deleted give "(12 objects", a
  // total of 1 gives "(1 object".
  out += " (" + counted(changes.objects + changes.objectsDeleted, "object", "objects");
  if (changes.pairs > 0) out += ", " + counted(changes.pairs, "pair", "pairs");
  if (changes.values > 0) out += ", " + counted(changes.values, "value", "values");
  out += ")";
  return out;
}

}  // namespace kenmo
