#include "store/pair_index.h"

#include <new>
#include <string_view>
#include <tuple>
#include <vector>

#include "store/bit_marks.h"
#include "store/dataset.h"
#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/records.h"
#include "store/tree_index.h"
#include "store/value_order.h"

namespace kenmo {
namespace {

using Place = CellSequence::Place;

constexpr std::uint8_t kEveryOrder = kNumberOrder | kDateOrder | kTextOrder;

std::string_view valueTextOfPair(const Dataset& ds, std::int32_t pair) {
  return heapString(ds, ds.atts[ds.pairs[pair].value].text);
}
std::int32_t valueOffsetOfCell(const Dataset& ds, std::int32_t cell) {
  return ds.atts[ds.pairs[ds.lists[cell].item].value].text;
}
std::string_view textOf(const Dataset& ds, const CellSequence::Entry& e) {
  return heapString(ds, e.text);
}
bool isNumber(std::string_view text) {
  const ValueKind kind = valueKind(text);
  return kind == kIntegerValue || kind == kRealValue;
}

std::uint32_t headOf(const NamePairOrder& order, std::string_view text) {
  return order.numberHeads ? numberHead(text) : order.textCode.head(text);
}

CellSequence::Entry entryOfCell(const Dataset& ds, const NamePairOrder& order, std::int32_t cell) {
  const std::int32_t text = valueOffsetOfCell(ds, cell);
  return {cell, text, headOf(order, heapString(ds, text))};
}

// Makes the name's heads able to code `text`, a value about to be listed: number heads give way
// to text heads at the first value that is not a number, and a byte new to the text code has
// every head coded anew.
void codeHeadsFor(const Dataset& ds, NamePairOrder& order, std::string_view text) {
  CellSequence& cells = order.cells;
  if (order.numberHeads) {
    if (isNumber(text)) return;
    order.numberHeads = false;
    for (CellSequence::Place p = cells.begin(); p != cells.end(); p = cells.next(p)) {
      order.textCode.add(textOf(ds, cells.at(p)), cells.size());
    }
  } else if (order.textCode.covers(text)) {
    return;
  }
  order.textCode.add(text, cells.size());
  for (CellSequence::Place p = cells.begin(); p != cells.end(); p = cells.next(p)) {
    const std::int32_t offset = cells.at(p).text;
    cells.setText(p, offset, order.textCode.head(heapString(ds, offset)));
  }
}

// The order a new value of kind `kind` is filed by.
std::uint8_t familyOf(int kind) {
  switch (kind) {
    case kIntegerValue:
    case kRealValue:
      return kNumberOrder;
    case kDateValue:
      return kDateOrder;
    default:
      return kTextOrder;
  }
}

// a <= b in the order. Numbers that do not compare (a NaN read from text) are out of order, so
// that a list holding one is never searched by halves.
bool inOrder(std::uint8_t family, std::string_view a, std::string_view b) {
  switch (family) {
    case kNumberOrder:
      return readDecimalReal(a) <= readDecimalReal(b);
    case kDateOrder: {
      const DateValue x = readDate(a);
      const DateValue y = readDate(b);
      return std::tie(x.year, x.month, x.day) <= std::tie(y.year, y.month, y.day);
    }
    default:
      return compareIgnoringCase(a, b) <= 0;
  }
}

// The orders among `orders` in which a comes before or with b.
std::uint8_t ordersHolding(std::uint8_t orders, std::string_view a, std::string_view b) {
  std::uint8_t kept = 0;
  for (std::uint8_t f : {kNumberOrder, kDateOrder, kTextOrder}) {
    if ((orders & f) && inOrder(f, a, b)) kept |= f;
  }
  return kept;
}

// Builds the name's entry by walking its list. A list that loops or leaves the table is left to
// the plain walks.
void buildOrder(const Dataset& ds, std::int32_t name, NamePairOrder& order) {
  std::int64_t budget = ds.lists.walkBudget();
  std::string_view previous;
  order.sortedIn = kEveryOrder;
  for (std::int32_t cell = ds.atts[name].pairs; cell != 0; cell = ds.lists[cell].next) {
    if (!ds.lists.inBlock(cell) || budget-- <= 0) {
      order.usable = false;
      order.cells.clear();
      return;
    }
    codeHeadsFor(ds, order, heapString(ds, valueOffsetOfCell(ds, cell)));
    const CellSequence::Entry entry = entryOfCell(ds, order, cell);
    const std::string_view text = textOf(ds, entry);
    if (order.cells.size() > 0 && order.sortedIn != 0) {
      order.sortedIn = ordersHolding(order.sortedIn, previous, text);
    }
    previous = text;
    order.cells.pushBack(entry);
  }
}

// The name's entry, built when missing and rebuilt when its first cell is no longer the list's
// head; nullptr when the list must be walked as it is (or memory ran out).
NamePairOrder* orderOf(Dataset& ds, std::int32_t name) {
  if (!ds.scratch.pairIndex.enabled) return nullptr;
  auto& names = ds.scratch.pairIndex.names;
  try {
    auto it = names.find(name);
    if (it != names.end()) {
      if (!it->second.usable) return nullptr;
      if (it->second.cells.at(it->second.cells.begin()).cell == ds.atts[name].pairs) {
        return &it->second;
      }
      names.erase(it);
    }
    NamePairOrder& order = names[name];
    buildOrder(ds, name, order);
    return order.usable ? &order : nullptr;
  } catch (const std::bad_alloc&) {
    names.clear();
    return nullptr;
  }
}

void forgetName(Dataset& ds, std::int32_t name) {
  ds.scratch.pairIndex.names.erase(name);
}

// The link that leads to the cell at a place: the previous cell's `next`, or the list's head.
std::int32_t& linkInto(Dataset& ds, std::int32_t name, const CellSequence& cells, Place at) {
  const std::int32_t previous = cells.before(at).cell;
  return previous ? ds.lists[previous].next : ds.atts[name].pairs;
}

PairIndex::Soundness computeSoundness(Dataset& ds) {
  using S = PairIndex::Soundness;
  constexpr std::uint8_t kOnName = 1, kOnValue = 2;
  std::vector<std::uint8_t> seen;
  try {
    seen.assign(ds.pairs.slots.size(), 0);
  } catch (const std::bad_alloc&) {
    return S::Unsound;
  }
  BitMarks visited;
  if (!visited.reset(ds.lists.slots.size())) return S::Unsound;
  for (std::int32_t a = 1; a <= ds.atts.header.count && ds.atts.inBlock(a); ++a) {
    std::uint8_t listKind = 0;
    std::int64_t budget = ds.lists.walkBudget();
    for (std::int32_t cell = ds.atts[a].pairs; cell != 0; cell = ds.lists[cell].next) {
      if (!ds.lists.inBlock(cell) || budget-- <= 0 || visited.marked(cell)) return S::Unsound;
      visited.mark(cell);
      const std::int32_t p = ds.lists[cell].item;
      if (!ds.pairs.inUse(p)) return S::Unsound;
      const Pair& pair = ds.pairs[p];
      if (pair.name == 0 || (pair.name == a) == (pair.value == a)) return S::Unsound;
      const std::uint8_t kind = pair.name == a ? kOnName : kOnValue;
      if ((listKind != 0 && listKind != kind) || (seen[p] & kind)) return S::Unsound;
      listKind = kind;
      seen[p] |= kind;
    }
  }
  for (std::uint8_t s : seen) {
    if ((s & kOnValue) && !(s & kOnName)) return S::Unsound;
  }
  return S::Sound;
}

bool knownSound(Dataset& ds) {
  PairIndex& index = ds.scratch.pairIndex;
  if (index.soundness == PairIndex::Soundness::Unknown) index.soundness = computeSoundness(ds);
  return index.soundness == PairIndex::Soundness::Sound;
}

// True when the list of `att` is empty or begins with a pair that has `att` as its name (or, with
// `asValue`, as its value); sound lists hold one kind of pair throughout.
bool headIs(const Dataset& ds, std::int32_t att, bool asValue) {
  const std::int32_t head = ds.atts[att].pairs;
  if (head == 0) return true;
  const Pair& first = ds.pairs[ds.lists[head].item];
  return (asValue ? first.value : first.name) == att;
}

}  // namespace

std::size_t PairIndex::bytes() const {
  std::size_t total = sizeof(*this) + names.bucket_count() * sizeof(void*);
  for (const auto& [name, order] : names) {
    total +=
        sizeof(void*) + sizeof(name) + sizeof(order) + order.cells.bytes() - sizeof(order.cells);
  }
  for (const auto& [key, view] : textViews) {
    total += sizeof(void*) + sizeof(key) + sizeof(view);
    for (const auto& e : view.entries) total += sizeof(e) + e.text.capacity();
  }
  return total;
}

bool pairListsKnownSound(const Dataset& ds) {
  const PairIndex& index = ds.scratch.pairIndex;
  return index.enabled && index.soundness == PairIndex::Soundness::Sound;
}

bool indexedFindPair(Dataset& ds, std::int32_t name, std::int32_t value, std::int32_t& pair) {
  if (!ds.scratch.pairIndex.enabled || name == 0 || value == 0 || name == value) return false;
  if (!knownSound(ds) || !headIs(ds, name, false) || !headIs(ds, value, true)) return false;
  // In sound lists a pair on the value's list is on the name's list exactly when it has that name.
  const std::int32_t cell = findCell(ds, ds.atts[value].pairs, [&](std::int32_t c) {
    return ds.pairs[ds.lists[c].item].name == name;
  });
  pair = cell ? ds.lists[cell].item : 0;
  return true;
}

void fileIntoNameList(Dataset& ds, std::int32_t name, std::int32_t cell, int valueKind) {
  forgetTextViews(ds, name);
  NamePairOrder* order = orderOf(ds, name);
  if (order != nullptr) {
    const std::uint8_t family = familyOf(valueKind);
    codeHeadsFor(ds, *order, heapString(ds, valueOffsetOfCell(ds, cell)));
    const CellSequence::Entry entry = entryOfCell(ds, *order, cell);
    const std::string_view text = textOf(ds, entry);
    CellSequence& cells = order->cells;
    const bool headsDecide = family == (order->numberHeads ? kNumberOrder : kTextOrder);
    auto goesBefore = [&](const CellSequence::Entry& e) {
      // Most probes are decided by the heads, without reading the other value's text.
      if (headsDecide && entry.head != e.head) return entry.head < e.head;
      return valueGoesBefore(text, textOf(ds, e), valueKind);
    };
    // In a list that keeps the new value's order the cells it goes before are a suffix.
    const Place at = (order->sortedIn & familyOf(valueKind))
                         ? cells.firstWhere(goesBefore)
                         : cells.walkFrom(cells.begin(), goesBefore);
    const CellSequence::Entry previous = cells.before(at);
    const CellSequence::Entry next = cells.at(at);
    // What comes next reads the cell linking to the place and both neighbours' texts: asked
    // for together, they arrive in the time of one.
    ds.lists.prefetch(previous.cell);
    ds.chars.prefetch(previous.text);
    ds.chars.prefetch(next.text);
    std::int32_t& link = linkInto(ds, name, cells, at);
    if (link == next.cell) {
      std::uint8_t kept = order->sortedIn;
      if (previous.cell != 0) kept = ordersHolding(kept, textOf(ds, previous), text);
      if (next.cell != 0) kept = ordersHolding(kept, text, textOf(ds, next));
      try {
        cells.insert(at, entry);
        order->sortedIn = kept;
      } catch (const std::bad_alloc&) {
        forgetName(ds, name);
      }
      ds.lists[cell].next = next.cell;
      link = cell;
      return;
    }
    forgetName(ds, name);  // something changed the list behind the index's back
  }
  ds.atts[name].pairs =
      listInsertSorted(ds, cell, ds.atts[name].pairs, kSortPairsByValue, valueKind);
}

void pushOntoNameList(Dataset& ds, std::int32_t name, std::int32_t cell) {
  forgetTextViews(ds, name);
  auto& names = ds.scratch.pairIndex.names;
  const std::int32_t head = ds.atts[name].pairs;
  if (auto it = names.find(name); it != names.end() && it->second.usable) {
    NamePairOrder& order = it->second;
    const CellSequence::Entry first = order.cells.at(order.cells.begin());
    if (first.cell != head) {
      names.erase(it);
    } else {
      codeHeadsFor(ds, order, heapString(ds, valueOffsetOfCell(ds, cell)));
      const CellSequence::Entry entry = entryOfCell(ds, order, cell);
      try {
        if (head != 0)
          order.sortedIn = ordersHolding(order.sortedIn, textOf(ds, entry), textOf(ds, first));
        order.cells.insert(order.cells.begin(), entry);
      } catch (const std::bad_alloc&) {
        names.erase(name);
      }
    }
  }
  ds.lists[cell].next = head;
  ds.atts[name].pairs = cell;
}

namespace {

// The place of the first cell holding `pair` in the name's entry, or the end.
Place placeOfPair(const Dataset& ds, const NamePairOrder& order, std::int32_t pair) {
  const CellSequence& cells = order.cells;
  auto holdsPair = [&](const CellSequence::Entry& e) { return ds.lists[e.cell].item == pair; };
  const std::string_view text = valueTextOfPair(ds, pair);
  // The order of the value's own kind first: in another one many values may be equal (every
  // text reads as the number 0).
  const std::uint8_t own = familyOf(valueKind(text));
  for (std::uint8_t f :
       {own, std::uint8_t{kNumberOrder}, std::uint8_t{kDateOrder}, std::uint8_t{kTextOrder}}) {
    if (!(order.sortedIn & f)) continue;
    // The pair's cell lies among those whose value equals its own in this order.
    const Place from = cells.firstWhere(
        [&](const CellSequence::Entry& e) { return inOrder(f, text, textOf(ds, e)); });
    const Place at = cells.walkFrom(from, [&](const CellSequence::Entry& e) {
      return holdsPair(e) || !inOrder(f, textOf(ds, e), text);
    });
    if (at != cells.end() && holdsPair(cells.at(at))) return at;
    break;
  }
  return cells.walkFrom(cells.begin(), holdsPair);
}

}  // namespace

void removeFromNameList(Dataset& ds, std::int32_t name, std::int32_t pair) {
  forgetTextViews(ds, name);
  NamePairOrder* order = orderOf(ds, name);
  if (order != nullptr) {
    CellSequence& cells = order->cells;
    const Place at = placeOfPair(ds, *order, pair);
    if (at == cells.end()) return;  // not on the list: nothing to do, as for listRemove
    const std::int32_t cell = cells.at(at).cell;
    std::int32_t& link = linkInto(ds, name, cells, at);
    const Place after = cells.next(at);
    if (link == cell && ds.lists[cell].next == cells.at(after).cell) {
      link = ds.lists[cell].next;
      cells.erase(at);
      ds.lists[cell].next = 0;
      freeListCell(ds, cell);
      return;
    }
    forgetName(ds, name);
  }
  ds.atts[name].pairs = listRemove(ds, ds.atts[name].pairs, pair);
}

void noteValueReplaced(Dataset& ds, std::int32_t pair, std::int32_t value) {
  const std::int32_t name = ds.pairs[pair].name;
  forgetTextViews(ds, name);
  auto& names = ds.scratch.pairIndex.names;
  const auto it = names.find(name);
  if (it == names.end() || !it->second.usable) return;
  const Place at = placeOfPair(ds, it->second, pair);
  if (at != it->second.cells.end() && valueTextOfPair(ds, pair) == attText(ds, value)) {
    NamePairOrder& order = it->second;
    codeHeadsFor(ds, order, attText(ds, value));
    order.cells.setText(at, ds.atts[value].text, headOf(order, attText(ds, value)));
  } else {
    names.erase(it);
  }
}

void notePairListed(Dataset& ds, std::int32_t name, std::int32_t value) {
  PairIndex& index = ds.scratch.pairIndex;
  if (index.soundness != PairIndex::Soundness::Sound) return;
  if (name == 0 || name == value || !headIs(ds, name, false) ||
      (value != 0 && !headIs(ds, value, true))) {
    index.soundness = PairIndex::Soundness::Unsound;
  }
}

std::string pairIndexDisagreement(Dataset& ds) {
  PairIndex& index = ds.scratch.pairIndex;
  if (index.soundness != PairIndex::Soundness::Unknown && index.soundness != computeSoundness(ds)) {
    return "soundness";
  }
  for (const auto& [name, entry] : index.names) {
    const NamePairOrder& order = entry;  // a name the lambda below can capture
    if (!order.usable) continue;
    const std::string which = "name " + std::to_string(name) + ": ";
    std::vector<CellSequence::Entry> walked;
    forEachCell(ds, ds.atts[name].pairs, [&](std::int32_t c) {
      walked.push_back(entryOfCell(ds, order, c));
    });
    std::vector<CellSequence::Entry> held;
    for (Place p = order.cells.begin(); p != order.cells.end(); p = order.cells.next(p)) {
      held.push_back(order.cells.at(p));
    }
    if (walked != held) return which + "cells or texts differ from the list";
    if (held.size() != order.cells.size()) return which + "size";
    for (std::size_t i = 1; i < held.size(); ++i) {
      const std::uint8_t holding =
          ordersHolding(order.sortedIn, textOf(ds, held[i - 1]), textOf(ds, held[i]));
      if (holding != order.sortedIn) return which + "claims an order the list breaks";
    }
  }
  return {};
}

}  // namespace kenmo
