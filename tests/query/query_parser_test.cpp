/*
 * Checks the query parser by what it asks for: which selections it runs, in what order, how it
 * groups their lists and which messages come between. A recording class plays both the dataset and
 * the host, so selections and message numbers land in a single sequence. The parse helper runs one
 * text, reads the expression of the result list, releases it and then expects no list to be left,
 * so each test that goes through it also checks ownership, on error paths too. The last test puts
 * runQuery on the same recorder to see which message follows an empty, a failed and a successful
 * query.
 */
#include "query/query_parser.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "query/run_query.h"

namespace kenmo {
namespace {

// Records the calls of the parser as one event stream with the messages, and gives every list
// the expression that built it, so that grouping and order can be read back.
class RecordingSelections : public QuerySelections, public Host {
 public:
  // Selections and messages share this vector because the tests compare their relative order, such
  // as 62 coming before the comparison that uses the bad date.
  std::vector<std::string> events;
  // Holds the lists not yet released; an entry still here after a parse is a leak.
  std::map<ObjectList, std::string> live;
  std::set<std::string> failingNames;  // names whose selections fail with message 61
  std::set<std::string> emptyNames;    // names whose selections find nothing

  void reportMessage(int number) override { events.push_back(std::to_string(number)); }
  Answer ask(BoxKind, std::string_view, std::string_view) override { return Answer::Cancel; }

  Selection compare(std::string_view name, std::string_view value, CompareOp op) override {
    // Indexed by the value of CompareOp, so the strings must stay in the order of that enum.
    static const char* const kOps[] = {"=", "<=", "<", ">=", ">", "<>", "LIKE"};
    return select(std::string(name) + kOps[static_cast<int>(op)] + std::string(value), name);
  }
  Selection cardValues(std::string_view name, std::optional<std::string_view> name2) override {
    return select("card(" + std::string(name) + "," + std::string(name2.value_or("-")) + ")", name);
  }
  Selection blackboardValues(std::string_view name,
                             std::optional<std::string_view> name2) override {
    return select("bb(" + std::string(name) + "," + std::string(name2.value_or("-")) + ")", name);
  }
  // Leaves l alive, unlike unite and intersect, so the caller still has to release it. With 0 or a
  // released list, live.at throws.
  ObjectList complement(ObjectList l) override { return make("NOT " + live.at(l)); }
  ObjectList unite(ObjectList a, ObjectList b) override { return combine(a, " OR ", b); }
  ObjectList intersect(ObjectList a, ObjectList b) override { return combine(a, " AND ", b); }
  // Releasing 0, the absence of a list, is allowed. Any other number must be live, so a second
  // release of the same list fails the test.
  void release(ObjectList l) override {
    if (l != 0) {
      ASSERT_EQ(live.erase(l), 1u) << "released twice or never made: " << l;
    }
  }

