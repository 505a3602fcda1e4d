// What the store tells the card browser and the search window, and the little it asks of them.
//
// The store never includes a window: it calls these hooks, which the UI implements. Every method
// has a do-nothing default, which is what the command-line tool and most tests use.
#pragma once

#include <cstdint>

namespace kenmo {

class DatasetObserver {
 public:
  virtual ~DatasetObserver() = default;

  // Closes every card window that shows object `obj` (an Obj index).
  virtual void closeCardsShowing(std::int32_t /*obj*/) {}
  // Closes every card window (the dataset is being cleared).
  virtual void closeAllCards() {}
  // Compaction moved object `from` to slot `to`: cards showing it must use the new index.
  virtual void renumberCardObject(std::int32_t /*from*/, std::int32_t /*to*/) {}
  // Obj index of the object in the front card, 0 when no card is open.
  virtual std::int32_t frontCardObject() { return 0; }
  // True when an open single-edit card's working object uses pair `pair`.
  virtual bool editedObjectHasPair(std::int32_t /*pair*/) { return false; }
  // The search list changed wholesale (objects moved or list emptied): refill the search window.
  virtual void refillSearchWindow() {}
};

}  // namespace kenmo
