// A small dataset built in code for the query tests, with a scripted host, a front card and a
// scripted Values picker.
#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "query/query_context.h"
#include "scripted_host.h"
#include "store/dataset.h"

namespace kenmo::testing {

class FrontCard : public DatasetObserver {
 public:
  std::int32_t frontCardObject() override { return obj; }
  std::int32_t obj = 0;
};

class ScriptedPrompts : public QueryPrompts {
 public:
  ValuesChoice pickValues(std::string_view name, const std::vector<std::string>& entries) override {
    askedFor.emplace_back(name);
    shown = entries;
    if (choices.empty()) return {Outcome::None, {}};
    ValuesChoice c = choices.front();
    choices.pop_front();
    return c;
  }
  int pickName(const std::vector<std::string>&) override { return -1; }

  std::deque<ValuesChoice> choices;
  std::vector<std::string> askedFor;
  std::vector<std::string> shown;
};

using Pairs = std::initializer_list<std::pair<std::string_view, std::string_view>>;

class QueryFixture {
 public:
  QueryFixture();

  // Adds an object with its pairs (names, values and pairs made as needed); returns its Obj index.
  std::int32_t object(std::int32_t id, std::string_view description, Pairs pairs = {},
                      std::int16_t foreground = 0, std::string_view background = {});
  // The pair (name, value), made as a spare pair when missing.
  std::int32_t pair(std::string_view name, std::string_view value);
  std::int32_t objIndex(std::int32_t id) const;

  // Fills the search list with every object (as after opening the dataset).
  void fillSearchList();

  // The IDs of a list in ascending order; the list is released.
  std::vector<std::int32_t> ids(std::int32_t list);
  // The IDs of the search list in ascending order (the list is kept).
  std::vector<std::int32_t> searchIds() const;
  // RunQuery's result as IDs.
  std::vector<std::int32_t> query(std::string_view text);

  ScriptedHost host;
  FrontCard card;
  ScriptedPrompts prompts;
  Dataset ds;
  QueryContext ctx{ds};
};

}  // namespace kenmo::testing