 private:
  // The event is recorded before the outcome is decided, so a failing selection shows as its text
  // followed by 61. Both special cases return list 0; the flag tells a failure (false) from a
  // selection that ran and found nothing (true).
  Selection select(std::string what, std::string_view name) {
    events.push_back(what);
    if (failingNames.count(std::string(name))) {
      reportMessage(61);
      return {0, false};
    }
    if (emptyNames.count(std::string(name))) return {0, true};
    return {make(what), true};
  }
  ObjectList make(std::string expression) {
    // Counting up before use makes the first list 1, which keeps 0 free to mean no list.
    live[++next_] = std::move(expression);
    return next_;
  }
  // Takes over both operands: their expressions are read first, because release erases them, and
  // then a new list replaces the two. An operand of 0 is written as {} and is a valid side.
  ObjectList combine(ObjectList a, const char* op, ObjectList b) {
    std::string e = "(" + (a ? live.at(a) : "{}") + op + (b ? live.at(b) : "{}") + ")";
    release(a);
    release(b);
    return make(e);
  }
  ObjectList next_ = 0;
};

struct Parsed {
  std::string expression;  // of the result list, "" when none
  bool ok;
  std::vector<std::string> events;
};

// The expression must be copied out before the release erases it. The recorder serves as both
// selections and host; a caller passes its own when names have to fail or find nothing.
Parsed parse(std::string_view text, RecordingSelections& s) {
  ParsedQuery p = parseQuery(text, s, s);
  Parsed out{p.result ? s.live.at(p.result) : "", p.ok, s.events};
  s.release(p.result);
  EXPECT_TRUE(s.live.empty()) << "lists left behind by " << text;
  return out;
}

Parsed parse(std::string_view text) {
  RecordingSelections s;
  return parse(text, s);
}

using Events = std::vector<std::string>;

// Number values reach the selections with a quote and a type digit in front: 1 for an integer, so
// 1 arrives as "11 and 2 as "12. Dates get 2 and reals 3, while names and quoted strings arrive
// bare.
TEST(QueryParser, PrecedenceNotThenAndThenOr) {
  Parsed p = parse("NOT a = 1 AND b = 2 OR c = 3");
  EXPECT_TRUE(p.ok);
  EXPECT_EQ(p.expression, "((NOT a=\"11 AND b=\"12) OR c=\"13)");
  EXPECT_EQ(p.events, (Events{"a=\"11", "b=\"12", "c=\"13"}));
}

TEST(QueryParser, GroupsFromTheLeftAndHonoursParentheses) {
  EXPECT_EQ(parse("a=x OR b=x OR c=x").expression, "((a=x OR b=x) OR c=x)");
  EXPECT_EQ(parse("a=x AND b=x AND c=x").expression, "((a=x AND b=x) AND c=x)");
  // AND binds tighter than OR, so b and c are joined first although a OR b comes first in the
  // text.
  EXPECT_EQ(parse("a=x OR b=x AND c=x").expression, "(a=x OR (b=x AND c=x))");
  EXPECT_EQ(parse("(a=x OR b=x) AND NOT (c=x)").expression, "((a=x OR b=x) AND NOT c=x)");
  EXPECT_EQ(parse("NOT NOT a=x").expression, "NOT NOT a=x");
}

TEST(QueryParser, EveryFormCallsItsSelection) {
  EXPECT_EQ(parse("a <= 1.5").expression, "a<=\"31.5");
  EXPECT_EQ(parse("a < x").expression, "a<x");
  EXPECT_EQ(parse("a >= 01-01-95").expression, "a>=\"201-01-95");
  // The minus belongs to the integer: the type digit 1 is followed by -5.
  EXPECT_EQ(parse("a > -5").expression, "a>\"1-5");
  EXPECT_EQ(parse("\"a b\" <> \"c d\"").expression, "a b<>c d");
  // Keywords count only in a single case, so Like can serve as a name here, while LIKE = x is a
  // syntax error below.
  EXPECT_EQ(parse("Like = x").expression, "Like=x");
  EXPECT_EQ(parse("a LIKE \"%x%\"").expression, "aLIKE%x%");
  // Two markers before a name ask for the card's values of that name alone, with or without a
  // blank between them. One marker in the place of the value, as in the next form, passes a second
  // name as well.
  EXPECT_EQ(parse("! ! Material").expression, "card(Material,-)");
  EXPECT_EQ(parse("Material = !Shade").expression, "card(Material,Shade)");
  EXPECT_EQ(parse("Material = ! 12").expression, "card(Material,\"112)");
  EXPECT_EQ(parse("??Material").expression, "bb(Material,-)");
  EXPECT_EQ(parse("Material = ? \"Shade\"").expression, "bb(Material,Shade)");
  // The digits are passed on as written, with their leading zeros, not as the number 12.
  EXPECT_EQ(parse("Code = 0012").expression, "Code=\"10012");
  EXPECT_EQ(parse("a = 1\n# comment\nOR\tb = 2").expression, "(a=\"11 OR b=\"12)");
}

TEST(QueryParser, AnEmptyQueryIsCompleteAndSelectsNothing) {
  for (const char* text : {"", "   ", "# nothing", "\n\n"}) {
    Parsed p = parse(text);
    // No text is not an error for the parser. It is runQuery that turns the missing result into
    // message 63.
    EXPECT_TRUE(p.ok) << text;
    EXPECT_EQ(p.expression, "") << text;
    EXPECT_TRUE(p.events.empty()) << text;
  }
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct SyntaxCase {
  const char* name;
  const char* text;
  std::vector<std::string> events;
};

class QueryParserSyntaxErrors : public ::testing::TestWithParam<SyntaxCase> {};

// A selection that was complete before the error has already run, so its event stands before the
// 66; its list must still be released, which parse checks. In a = 12AB the scanner yields 12 and
// then AB, so a = 12 is selected before AB proves to be out of place.
TEST_P(QueryParserSyntaxErrors, ReportsSixtySixOnceAndStops) {
  Parsed p = parse(GetParam().text);
  EXPECT_FALSE(p.ok);
  EXPECT_EQ(p.expression, "");
  EXPECT_EQ(p.events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    QueryParser, QueryParserSyntaxErrors,
    ::testing::Values(SyntaxCase{"unclosed_parenthesis", "(Colour = red", {"Colour=red", "66"}},
                      SyntaxCase{"extra_parenthesis", "Colour = red)", {"Colour=red", "66"}},
                      SyntaxCase{"missing_value", "Colour =", {"66"}},
                      SyntaxCase{"missing_operator", "Colour red", {"66"}},
                      SyntaxCase{"integer_then_name", "a = 12AB", {"a=\"112", "66"}},
                      SyntaxCase{"keyword_as_name", "LIKE = x", {"66"}},
                      SyntaxCase{"value_before_name", "10 < Size", {"66"}},
                      SyntaxCase{"marker_with_ordering", "Size > !Max", {"66"}},
                      SyntaxCase{"single_marker_before_name", "!Material", {"66"}},
                      SyntaxCase{"unclosed_string", "a LIKE \"abc", {"66"}},
                      // Nothing after the first error is read: the second bad date is never seen.
                      SyntaxCase{"no_recovery", "a = 1 ) b = 1-1 ) (", {"a=\"11", "66"}}),
    [](const auto& info) { return info.param.name; });

// A date needs eight characters: 1-1-95 has six and 5-3 has three, so each gives 62, while
// 01-01-95 passes. The comparison with a bad date is still made, which lets one run report several
// bad dates, but the query as a whole yields no list.
TEST(QueryParser, WrongDateLengthReportsAndParsingGoesOn) {
  Parsed p = parse("Date = 1-1-95 OR Date = 01-01-95 OR Date = 5-3");
  EXPECT_FALSE(p.ok);
  EXPECT_EQ(p.expression, "");
  EXPECT_EQ(p.events, (Events{"62", "Date=\"21-1-95", "Date=\"201-01-95", "62", "Date=\"25-3"}));
}

TEST(QueryParser, MessagesComeInTheOrderOfTheText) {
  RecordingSelections s;
  s.failingNames = {"Bad", "Worse"};
  Parsed p = parse("Bad = x AND Date = 1-1 OR Worse = y )", s);
  EXPECT_FALSE(p.ok);
  // The failed selection of Bad does not stop the parse: the short date and Worse still get their
  // messages, and the surplus parenthesis adds the 66 last.
  EXPECT_EQ(p.events, (Events{"Bad=x", "61", "62", "Date=\"21-1", "Worse=y", "61", "66"}));
}

// Parentheses leave no trace in the expression, so 400 levels give the same answer as none. With
// nothing after the opening ones, there is one 66 for the whole text, not one per level.
TEST(QueryParser, DeepNestingGrowsTheStack) {
  std::string text(400, '(');
  text += "a = 1";
  text += std::string(400, ')');
  EXPECT_EQ(parse(text).expression, "a=\"11");
  EXPECT_EQ(parse(std::string(400, '(')).events, Events{"66"});
}

TEST(QueryParser, NestingPastTheLimitIsASyntaxError) {
  auto nested = [](std::size_t depth, const char* open, const char* close) {
    std::string text;
    for (std::size_t i = 0; i < depth; ++i) text += open;
    text += "a = 1";
    for (std::size_t i = 0; i < depth; ++i) text += close;
    return text;
  };
  // Within the limit (the stack also holds the start state and the name) the query parses.
  const std::size_t inside = kMaxQueryNesting - 10;
  EXPECT_EQ(parse(nested(inside, "(", ")")).expression, "a=\"11");
  // Chains of NOT count against the limit just as parentheses do. The first two texts would be
  // valid if they were shallower, so their 66 comes from the depth alone.
  for (const std::string& deep :
       {nested(kMaxQueryNesting, "(", ")"), nested(kMaxQueryNesting, "NOT ", ""),
        std::string(4 * kMaxQueryNesting, '(')}) {
    Parsed p = parse(deep);
    EXPECT_FALSE(p.ok);
    EXPECT_EQ(p.expression, "");
    EXPECT_EQ(p.events, Events{"66"});  // reported once, before any selection runs
  }
}

// The recorder is shared by all four queries, so its events are cleared between them; names set to
// fail or find nothing stay set.
TEST(RunQuery, ReportsSixtyThreeOnlyForAValidQueryThatFindsNothing) {
  RecordingSelections s;
  s.emptyNames = {"none"};
  EXPECT_EQ(runQuery("none = x", s, s), 0);
  EXPECT_EQ(s.events, (Events{"none=x", "63"}));

  s.events.clear();
  EXPECT_EQ(runQuery("", s, s), 0);
  EXPECT_EQ(s.events, Events{"63"});

  s.events.clear();
  s.failingNames = {"bad"};
  // The selection of a = 1 does find a list, yet one failed selection voids the whole answer. No
  // 63 is added, since 61 has already told the user, and the list that was found must be released.
  EXPECT_EQ(runQuery("bad = x OR a = 1", s, s), 0);
  EXPECT_EQ(s.events, (Events{"bad=x", "61", "a=\"11"}));
  EXPECT_TRUE(s.live.empty());

  s.events.clear();
  // On success the list passes to the caller unreleased, so it is still live here.
  ObjectList found = runQuery("a = 1", s, s);
  EXPECT_EQ(s.live.at(found), "a=\"11");
  EXPECT_EQ(s.events, Events{"a=\"11"});
}

}  // namespace
}  // namespace kenmo
