/*
 * Appends in constant time by remembering the last cell; index 0 means no cell, and a failed
 * append leaves the chain built so far ready for take.
 */
#include "query/list_builder.h"

#include <utility>

#include "store/records.h"

namespace kenmo {

namespace {
constexpr int kMessageOutOfMemory = 7;
}

bool ListBuilder::append(std::int32_t item) {
  std::int32_t cell = newListNode(ds_, item);
  if (cell == 0) {
    ds_.host().reportMessage(kMessageOutOfMemory);
    return false;
  }
  (last_ == 0 ? head_ : ds_.lists[last_].next) = cell;
  last_ = cell;
  return true;
}

// Clearing last_ too makes the next append start a new list instead of linking onto the one handed
// out.
std::int32_t ListBuilder::take() {
  last_ = 0;
  return std::exchange(head_, 0);
}

}  // namespace kenmo
