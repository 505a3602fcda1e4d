// Parsing deeply nested queries: the time per level must stay flat as the depth grows (the parse
// stack grows by doubling), up to the nesting limit where the parser stops with a syntax error.
//
// Run: build/release/bench/query_nesting_bench
#include <benchmark/benchmark.h>

#include <string>

#include "query/query_parser.h"

namespace {

// Hands every condition the same list and forgets released ones.
class NullSelections : public kenmo::QuerySelections, public kenmo::Host {
 public:
  void reportMessage(int) override {}
  kenmo::Answer ask(kenmo::BoxKind, std::string_view, std::string_view) override {
    return kenmo::Answer::Cancel;
  }
  kenmo::Selection compare(std::string_view, std::string_view, kenmo::CompareOp) override {
    return {1, true};
  }
  kenmo::Selection cardValues(std::string_view, std::optional<std::string_view>) override {
    return {1, true};
  }
  kenmo::Selection blackboardValues(std::string_view, std::optional<std::string_view>) override {
    return {1, true};
  }
  kenmo::ObjectList complement(kenmo::ObjectList) override { return 1; }
  kenmo::ObjectList unite(kenmo::ObjectList, kenmo::ObjectList) override { return 1; }
  kenmo::ObjectList intersect(kenmo::ObjectList, kenmo::ObjectList) override { return 1; }
  void release(kenmo::ObjectList) override {}
};

// "((( a = 1 )))" nested state.range(0) deep.
void BM_BalancedNesting(benchmark::State& state) {
  const auto depth = static_cast<std::size_t>(state.range(0));
  std::string text = std::string(depth, '(') + "a = 1" + std::string(depth, ')');
  NullSelections s;
  for (auto _ : state) benchmark::DoNotOptimize(kenmo::parseQuery(text, s, s));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_BalancedNesting)->RangeMultiplier(2)->Range(500, 8000)->Complexity(benchmark::oN);

// Unbalanced "(" far past the limit: stops at the limit, whatever the length of the text.
void BM_UnbalancedPastTheLimit(benchmark::State& state) {
  std::string text(static_cast<std::size_t>(state.range(0)), '(');
  NullSelections s;
  for (auto _ : state) benchmark::DoNotOptimize(kenmo::parseQuery(text, s, s));
}
BENCHMARK(BM_UnbalancedPastTheLimit)->Arg(40'000)->Arg(1'000'000);

}  // namespace
