/*
 * Parses one query text under the wait cursor, lets the selections finish a successful result, and
 * returns 0 for failure and no match alike.
 */
#include "query/run_query.h"

#include "query/query_parser.h"

namespace kenmo {

namespace {
constexpr int kMessageNoMatch = 63;
}

ObjectList runQuery(std::string_view text, QuerySelections& selections, Host& host) {
  host.setWaitCursor(true);
  ParsedQuery parsed = parseQuery(text, selections, host);
  if (parsed.ok) parsed.result = selections.finish(parsed.result);
  host.setWaitCursor(false);
  if (parsed.ok && parsed.result == 0) host.reportMessage(kMessageNoMatch);
  return parsed.ok ? parsed.result : 0;
}

}  // namespace kenmo
