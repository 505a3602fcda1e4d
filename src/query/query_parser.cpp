#include "query/query_parser.h"

#include <algorithm>
#include <array>
#include <new>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "query/query_scanner.h"

namespace kenmo {
namespace {

using Tok = QueryTokenKind;

enum class Symbol { Query, Condition, Name, Value };

// The grammar's rules, numbered as the rule table of the language; 0 is the start rule.
struct Rule {
  Symbol lhs;
  int length;  // symbols on the right-hand side
};
constexpr std::array<Rule, 25> kRules{{
    {Symbol::Query, 2},      // 0  start: query End
    {Symbol::Query, 0},      // 1  query: (nothing)
    {Symbol::Query, 1},      // 2  query: condition
    {Symbol::Condition, 3},  // 3  ( condition )
    {Symbol::Condition, 2},  // 4  NOT condition
    {Symbol::Condition, 3},  // 5  condition OR condition
    {Symbol::Condition, 3},  // 6  condition AND condition
    {Symbol::Condition, 3},  // 7  ! ! name
    {Symbol::Condition, 4},  // 8  name = ! value
    {Symbol::Condition, 3},  // 9  ? ? name
    {Symbol::Condition, 4},  // 10 name = ? value
    {Symbol::Condition, 3},  // 11 name = value
    {Symbol::Condition, 3},  // 12 name <= value
    {Symbol::Condition, 3},  // 13 name < value
    {Symbol::Condition, 3},  // 14 name >= value
    {Symbol::Condition, 3},  // 15 name > value
    {Symbol::Condition, 3},  // 16 name <> value
    {Symbol::Condition, 3},  // 17 name LIKE value
    {Symbol::Name, 1},       // 18 NAME
    {Symbol::Name, 1},       // 19 STRING
    {Symbol::Value, 1},      // 20 NAME
    {Symbol::Value, 1},      // 21 STRING
    {Symbol::Value, 1},      // 22 DATE
    {Symbol::Value, 1},      // 23 REAL
    {Symbol::Value, 1},      // 24 INTEGER
}};

enum class Act { Shift, Reduce, Accept };
struct Action {
  Tok token;
  Act act;
  int target;  // state to shift to, or rule to reduce
};

constexpr int kNone = -1;

// One state of the LALR(1) automaton. A state with `reduceAlways` set reduces that rule without
// reading a token; the others look the next token up in `actions` (absent = syntax error).
// Shift/reduce choices between AND, OR and NOT are settled here by their precedence.
struct State {
  std::span<const Action> actions;
  int reduceAlways = kNone;
  int onCondition = kNone, onName = kNone, onValue = kNone, onQuery = kNone;
};

// Where a condition may start.
constexpr Action kConditionStart[] = {
    {Tok::LeftParen, Act::Shift, 3},  {Tok::Not, Act::Shift, 4},  {Tok::Card, Act::Shift, 5},
    {Tok::Blackboard, Act::Shift, 6}, {Tok::Name, Act::Shift, 7}, {Tok::String, Act::Shift, 8},
};
constexpr Action kStart[] = {
    {Tok::LeftParen, Act::Shift, 3},  {Tok::Not, Act::Shift, 4},  {Tok::Card, Act::Shift, 5},
    {Tok::Blackboard, Act::Shift, 6}, {Tok::Name, Act::Shift, 7}, {Tok::String, Act::Shift, 8},
    {Tok::End, Act::Reduce, 1},
};
constexpr Action kAccept[] = {{Tok::End, Act::Accept, 0}};
constexpr Action kTopCondition[] = {
    {Tok::End, Act::Reduce, 2}, {Tok::Or, Act::Shift, 10}, {Tok::And, Act::Shift, 11}};
constexpr Action kSecondCard[] = {{Tok::Card, Act::Shift, 14}};
constexpr Action kSecondBlackboard[] = {{Tok::Blackboard, Act::Shift, 15}};
constexpr Action kOperator[] = {
    {Tok::Equal, Act::Shift, 16},   {Tok::AtMost, Act::Shift, 17},
    {Tok::Less, Act::Shift, 18},    {Tok::AtLeast, Act::Shift, 19},
    {Tok::Greater, Act::Shift, 20}, {Tok::Different, Act::Shift, 21},
    {Tok::Like, Act::Shift, 22},
};
constexpr Action kInParens[] = {
    {Tok::RightParen, Act::Shift, 25}, {Tok::Or, Act::Shift, 10}, {Tok::And, Act::Shift, 11}};
constexpr Action kNameStart[] = {{Tok::Name, Act::Shift, 7}, {Tok::String, Act::Shift, 8}};
constexpr Action kValueStart[] = {
    {Tok::Name, Act::Shift, 30}, {Tok::String, Act::Shift, 31},  {Tok::Date, Act::Shift, 32},
    {Tok::Real, Act::Shift, 33}, {Tok::Integer, Act::Shift, 34},
};
constexpr Action kAfterEqual[] = {
    {Tok::Card, Act::Shift, 28},    {Tok::Blackboard, Act::Shift, 29}, {Tok::Name, Act::Shift, 30},
    {Tok::String, Act::Shift, 31},  {Tok::Date, Act::Shift, 32},       {Tok::Real, Act::Shift, 33},
    {Tok::Integer, Act::Shift, 34},
};
// After "condition OR condition": AND binds tighter (shift), OR groups from the left (reduce).
constexpr Action kAfterOr[] = {{Tok::And, Act::Shift, 11},
                               {Tok::Or, Act::Reduce, 5},
                               {Tok::RightParen, Act::Reduce, 5},
                               {Tok::End, Act::Reduce, 5}};

State reduceState(int rule) {
  return {{}, rule};
}

const std::array<State, 44> kStates = [] {
  std::array<State, 44> s{};
  s[0] = {kStart, kNone, 2, 9, kNone, 1};
  s[1] = {kAccept};
  s[2] = {kTopCondition};
  s[3] = {kConditionStart, kNone, 12, 9};
  s[4] = {kConditionStart, kNone, 13, 9};
  s[5] = {kSecondCard};
  s[6] = {kSecondBlackboard};
  s[7] = reduceState(18);
  s[8] = reduceState(19);
  s[9] = {kOperator};
  s[10] = {kConditionStart, kNone, 23, 9};
  s[11] = {kConditionStart, kNone, 24, 9};
  s[12] = {kInParens};
  s[13] = reduceState(4);  // NOT binds tighter than AND and OR
  s[14] = {kNameStart, kNone, kNone, 26};
  s[15] = {kNameStart, kNone, kNone, 27};
  s[16] = {kAfterEqual, kNone, kNone, kNone, 35};
  for (int op = 0; op < 6; ++op) s[17 + op] = {kValueStart, kNone, kNone, kNone, 36 + op};
  s[23] = {kAfterOr};
  s[24] = reduceState(6);  // AND groups from the left and binds tighter than OR
  s[25] = reduceState(3);
  s[26] = reduceState(7);
  s[27] = reduceState(9);
  s[28] = {kValueStart, kNone, kNone, kNone, 42};
  s[29] = {kValueStart, kNone, kNone, kNone, 43};
  for (int v = 0; v < 5; ++v) s[30 + v] = reduceState(20 + v);
  for (int c = 0; c < 7; ++c) s[35 + c] = reduceState(11 + c);
  s[42] = reduceState(8);
  s[43] = reduceState(10);
  return s;
}();

int gotoState(const State& state, Symbol symbol) {
  switch (symbol) {
    case Symbol::Query:
      return state.onQuery;
    case Symbol::Condition:
      return state.onCondition;
    case Symbol::Name:
      return state.onName;
    case Symbol::Value:
      return state.onValue;
  }
  return kNone;
}

const Action* findAction(const State& state, Tok token) {
  for (const Action& a : state.actions)
    if (a.token == token) return &a;
  return nullptr;
}

constexpr CompareOp kComparisonOps[] = {
    CompareOp::Equal,   CompareOp::AtMost,    CompareOp::Less, CompareOp::AtLeast,
    CompareOp::Greater, CompareOp::Different, CompareOp::Like};

// One entry of the parse stack: the state and the value of the symbol that led to it.
struct Entry {
  int state = 0;
  std::string_view text;  // a token's or name's text
  std::string value;      // a value's text, tagged for typed literals
  ObjectList list = 0;    // a condition's objects
};

Entry shifted(int state, std::string_view text) {
  Entry e;
  e.state = state;
  e.text = text;
  return e;
}

constexpr std::size_t kStackStep = 150;
constexpr int kMessageOutOfMemory = 7;
constexpr int kMessageWrongDate = 62;
constexpr int kMessageSyntaxError = 66;
constexpr int kMessageStackOverflow = 101;
constexpr std::size_t kDateLength = 8;

class Parser {
 public:
  Parser(std::string_view text, QuerySelections& selections, Host& host)
      : scanner_(text), selections_(selections), host_(host) {}

