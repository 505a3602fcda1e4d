// Building and changing a dataset at 100,000 and 1,000,000 objects: the comma-delimited import,
// the text index read, the binary append of two halves, the binary load they are measured
// against, and giving every object a new pair of its own; and the same import into SQLite 3 (the
// `sqlite3` shell's .import and an index on each column) when that shell is installed.
//
// Each should take time proportional to its rows: compare ns_per_row across the sizes. The
// table is the generator's default (10 columns, a unique part number, a code column of 20,000
// values). index_bytes_per_pair is what the pair index beside the model holds per pair cell,
// tree_keys_bytes_per_pair what the hash of the trees' keys holds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "files/binary_append.h"
#include "files/binary_dataset_reader.h"
#include "files/binary_dataset_writer.h"
#include "files/cdf_import.h"
#include "files/text_index_reader.h"
#include "files/text_index_writer.h"
#include "shell/options.h"
#include "store/compaction.h"
#include "store/attributes.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "support/large_table.h"

namespace kenmo::bench {
namespace {

std::span<const std::uint8_t> asBytes(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

LargeTableShape shapeOf(std::int64_t rows, std::int64_t firstRow = 1) {
  LargeTableShape shape;
  shape.rows = rows;
  shape.firstRow = firstRow;
  return shape;
}

// Inputs are made once per size and kept for the whole run.
const std::string& tableOf(std::int64_t rows) {
  static std::map<std::int64_t, std::string> tables;
  auto [it, made] = tables.try_emplace(rows);
  if (made) it->second = largeTableCdf(shapeOf(rows));
  return it->second;
}

const std::vector<std::uint8_t>& binaryOf(std::int64_t rows, std::int64_t firstRow,
                                          bool compacted) {
  static std::map<std::tuple<std::int64_t, std::int64_t, bool>, std::vector<std::uint8_t>> files;
  auto [it, made] = files.try_emplace({rows, firstRow, compacted});
  if (made) {
    Dataset ds;
    buildLargeTable(ds, shapeOf(rows, firstRow));
    if (compacted) compact(ds);
    it->second = encodeBinaryDataset(ds, Options{});
  }
  return it->second;
}

const std::string& textIndexOf(std::int64_t rows) {
  static std::map<std::int64_t, std::string> texts;
  auto [it, made] = texts.try_emplace(rows);
  if (made) {
    Dataset ds;
    buildLargeTable(ds, shapeOf(rows));
    it->second = formatAsciiDataset(ds);
  }
  return it->second;
}

void reportRows(benchmark::State& state, std::int64_t rows) {
  state.counters["ns_per_row"] =
      benchmark::Counter(static_cast<double>(rows) * static_cast<double>(state.iterations()) / 1e9,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Per pair (each pair has one cell on its name's list): the pair index, and the tree key index
// (which holds every name, value and object).
void reportIndex(benchmark::State& state, const Dataset& ds) {
  const double pairs = static_cast<double>(ds.treeCount[4]);
  state.counters["index_bytes_per_pair"] =
      static_cast<double>(ds.scratch.pairIndex.bytes()) / pairs;
  state.counters["tree_keys_bytes_per_pair"] =
      static_cast<double>(ds.scratch.treeKeys.bytes()) / pairs;
}

void BM_ImportTable(benchmark::State& state) {
  const std::string& table = tableOf(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      Dataset ds;
      state.ResumeTiming();
      if (importCdfBytes(ds, asBytes(table)) != 1) state.SkipWithError("import failed");
      state.PauseTiming();
      reportIndex(state, ds);
    }
    state.ResumeTiming();
  }
  reportRows(state, state.range(0));
}

void BM_TextIndexRead(benchmark::State& state) {
  const std::string& text = textIndexOf(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    {
      Dataset ds;
      state.ResumeTiming();
      if (readAsciiDatasetBytes(ds, asBytes(text)) != 1) state.SkipWithError("read failed");
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  reportRows(state, state.range(0));
}

// The load of the whole dataset, which the read and the append are measured against.
void BM_BinaryLoad(benchmark::State& state) {
  const std::vector<std::uint8_t>& file = binaryOf(state.range(0), 1, state.range(1) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    {
      Dataset ds;
      Options options;
      state.ResumeTiming();
      if (readBinaryDatasetBytes(ds, options, file) != 1) state.SkipWithError("load failed");
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  reportRows(state, state.range(0));
}

// Loads the first half and appends the second (rows past the first half's, values shared).
void BM_AppendHalves(benchmark::State& state) {
  const std::int64_t half = state.range(0) / 2;
  const std::vector<std::uint8_t>& first = binaryOf(half, 1, state.range(1) != 0);
  const std::vector<std::uint8_t>& second = binaryOf(half, half + 1, state.range(1) != 0);
  for (auto _ : state) {
    state.PauseTiming();
    {
      Dataset ds;
      Options options;
      state.ResumeTiming();
      if (readBinaryDatasetBytes(ds, options, first) != 1 ||
          appendBinaryDataset(ds, std::span(second).subspan(10)) != 1) {
        state.SkipWithError("append failed");
      }
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  reportRows(state, state.range(0));
}

// Every object gets a pair of a new name with a value of its own, filed in value order.
void BM_NewPairForEveryObject(benchmark::State& state) {
  const std::vector<std::uint8_t>& file = binaryOf(state.range(0), 1, false);
  for (auto _ : state) {
    state.PauseTiming();
    {
      Dataset ds;
      Options options;
      readBinaryDatasetBytes(ds, options, file);
      const std::int32_t name = findOrCreateName(ds, "Serial", true, false);
      state.ResumeTiming();
      for (std::int32_t obj = 1; obj <= ds.objs.header.count; ++obj) {
        if (ds.objs[obj].id == 0) continue;
        const std::int32_t value = findOrCreateValue(
            ds, std::to_string((static_cast<std::uint64_t>(obj) * 40503u) % 1000003u), true, false);
        std::int32_t pair = findPair(ds, name, value);
        if (pair == 0) pair = createPair(ds, name, value, 0, true);
        linkObjectPair(ds, obj, pair);
      }
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  reportRows(state, state.range(0));
}

// The same table into SQLite 3 through its shell: .import, then an index on each column.
void BM_SqliteImportAndIndex(benchmark::State& state) {
  if (std::system("sqlite3 -version > /dev/null 2>&1") != 0) {
    state.SkipWithError("no sqlite3 shell");
    return;
  }
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kenmo_sqlite_bench";
  std::filesystem::create_directories(dir);
  const std::string csv = (dir / "table.csv").string();
  const std::string script = (dir / "import.sql").string();
  const std::string db = (dir / "table.db").string();
  std::ofstream(csv, std::ios::binary) << tableOf(state.range(0));
  {
    std::ofstream sql(script);
    sql << ".mode csv\n.import " << csv << " t\n";
    const LargeTableShape shape = shapeOf(state.range(0));
    for (std::size_t c = 0; c < shape.distinct.size(); ++c) {
      sql << "CREATE INDEX i" << c << " ON t(\"" << largeTableHeading(static_cast<int>(c))
          << "\");\n";
    }
  }
  const std::string command = "sqlite3 " + db + " < " + script;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove(db);
    state.ResumeTiming();
    if (std::system(command.c_str()) != 0) state.SkipWithError("sqlite3 failed");
  }
  std::filesystem::remove_all(dir);
  reportRows(state, state.range(0));
}

#define KENMO_SIZES ->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1)
BENCHMARK(BM_ImportTable) KENMO_SIZES;
BENCHMARK(BM_SqliteImportAndIndex) KENMO_SIZES->UseRealTime();
BENCHMARK(BM_TextIndexRead) KENMO_SIZES;
// The second argument 1: the files as every save leaves them (compacted, each list's cells in
// a row); 0: as building the dataset object by object left its tables, the cells scattered.
#define KENMO_LAYOUTS \
  ->ArgsProduct({{100000, 1000000}, {0, 1}})->Unit(benchmark::kMillisecond)->Iterations(1)
BENCHMARK(BM_BinaryLoad) KENMO_LAYOUTS;
BENCHMARK(BM_AppendHalves) KENMO_LAYOUTS;
BENCHMARK(BM_NewPairForEveryObject) KENMO_SIZES;

}  // namespace
}  // namespace kenmo::bench
