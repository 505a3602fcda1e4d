// Counting the objects of the search list per value of a name, as the Filter and Values dialogs
// show it: 1,000 values over a search list of 1,000,000 objects (goal: under 100 ms), and over
// half of them after a narrowing.
#include <benchmark/benchmark.h>

#include "query/query_context.h"
#include "query/search_list.h"
#include "query/value_counts.h"
#include "store/list_algebra.h"
#include "store/list_walk.h"
#include "store/tree_index.h"
#include "support/synthetic_dataset.h"

namespace kenmo::bench {
namespace {

struct CountWorld {
  Dataset ds;
  std::int32_t name = 0;
  CountWorld() {
    SyntheticDatasetShape shape;
    shape.objects = 1'000'000;
    shape.names = 10;
    shape.valuesPerName = 1000;
    shape.pairsPerObject = 10;
    shape.frames = 0;
    buildSyntheticDataset(ds, shape);
    QueryContext ctx(ds);
    resetSearchList(ctx, true);
    // The first name with pairs.
    for (std::int32_t a = 1; a <= ds.atts.header.count && name == 0; ++a)
      if (ds.atts[a].pairs != 0 && ds.pairs[ds.lists[ds.atts[a].pairs].item].name == a) name = a;
  }
  static CountWorld& get() {
    static CountWorld world;
    return world;
  }
};

void BM_ValueCountsWholeList(benchmark::State& state) {
  CountWorld& w = CountWorld::get();
  std::size_t values = 0;
  for (auto _ : state) {
    auto counts = valueCountsInSearch(w.ds, w.name);
    values = counts.size();
    benchmark::DoNotOptimize(counts);
  }
  state.counters["values"] = static_cast<double>(values);
  state.counters["search_objects"] = w.ds.searchCount;
}
BENCHMARK(BM_ValueCountsWholeList)->Unit(benchmark::kMillisecond);

void BM_ValueCountsHalfList(benchmark::State& state) {
  CountWorld& w = CountWorld::get();
  // Every other object of the search list, kept as the list while this benchmark runs.
  std::int32_t whole = w.ds.searchList;
  std::int32_t half = 0;
  bool take = true;
  forEachItem(w.ds, whole, [&](std::int32_t obj) {
    if (take) listPush(w.ds, half, obj);
    take = !take;
  });
  w.ds.searchList = half;
  for (auto _ : state) benchmark::DoNotOptimize(valueCountsInSearch(w.ds, w.name));
  w.ds.searchList = whole;
}
BENCHMARK(BM_ValueCountsHalfList)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kenmo::bench