  ParsedQuery run() {
    try {
      stack_.reserve(kStackStep);
    } catch (const std::bad_alloc&) {
      return fail(kMessageOutOfMemory);
    }
    if (!push({})) return result_;
    try {
      return loop();
    } catch (const std::bad_alloc&) {  // a value's text could not be copied
      return fail(kMessageOutOfMemory);
    }
  }

 private:
  ParsedQuery loop() {
    QueryToken lookahead;
    bool haveLookahead = false;
    for (;;) {
      const State& state = kStates[stack_.back().state];
      if (state.reduceAlways != kNone) {
        if (!reduce(state.reduceAlways)) return finish();
        continue;
      }
      if (!haveLookahead) {
        lookahead = scanner_.next();
        haveLookahead = true;
      }
      const Action* action = findAction(state, lookahead.kind);
      if (action == nullptr) {
        host_.reportMessage(kMessageSyntaxError);
        result_.ok = false;
        return finish();
      }
      switch (action->act) {
        case Act::Accept:
          return finish();
        case Act::Shift:
          if (!push(shifted(action->target, lookahead.text))) return finish();
          haveLookahead = false;
          break;
        case Act::Reduce:
          if (!reduce(action->target)) return finish();
          break;
      }
    }
  }

  ParsedQuery fail(int message) {
    host_.reportMessage(message);
    result_.ok = false;
    return finish();
  }

