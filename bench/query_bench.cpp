// Query evaluation against SQLite on the same data: 1,000,000 objects with 10 pairs each, the
// names having 10 to 10,000 distinct values (KENMO_BENCH_OBJECTS sets another object count).
// SQLite holds the pairs in a table (object, name, value) with the covering indexes
// (name, value, object) and (object, name, value), runs each query as a prepared statement in
// its natural plan (a self-join for AND) and must return the same object IDs as ours before
// either side is timed. Also times narrowing the search list and one undo step on that dataset.
//
// Run: build/release/bench/query_bench [--benchmark_filter=...]; KENMO_BENCH_WRITE=file.duv
// also writes the dataset as a binary file, which compacts its tables as every save does: the
// queries then run on the layout that a loaded file has, rather than the scattered lists that
// building the dataset object by object leaves.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "files/binary_dataset_writer.h"
#include "query/dataset_selections.h"
#include "query/search_list.h"
#include "store/attributes.h"
#include "store/list_walk.h"
#include "store/object_links.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/records.h"

namespace kenmo::bench {
namespace {

std::int32_t objectCount() {
  static const std::int32_t count = [] {
    const char* text = std::getenv("KENMO_BENCH_OBJECTS");
    const long n = text ? std::strtol(text, nullptr, 10) : 0;
    return n > 0 && n <= 100'000'000 ? static_cast<std::int32_t>(n) : 1'000'000;
  }();
  return count;
}

struct NameShape {
  const char* name;
  int values;
  bool integer;  // values are the integers 0..values-1, else text prefix + number
  const char* prefix;
};

constexpr NameShape kNames[] = {
    {"Colour", 10, false, "c"},  {"Shape", 20, false, "s"}, {"Grade", 50, true, ""},
    {"Zone", 100, false, "z"},   {"Batch", 200, true, ""},  {"Site", 500, false, "site"},
    {"Size", 1000, true, ""},    {"Lot", 2000, true, ""},   {"Part", 5000, false, "p"},
    {"Code", 10000, false, "k"},
};

std::string valueText(const NameShape& n, int v) {
  if (n.integer) return std::to_string(v);
  char text[32];
  std::snprintf(text, sizeof text, "%s%04d", n.prefix, v);
  return text;
}

// A deterministic mix of object and name, so that the names' values are independent.
int valueOf(const NameShape& n, std::int32_t id, int k) {
  std::uint64_t x = static_cast<std::uint64_t>(id) * 0x9E3779B97F4A7C15u +
                    static_cast<std::uint64_t>(k + 1) * 0xBF58476D1CE4E5B9u;
  x ^= x >> 31;
  x *= 0x94D049BB133111EBu;
  x ^= x >> 29;
  return static_cast<int>(x % static_cast<std::uint64_t>(n.values));
}

struct Fixture {
  Dataset ds;
  QueryContext ctx{ds};
  sqlite3* db = nullptr;
};

void check(int rc, sqlite3* db) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(db));
    std::abort();
  }
}

void buildDataset(Dataset& ds) {
  std::vector<std::vector<std::int32_t>> pairs;
  for (const NameShape& n : kNames) {
    std::int32_t name = findOrCreateName(ds, n.name, true, false);
    auto& row = pairs.emplace_back();
    for (int v = 0; v < n.values; ++v) {
      std::int32_t value = findOrCreateValue(ds, valueText(n, v), true, false);
      row.push_back(createPair(ds, name, value, 0, true));
    }
  }
  const std::int32_t objects = objectCount();
  for (std::int32_t id = 1; id <= objects; ++id) {
    std::int32_t obj = createObject(ds, id, 0, {}, 0, "Object " + std::to_string(id), 0);
    for (int k = 0; k < 10; ++k) linkObjectPair(ds, obj, pairs[k][valueOf(kNames[k], id, k)]);
  }
  ds.maxObjectId = objects;
}

