// The multi-object edits and merges on a large dataset: each should take time proportional to
// the objects it touches. Run with the sizes 50k, 100k and 200k objects (10 pairs each) and
// compare the times; the dataset is built outside the timed part.
//
// BM_AddPairToHalf: one new pair given to every other object.
// BM_MergeTwoValues: two values of one name, each held by a quarter of the objects (a tenth of
// them overlapping), merged into one.
// BM_DeleteHalf: every other object deleted (as kenmo-tool edit --delete may).
// BM_UndoCopy: the one-level undo copy (time and size).
// BM_RenameName / BM_MergeName: a name with 20 values (100,000 object links at 200k)
// renamed to a new text / merged into another name, its 20 pairs moved into that name's value
// order (the generator gives each name values of its own, so none fuse there).
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "editing/edit_undo.h"
#include "editing/multi_object_edits.h"
#include "editing/rename_attributes.h"
#include "platform/silent_host.h"
#include "store/tree_index.h"
#include "support/synthetic_dataset.h"

namespace kenmo::bench {
namespace {

// Agrees to every merge.
class AgreeingHost : public SilentHost {
 public:
  Answer ask(BoxKind, std::string_view, std::string_view) override { return Answer::Ok; }
};

std::unique_ptr<Dataset> build(std::int32_t objects) {
  auto ds = std::make_unique<Dataset>();
  SyntheticDatasetShape shape;
  shape.objects = objects;
  shape.names = 20;
  shape.valuesPerName = 20;
  shape.pairsPerObject = 10;
  if (!buildSyntheticDataset(*ds, shape)) return nullptr;
  return ds;
}

std::vector<std::int32_t> everyOther(const Dataset& ds) {
  std::vector<std::int32_t> objs;
  bool take = true;
  treeWalk(ds, kObjectsTree, [&](std::int32_t node) {
    if (take) objs.push_back(ds.trees[node].key);
    take = !take;
  });
  return objs;
}

void BM_AddPairToHalf(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Dataset> ds = build(static_cast<std::int32_t>(state.range(0)));
    const std::vector<std::int32_t> objs = everyOther(*ds);
    state.ResumeTiming();
    const std::int32_t pair = findOrMakePair(*ds, "Tag", "added");
    benchmark::DoNotOptimize(addPairToObjects(*ds, pair, objs, EditMode::Apply));
    state.PauseTiming();
    ds.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) / 2);
}

void BM_MergeTwoValues(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  AgreeingHost host;
  Options options;
  options.confirmMultiple = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Dataset> ds = build(n);
    std::vector<std::int32_t> all;
    treeWalk(*ds, kObjectsTree, [&](std::int32_t node) { all.push_back(ds->trees[node].key); });
    const std::size_t quarter = all.size() / 4;
    const std::size_t overlap = all.size() / 10;
    std::vector<std::int32_t> first(all.begin(), all.begin() + quarter);
    std::vector<std::int32_t> second(all.begin() + quarter - overlap,
                                     all.begin() + 2 * quarter - overlap);
    addPairToObjects(*ds, findOrMakePair(*ds, "Merge", "A"), first, EditMode::Apply);
    addPairToObjects(*ds, findOrMakePair(*ds, "Merge", "B"), second, EditMode::Apply);
    const std::int32_t b = treeFindKey(*ds, kValuesTree, "B", 0);
    state.ResumeTiming();
    if (!renameValue(*ds, host, options, b, "A").merged) state.SkipWithError("not merged");
    state.PauseTiming();
    ds.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * n / 2);
}

void BM_DeleteHalf(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Dataset> ds = build(static_cast<std::int32_t>(state.range(0)));
    const std::vector<std::int32_t> objs = everyOther(*ds);
    state.ResumeTiming();
    benchmark::DoNotOptimize(deleteObjects(*ds, objs, EditMode::Apply));
    state.PauseTiming();
    ds.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) / 2);
}

// The undo copy taken before every command: its time and, as a counter, its bytes.
void BM_UndoCopy(benchmark::State& state) {
  std::unique_ptr<Dataset> ds = build(static_cast<std::int32_t>(state.range(0)));
  std::int64_t bytes = 0;
  for (auto _ : state) {
    std::optional<DatasetSnapshot> copy = takeSnapshot(*ds, 0);
    bytes = copy ? snapshotBytes(*copy) : 0;
    benchmark::DoNotOptimize(copy);
  }
  state.counters["copy_MB"] = static_cast<double>(bytes) / 1e6;
}

void renameNameBench(benchmark::State& state, const char* text) {
  AgreeingHost host;
  Options options;
  options.confirmMultiple = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<Dataset> ds = build(static_cast<std::int32_t>(state.range(0)));
    const std::int32_t name = treeFindKey(*ds, kNamesTree, "Name0", 0);
    state.ResumeTiming();
    if (!renameName(*ds, host, options, name, text, true).done) state.SkipWithError("refused");
    state.PauseTiming();
    ds.reset();
    state.ResumeTiming();
  }
}

void BM_RenameName(benchmark::State& state) { renameNameBench(state, "Renamed"); }
void BM_MergeName(benchmark::State& state) { renameNameBench(state, "Name1"); }

BENCHMARK(BM_AddPairToHalf)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_MergeTwoValues)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DeleteHalf)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_UndoCopy)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_RenameName)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_MergeName)->Arg(50000)->Arg(100000)->Arg(200000)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace kenmo::bench