  // Lists still on the stack belong to an abandoned parse.
  ParsedQuery finish() {
    for (Entry& e : stack_) selections_.release(e.list);
    stack_.clear();
    if (!result_.ok) {
      selections_.release(result_.result);
      result_.result = 0;
    }
    return result_;
  }

  bool push(Entry entry) {
    if (stack_.size() >= kMaxQueryNesting) {
      selections_.release(entry.list);
      host_.reportMessage(kMessageSyntaxError);
      result_.ok = false;
      return false;
    }
    if (stack_.size() == stack_.capacity()) {
      try {
        // Doubling: growing by a fixed step would copy the whole stack at every step, which
        // makes deep nesting quadratic.
        stack_.reserve(std::min(kMaxQueryNesting, 2 * stack_.capacity() + kStackStep));
      } catch (const std::bad_alloc&) {
        selections_.release(entry.list);
        host_.reportMessage(kMessageStackOverflow);
        result_.ok = false;
        return false;
      }
    }
    stack_.push_back(std::move(entry));
    return true;
  }

  void apply(Selection s, Entry& out) {
    if (!s.ok) result_.ok = false;
    out.list = s.list;
  }

  // Replaces the rule's right-hand side by what the rule yields.
  bool reduce(int ruleNumber) {
    const Rule& rule = kRules[ruleNumber];
    std::span<Entry> rhs(stack_.data() + stack_.size() - rule.length, rule.length);
    Entry out;
    switch (ruleNumber) {
      case 1:
        break;
      case 2:
        result_.result = std::exchange(rhs[0].list, 0);
        break;
      case 3:
        out.list = std::exchange(rhs[1].list, 0);
        break;
      case 4:
        out.list = selections_.complement(rhs[1].list);
        break;
      case 5:
        out.list = selections_.unite(std::exchange(rhs[0].list, 0), std::exchange(rhs[2].list, 0));
        break;
      case 6:
        out.list =
            selections_.intersect(std::exchange(rhs[0].list, 0), std::exchange(rhs[2].list, 0));
        break;
      case 7:
        apply(selections_.cardValues(rhs[2].text, std::nullopt), out);
        break;
      case 8:
        apply(selections_.cardValues(rhs[0].text, rhs[3].value), out);
        break;
      case 9:
        apply(selections_.blackboardValues(rhs[2].text, std::nullopt), out);
        break;
      case 10:
        apply(selections_.blackboardValues(rhs[0].text, rhs[3].value), out);
        break;
      case 18:
      case 19:
        out.text = rhs[0].text;
        break;
      case 20:
      case 21:
        out.value = std::string(rhs[0].text);
        break;
      case 22:
        if (rhs[0].text.size() != kDateLength) {
          host_.reportMessage(kMessageWrongDate);
          result_.ok = false;
        }
        out.value = tagValue(ValueTag::Date, rhs[0].text);
        break;
      case 23:
        out.value = tagValue(ValueTag::Real, rhs[0].text);
        break;
      case 24:
        out.value = tagValue(ValueTag::Integer, rhs[0].text);
        break;
      default:  // 11..17: name op value
        apply(selections_.compare(rhs[0].text, rhs[2].value, kComparisonOps[ruleNumber - 11]), out);
        break;
    }
    for (Entry& e : rhs) selections_.release(e.list);
    stack_.resize(stack_.size() - rule.length);
    out.state = gotoState(kStates[stack_.back().state], rule.lhs);
    return push(std::move(out));
  }

  QueryScanner scanner_;
  QuerySelections& selections_;
  Host& host_;
  std::vector<Entry> stack_;
  ParsedQuery result_;
};

}  // namespace

ParsedQuery parseQuery(std::string_view text, QuerySelections& selections, Host& host) {
  return Parser(text, selections, host).run();
}

}  // namespace kenmo