void buildSqlite(sqlite3*& db) {
  check(sqlite3_open(":memory:", &db), db);
  check(sqlite3_exec(db,
                     "PRAGMA case_sensitive_like=ON; PRAGMA journal_mode=OFF; "
                     "PRAGMA synchronous=OFF; CREATE TABLE t(object INTEGER, name TEXT, value);",
                     nullptr, nullptr, nullptr),
        db);
  check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db);
  sqlite3_stmt* insert = nullptr;
  check(sqlite3_prepare_v2(db, "INSERT INTO t VALUES (?, ?, ?)", -1, &insert, nullptr), db);
  const std::int32_t objects = objectCount();
  for (std::int32_t id = 1; id <= objects; ++id) {
    for (int k = 0; k < 10; ++k) {
      const NameShape& n = kNames[k];
      int v = valueOf(n, id, k);
      sqlite3_bind_int(insert, 1, id);
      sqlite3_bind_text(insert, 2, n.name, -1, SQLITE_STATIC);
      if (n.integer) {
        sqlite3_bind_int(insert, 3, v);
      } else {
        std::string text = valueText(n, v);
        sqlite3_bind_text(insert, 3, text.c_str(), -1, SQLITE_TRANSIENT);
      }
      check(sqlite3_step(insert), db);
      sqlite3_reset(insert);
    }
  }
  sqlite3_finalize(insert);
  check(sqlite3_exec(db,
                     "COMMIT; CREATE INDEX t_name_value ON t(name, value, object); "
                     "CREATE INDEX t_object ON t(object, name, value); ANALYZE;",
                     nullptr, nullptr, nullptr),
        db);
}

Fixture& fixture() {
  static Fixture* f = [] {
    auto* made = new Fixture;
    buildDataset(made->ds);
    // KENMO_BENCH_WRITE=path also saves the dataset, for timing kenmo-tool on the same data.
    if (const char* path = std::getenv("KENMO_BENCH_WRITE");
        path && writeBinaryDataset(made->ds, Options{}, path) != 1) {
      std::fprintf(stderr, "cannot write %s\n", path);
    }
    resetSearchList(made->ctx, true);
    buildSqlite(made->db);
    return made;
  }();
  return *f;
}

std::vector<std::int32_t> ourIds(Fixture& f, const char* query) {
  ObjectList list = runQuery(f.ctx, query);
  std::vector<std::int32_t> ids;
  forEachCell(f.ds, list,
              [&](std::int32_t cell) { ids.push_back(f.ds.objs[f.ds.lists[cell].item].id); });
  freeList(f.ds, list);
  return ids;
}

std::vector<std::int32_t> sqliteIds(sqlite3_stmt* stmt) {
  std::vector<std::int32_t> ids;
  while (sqlite3_step(stmt) == SQLITE_ROW) ids.push_back(sqlite3_column_int(stmt, 0));
  sqlite3_reset(stmt);
  return ids;
}

struct QueryPair {
  const char* name;
  const char* ours;
  const char* sql;
};

// One row per kind of query. AND is the self-join over the object, written CROSS JOIN with the
// smaller term first: SQLite's statistics cannot tell two (name, value) terms apart, and the
// order fixes its best plan. AND NOT is NOT EXISTS on the object index.
constexpr QueryPair kQueries[] = {
    {"equality", "Zone = z0042", "SELECT object FROM t WHERE name='Zone' AND value='z0042'"},
    {"integer_range_100", "Size < 100", "SELECT object FROM t WHERE name='Size' AND value < 100"},
    {"integer_range_500", "Size < 500", "SELECT object FROM t WHERE name='Size' AND value < 500"},
    {"text_range_5000", "Code < k5000",
     "SELECT object FROM t WHERE name='Code' AND value < 'k5000'"},
    {"like_prefix", "Code LIKE \"k012%\"",
     "SELECT object FROM t WHERE name='Code' AND value LIKE 'k012%'"},
    {"or_of_4_equalities", "Zone = z0001 OR Zone = z0002 OR Zone = z0003 OR Zone = z0004",
     "SELECT object FROM t WHERE name='Zone' AND value IN ('z0001','z0002','z0003','z0004')"},
    {"and_of_equalities", "Colour = c0003 AND Zone = z0042",
     "SELECT a.object FROM t a CROSS JOIN t b ON b.object = a.object AND b.name = 'Colour' AND "
     "b.value = 'c0003' WHERE a.name = 'Zone' AND a.value = 'z0042'"},
    {"and_one_selective", "Colour = c0003 AND Code = k0042",
     "SELECT a.object FROM t a CROSS JOIN t b ON b.object = a.object AND b.name = 'Colour' AND "
     "b.value = 'c0003' WHERE a.name = 'Code' AND a.value = 'k0042'"},
    {"and_not", "Zone = z0042 AND NOT Colour = c0003",
     "SELECT a.object FROM t a WHERE a.name = 'Zone' AND a.value = 'z0042' AND NOT EXISTS "
     "(SELECT 1 FROM t b WHERE b.object = a.object AND b.name = 'Colour' AND b.value = 'c0003')"},
};
constexpr int kQueryKinds = static_cast<int>(std::size(kQueries));

