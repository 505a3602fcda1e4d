// Binary dataset load and save against plainly reading the file's bytes into memory.
//
// The file: 200,000 objects with 10 pairs each (20 names of 100 values), 10 frames of 5 spots.
// Compare BM_LoadBinaryDataset with BM_ReadFileBytesFresh (bytes_per_second, same run): a load
// allocates its tables anew each time, so the fair reference reads into a newly allocated buffer.
// BM_ReadFileBytesWarm reuses one buffer (no page faults) and is reported beside it. Compare
// BM_SaveBinaryDataset (compaction included) with BM_LoadBinaryDataset.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "files/binary_dataset_reader.h"
#include "files/binary_dataset_writer.h"
#include "files/whole_file.h"
#include "support/synthetic_dataset.h"

namespace kenmo::bench {
namespace {

struct BenchFiles {
  std::string dataset;
  std::string saved;
  std::int64_t bytes = 0;
};

// Writes the benchmark's dataset once per run.
const BenchFiles& benchFiles() {
  static const BenchFiles files = [] {
    BenchFiles f;
    auto dir = std::filesystem::temp_directory_path() / "kenmo-binary-dataset-bench";
    std::filesystem::create_directories(dir);
    f.dataset = (dir / "synthetic.duv").string();
    f.saved = (dir / "saved.duv").string();
    Dataset ds;
    SyntheticDatasetShape shape;
    shape.objects = 200000;
    shape.names = 20;
    shape.valuesPerName = 100;
    shape.pairsPerObject = 10;
    if (!buildSyntheticDataset(ds, shape) || writeBinaryDataset(ds, Options{}, f.dataset) != 1) {
      std::fprintf(stderr, "cannot build the benchmark dataset\n");
      std::exit(1);
    }
    f.bytes = static_cast<std::int64_t>(std::filesystem::file_size(f.dataset));
    return f;
  }();
  return files;
}

void BM_ReadFileBytesWarm(benchmark::State& state) {
  const BenchFiles& files = benchFiles();
  std::vector<std::uint8_t> bytes;
  for (auto _ : state) {
    if (readWholeFile(files.dataset, bytes) != WholeFileRead::Ok) state.SkipWithError("read");
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * files.bytes);
}

void BM_ReadFileBytesFresh(benchmark::State& state) {
  const BenchFiles& files = benchFiles();
  for (auto _ : state) {
    std::vector<std::uint8_t> bytes;
    if (readWholeFile(files.dataset, bytes) != WholeFileRead::Ok) state.SkipWithError("read");
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * files.bytes);
}

void BM_LoadBinaryDataset(benchmark::State& state) {
  const BenchFiles& files = benchFiles();
  for (auto _ : state) {
    Dataset ds;
    Options options;
    if (readBinaryDataset(ds, options, files.dataset) != 1) state.SkipWithError("load");
    benchmark::DoNotOptimize(ds.objs.slots.data());
  }
  state.SetBytesProcessed(state.iterations() * files.bytes);
}

void BM_SaveBinaryDataset(benchmark::State& state) {
  const BenchFiles& files = benchFiles();
  for (auto _ : state) {
    state.PauseTiming();
    auto ds = std::make_unique<Dataset>();
    Options options;
    if (readBinaryDataset(*ds, options, files.dataset) != 1) state.SkipWithError("load");
    state.ResumeTiming();
    if (writeBinaryDataset(*ds, options, files.saved) != 1) state.SkipWithError("save");
    state.PauseTiming();
    ds.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(state.iterations() * files.bytes);
}

BENCHMARK(BM_ReadFileBytesWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadFileBytesFresh)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadBinaryDataset)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveBinaryDataset)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kenmo::bench
