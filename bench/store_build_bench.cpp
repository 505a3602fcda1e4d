// Building datasets through the store's hot paths: createPair (sorted insertion by value) and
// linkObjectPair. With a bounded number of values per name the build should take time
// proportional to the number of object-pair links: compare items_per_second (links per second)
// across the sizes.
//
// BM_BuildLikeAReader goes the way the file readers do (names and values looked up in their
// trees, findPair before createPair); BM_BuildSynthetic uses the benchmarks' shared generator,
// which keeps its pairs at hand and so measures createPair and linkObjectPair alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "store/attributes.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/records.h"
#include "support/synthetic_dataset.h"

namespace kenmo::bench {
namespace {

constexpr int kPairsPerObject = 10;
constexpr int kNames = 20;
constexpr int kValuesPerName = 100;

// Value texts of every kind, so that the sorted insertion compares numbers, dates and text.
std::string valueText(int name, int v) {
  switch (name % 4) {
    case 0:
      return std::to_string(v * 7 % kValuesPerName);
    case 1:
      return std::to_string(v % 10) + "." + std::to_string(v);
    case 2: {
      char date[16];
      std::snprintf(date, sizeof date, "%02d-%02d-%02d", 1 + v % 28, 1 + v % 12, 90 + v % 10);
      return date;
    }
    default:
      return "Value " + std::to_string(v * 13 % kValuesPerName);
  }
}

bool buildLikeAReader(Dataset& ds, int objects) {
  for (int i = 1; i <= objects; ++i) {
    const std::int32_t obj = createObject(ds, i, 0, "PLOTS\\OBJ" + std::to_string(i) + ".HPG",
                                          0x0101, "Object " + std::to_string(i), 0);
    if (obj == 0) return false;
    if (i > ds.maxObjectId) ds.maxObjectId = i;
    for (int k = 0; k < kPairsPerObject; ++k) {
      const int name = (i + k * 3) % kNames;
      const int v = (i * 31 + k * 17) % kValuesPerName;
      const std::int32_t n = findOrCreateName(ds, "Name" + std::to_string(name), true, false);
      const std::int32_t value = findOrCreateValue(ds, valueText(name, v), true, false);
      std::int32_t pair = findPair(ds, n, value);
      if (pair == 0) pair = createPair(ds, n, value, 0, true);
      if (pair == 0) return false;
      linkObjectPair(ds, obj, pair);
    }
  }
  return true;
}

// items_per_second counts object-pair links: its inverse is the time per link.
void reportLinks(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * state.range(0) * kPairsPerObject);
}

void BM_BuildLikeAReader(benchmark::State& state) {
  for (auto _ : state) {
    Dataset ds;
    if (!buildLikeAReader(ds, static_cast<int>(state.range(0)))) state.SkipWithError("no memory");
    benchmark::DoNotOptimize(ds.treeCount[4]);
  }
  reportLinks(state);
}

void BM_BuildSynthetic(benchmark::State& state) {
  SyntheticDatasetShape shape;
  shape.objects = static_cast<std::int32_t>(state.range(0));
  shape.names = kNames;
  shape.valuesPerName = kValuesPerName;
  shape.pairsPerObject = kPairsPerObject;
  for (auto _ : state) {
    Dataset ds;
    if (!buildSyntheticDataset(ds, shape)) state.SkipWithError("no memory");
    benchmark::DoNotOptimize(ds.treeCount[4]);
  }
  reportLinks(state);
}

// A multi-object edit that gives every object a new description (free the old string, store the
// new one) in a heap with no room left: each store reuses a gap, which must not cost a scan of the
// heap. Half the new texts are longer than the old ones, so gaps too small accumulate.
void BM_ReplaceDescriptions(benchmark::State& state) {
  SyntheticDatasetShape shape;
  shape.objects = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Dataset ds;
    if (!buildSyntheticDataset(ds, shape)) state.SkipWithError("no memory");
    state.ResumeTiming();
    for (std::int32_t i = 1; i <= ds.objs.header.count; ++i) {
      Obj& o = ds.objs[i];
      if (o.id == 0) continue;
      freeString(ds, o.description);
      o.description = storeString(ds, (i % 2 ? "Edited object " : "Object ") + std::to_string(i));
    }
    benchmark::DoNotOptimize(ds.chars.header.count);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(BM_ReplaceDescriptions)
    ->Arg(50000)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildLikeAReader)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildSynthetic)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kenmo::bench
