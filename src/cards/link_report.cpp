/*
 * Checks where hot spots lead by trying each link without showing anything. Direct links and
 * prompts are looked up in the object and name trees; query links are either run or, when they
 * depend on a card or blackboard value, only parsed. Messages raised on the way are caught by a
 * temporary host and become the row's status. The reverse search goes from an object ID to the
 * frames that link to it, then to the objects using those frames.
 */
#include "cards/link_report.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "query/dataset_selections.h"
#include "query/query_parser.h"
#include "store/records.h"
#include "store/tree_index.h"

namespace kenmo {
namespace {

constexpr int kActionDirectLink = 1;
constexpr int kActionPrompt = 11;

// Remembers the first message of a query instead of showing it.
class FirstMessage : public Host {
 public:
  // The first message is taken as the cause; later ones are dropped.
  void reportMessage(int number) override {
    if (first == 0) first = number;
  }
  Answer ask(BoxKind, std::string_view, std::string_view) override { return Answer::Cancel; }
  int first = 0;
};

// Selections that select nothing and check nothing: the parse alone decides.
class ParseOnly : public QuerySelections {
 public:
  Selection compare(std::string_view, std::string_view, CompareOp) override { return {}; }
  Selection cardValues(std::string_view, std::optional<std::string_view>) override { return {}; }
  Selection blackboardValues(std::string_view, std::optional<std::string_view>) override {
    return {};
  }
  ObjectList complement(ObjectList) override { return 0; }
  ObjectList unite(ObjectList, ObjectList) override { return 0; }
  ObjectList intersect(ObjectList, ObjectList) override { return 0; }
  void release(ObjectList) override {}
};

// Sets `broken` on failure and leaves it alone otherwise, so the caller has to pass it in as
// false. A text with both '!' and '?' is reported as a card query.
std::string queryStatus(QueryContext& ctx, std::string_view text, int code, bool& broken) {
  FirstMessage messages;
  bool card = text.find('!') != std::string_view::npos;
  bool blackboard = code >= 12 || text.find('?') != std::string_view::npos;
  if (card || blackboard) {
    ParseOnly selections;
    // A failed parse counts as broken only when it also reported a message, since the message
    // number is the status.
    if (!parseQuery(text, selections, messages).ok && messages.first != 0) {
      broken = true;
      return std::to_string(messages.first);
    }
    return card ? "ok card" : "ok blackboard";
  }
  QueryContext quiet(ctx.dataset, ctx.options, nullptr);
  Dataset& ds = ctx.dataset;
  Host* before = &ds.host();
  // The dataset reports to its attached host, so that host is swapped for the run. It must be put
  // back before returning, because `messages` lives only in this function.
  ds.attach(&messages, &ds.trace(), &ds.observer());
  ObjectList found = runQuery(quiet, text);
  ds.attach(before, &ds.trace(), &ds.observer());
  std::int64_t n = 0;
  // The bound on `n` ends the walk even if the cells form a loop.
  for (std::int32_t cell = found; cell != 0 && n <= ds.lists.header.count; cell = ds.lists[cell].next) ++n;
  freeList(ds, found);
  constexpr int kMessageNothingFound = 63;
  // A query that finds nothing is still a working link: message 63 with an empty list gives "ok
  // 0". A message that comes with results does not break the link either.
  if (messages.first != 0 && messages.first != kMessageNothingFound && found == 0) {
    broken = true;
    return std::to_string(messages.first);
  }
  return "ok " + std::to_string(n);
}

}  // namespace

// The copy gives strtol the terminating zero a string_view may lack. Reading stops at the first
// non-digit: " 42 x" gives 42, and "abc" gives 0.
std::int32_t directLinkTarget(std::string_view actionText) {
  std::string text(actionText);
  const char* start = text.c_str();
  while (*start == ' ' || *start == '\t') ++start;
  return static_cast<std::int32_t>(std::strtol(start, nullptr, 10));
}

std::vector<LinkReportRow> linkReport(QueryContext& ctx) {
  Dataset& ds = ctx.dataset;
  std::vector<LinkReportRow> rows;
  std::vector<ForegroundEntry> frames = ds.foregrounds;  // queries may store strings
  for (const ForegroundEntry& frame : frames) {
    for (std::size_t i = 0; i < frame.spots.size(); ++i) {
      const HotSpot& spot = frame.spots[i];
      if (spot.action <= 0) continue;
      LinkReportRow row{frame.number, static_cast<int>(i), spot.action,
                        std::string(heapString(ds, spot.actionText)), "ok", false};
      if (spot.action == kActionDirectLink) {
        std::int32_t id = directLinkTarget(row.actionText);
        // ID 0 means the text names no number, so it is reported as missing without a lookup.
        if (id == 0 || treeFindKey(ds, kObjectsTree, {}, id) == 0) {
          row.status = "missing " + std::to_string(id);
          row.broken = true;
        }
      } else if (spot.action == kActionPrompt) {
        if (row.actionText.empty() || treeFindKey(ds, kNamesTree, row.actionText, 0) == 0) {
          row.status = "missing";
          row.broken = true;
        }
      } else {
        // Actions from 12 up are the blackboard forms of the codes ten lower: 13 is checked as 3.
        // The original action is passed on, since queryStatus tells the two apart by it. Codes
        // outside 2 to 5 keep the status "ok" unchecked.
        int code = spot.action >= 12 ? spot.action - 10 : spot.action;
        if (code >= 2 && code <= 5) row.status = queryStatus(ctx, row.actionText, spot.action, row.broken);
      }
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

std::vector<std::int32_t> objectsLinkingTo(const Dataset& ds, std::int32_t id) {
  std::vector<std::int16_t> frames;
  for (const ForegroundEntry& frame : ds.foregrounds) {
    for (const HotSpot& spot : frame.spots) {
      if (spot.action == kActionDirectLink &&
          directLinkTarget(heapString(ds, spot.actionText)) == id) {
        frames.push_back(frame.number);
        // One matching spot is enough; going on would list the frame again.
        break;
      }
    }
  }
  std::vector<std::int32_t> objs;
  if (frames.empty()) return objs;
  for (std::int32_t i = 1; i <= ds.objs.header.count; ++i) {
    const Obj& o = ds.objs[i];
    // Slots with ID 0 and objects without a frame are passed over.
    if (o.id != 0 && o.foreground != 0 &&
        std::find(frames.begin(), frames.end(), o.foreground) != frames.end())
      objs.push_back(i);
  }
  return objs;
}

}  // namespace kenmo
