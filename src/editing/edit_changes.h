// What a multi-object edit, rename or merge changed (or, before it runs, will change): the
// figures the confirmation text and kenmo-tool report.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kenmo {

struct EditChanges {
  std::int64_t objects = 0;       // objects whose fields or pairs changed
  std::int64_t pairs = 0;         // pairs made, moved, renamed or taken from objects
  std::int64_t values = 0;        // names or values renamed, merged or removed
  std::int64_t pairsFused = 0;    // pairs that became identical to another and went
  std::int64_t objectsDeleted = 0;

  EditChanges& operator+=(const EditChanges& more) {
    objects += more.objects;
    pairs += more.pairs;
    values += more.values;
    pairsFused += more.pairsFused;
    objectsDeleted += more.objectsDeleted;
    return *this;
  }
};

// `text` followed by the figures in brackets, for example
// "All selected objects will be deleted. (12 objects, 31 pairs)". Objects are always named;
// pairs and values only when some will change.
std::string withChangeCounts(std::string_view text, const EditChanges& changes);

}  // namespace kenmo