sqlite3_stmt* prepare(Fixture& f, const char* sql) {
  sqlite3_stmt* stmt = nullptr;
  check(sqlite3_prepare_v2(f.db, sql, -1, &stmt, nullptr), f.db);
  return stmt;
}

// Both sides must find the same objects before either is timed.
void verify(Fixture& f, const QueryPair& q, benchmark::State& state) {
  std::vector<std::int32_t> ours = ourIds(f, q.ours);
  sqlite3_stmt* stmt = prepare(f, q.sql);
  std::vector<std::int32_t> theirs = sqliteIds(stmt);
  sqlite3_finalize(stmt);
  std::sort(ours.begin(), ours.end());
  std::sort(theirs.begin(), theirs.end());
  if (ours != theirs || ours.empty()) state.SkipWithError("results differ");
  state.counters["objects"] = static_cast<double>(ours.size());
}

void BM_Kenmo(benchmark::State& state) {
  Fixture& f = fixture();
  const QueryPair& q = kQueries[state.range(0)];
  state.SetLabel(q.name);
  verify(f, q, state);
  for (auto _ : state) benchmark::DoNotOptimize(ourIds(f, q.ours));
}

void BM_Sqlite(benchmark::State& state) {
  Fixture& f = fixture();
  const QueryPair& q = kQueries[state.range(0)];
  state.SetLabel(q.name);
  verify(f, q, state);
  sqlite3_stmt* stmt = prepare(f, q.sql);
  for (auto _ : state) benchmark::DoNotOptimize(sqliteIds(stmt));
  sqlite3_finalize(stmt);
}

// Each run of query state.range(0) after every index beside the model is dropped, and with
// `linksChecked` after the link check too.
void runFirstQueries(benchmark::State& state, bool linksChecked) {
  Fixture& f = fixture();
  const QueryPair& q = kQueries[state.range(0)];
  state.SetLabel(q.name);
  verify(f, q, state);
  for (auto _ : state) {
    state.PauseTiming();
    dropIndexes(f.ds);
    if (linksChecked) checkObjectLinks(f.ds);
    state.ResumeTiming();
    benchmark::DoNotOptimize(ourIds(f, q.ours));
  }
}

// The same queries each on a dataset whose indexes beside the model are all gone and whose
// links are not known to agree, as after a compaction or an undo of the tables: the query pays
// for what it reads.
void BM_KenmoFirstQuery(benchmark::State& state) {
  runFirstQueries(state, false);
}

// The first query after a load (one run of kenmo-tool query): the load's check has followed
// every link both ways and found the two sides alike (store/object_links.h), so that short
// sides of ANDs may test objects by their pairs.
void BM_KenmoFirstQueryChecked(benchmark::State& state) {
  runFirstQueries(state, true);
}

BENCHMARK(BM_Kenmo)->DenseRange(0, kQueryKinds - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_KenmoFirstQuery)->DenseRange(0, kQueryKinds - 1)->Unit(benchmark::kMillisecond);
// The check between runs takes far longer than most queries: a fixed count of runs.
BENCHMARK(BM_KenmoFirstQueryChecked)
    ->DenseRange(0, kQueryKinds - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK(BM_Sqlite)->DenseRange(0, kQueryKinds - 1)->Unit(benchmark::kMillisecond);

// One narrowing from the whole dataset (depth 0 to 1) or from a narrowed list (1 to 2), and one
// undo step back from depth 2; the query itself is not timed.
void BM_NarrowAndUndo(benchmark::State& state) {
  Fixture& f = fixture();
  const int step = static_cast<int>(state.range(0));
  state.SetLabel(step == 0 ? "narrow_from_all" : step == 1 ? "narrow_again" : "undo_step");
  for (auto _ : state) {
    state.PauseTiming();
    resetSearchList(f.ctx, false);
    ObjectList first = runQuery(f.ctx, "Colour <> c0003");
    ObjectList second = runQuery(f.ctx, "Zone <> z0042");
    if (step > 0) narrowSearchList(f.ctx, first);
    if (step > 1) narrowSearchList(f.ctx, second);
    state.ResumeTiming();
    if (step == 0) narrowSearchList(f.ctx, first);
    if (step == 1) narrowSearchList(f.ctx, second);
    if (step == 2) undoSearchStep(f.ctx);
    state.PauseTiming();
    if (step == 0) freeList(f.ds, second);
    state.ResumeTiming();
  }
  state.counters["listed"] = f.ds.searchCount;
}

BENCHMARK(BM_NarrowAndUndo)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace kenmo::bench
