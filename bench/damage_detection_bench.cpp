// How much damage to a binary dataset file is noticed: every single-bit flip and every byte
// inverted in the demo dataset, loaded as File > Open loads it (first-line recognition, then the
// binary reader with its consistency check).
//
// Counters: `caught` is the share of changed files that are turned away (messages 25, 8, 11) or
// load with message 46; `harmless` the share that load silently and mean what the unchanged
// file means (re-encoded alike once the fields that carry nothing are set aside: header handles,
// growth steps and capacities, the reserved fields of pairs and tree nodes); `silent` the rest,
// damage that goes unnoticed, and `silent_in_text` the part of it that lies in the string heap
// (a changed letter of a name or description, which nothing but a checksum can tell from the
// right one). BM_DemoWithoutTrailer measures the file as older programs wrote it;
// BM_DemoWithTrailer as this program writes it. Run by hand: the demo file is named by
// KENMO_DEMO_DATASET at build time or by the environment variable of the same name.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "files/binary_dataset_format.h"
#include "files/binary_dataset_reader.h"
#include "files/binary_dataset_writer.h"
#include "files/dataset_file_recognition.h"
#include "files/whole_file.h"

namespace kenmo::bench {
namespace {

class CountingHost : public Host {
 public:
  void reportMessage(int number) override { warned = warned || number == 46; }
  Answer ask(BoxKind, std::string_view, std::string_view) override { return Answer::No; }
  bool warned = false;
};

std::string demoPath() {
  if (const char* env = std::getenv("KENMO_DEMO_DATASET")) return env;
  return KENMO_DEMO_DATASET;
}

// Clears what a file may hold in any state without a change of meaning.
void setAsideMeaninglessFields(Dataset& ds) {
  for (TableHeader* h : {&ds.atts.header, &ds.pairs.header, &ds.objs.header, &ds.lists.header,
                         &ds.trees.header, &ds.chars.header}) {
    h->handle = 0;
    h->growStep = 0;
    h->capacity = 0;
  }
  for (Pair& p : ds.pairs.slots) p.reserved = 0;
  for (TreeNode& n : ds.trees.slots) n.reserved = 0;
}

struct Outcome {
  bool caught = false;
  std::vector<std::uint8_t> reencoded;  // when loaded silently
};

Outcome loadAsOpened(std::span<const std::uint8_t> file) {
  Outcome out;
  if (recogniseDatasetContent(file.first(std::min(file.size(), kRecognitionBytes))) !=
      DatasetContent::Binary) {
    out.caught = true;
    return out;
  }
  CountingHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  Options options;
  const int result = readBinaryDatasetBytes(ds, options, file);
  out.caught = result != 1 || host.warned;
  if (!out.caught) {
    setAsideMeaninglessFields(ds);
    out.reencoded = encodeBinaryDataset(ds, options);
  }
  return out;
}

struct DemoFile {
  std::vector<std::uint8_t> bytes;
  std::size_t heapStart = 0;  // the string heap's bytes in the file
  std::size_t heapEnd = 0;
};

template <typename T>
std::size_t tableBytes(const T& t) {
  const std::size_t records = t.header.count > 0 ? static_cast<std::size_t>(t.header.count) + 1 : 0;
  return binary_dataset::kTableHeaderBytes + records * T::kRecordSize;
}

// The demo's bytes as this program saves them, with or without the trailer.
DemoFile demoFile(bool trailer) {
  DemoFile file;
  Dataset ds;
  Options options;
  if (readBinaryDataset(ds, options, demoPath()) != 1) return file;
  file.bytes = encodeBinaryDataset(ds, options);
  if (!trailer) file.bytes.resize(file.bytes.size() - binary_dataset::kTrailerBytes);
  // Magic, tag 9 with its payload, tag 13, then the tables in their file order.
  file.heapStart = 10 + 5 + 1 + tableBytes(ds.atts) + tableBytes(ds.pairs) + tableBytes(ds.objs) +
                   tableBytes(ds.lists) + tableBytes(ds.trees) + binary_dataset::kTableHeaderBytes;
  file.heapEnd = file.heapStart + tableBytes(ds.chars) - binary_dataset::kTableHeaderBytes;
  return file;
}

void measure(benchmark::State& state, bool trailer) {
  DemoFile demo = demoFile(trailer);
  std::vector<std::uint8_t>& file = demo.bytes;
  if (file.empty()) {
    state.SkipWithError("the demo dataset does not load");
    return;
  }
  const std::vector<std::uint8_t> reference = loadAsOpened(file).reencoded;
  double changes = 0;
  double caught = 0;
  double harmless = 0;
  double inText = 0;
  for (auto _ : state) {
    changes = caught = harmless = inText = 0;
    for (std::size_t at = 0; at < file.size(); ++at) {
      for (int mask : {1, 2, 4, 8, 16, 32, 64, 128, 255}) {
        file[at] = static_cast<std::uint8_t>(file[at] ^ mask);
        Outcome o = loadAsOpened(file);
        file[at] = static_cast<std::uint8_t>(file[at] ^ mask);
        changes += 1;
        if (o.caught) {
          caught += 1;
        } else if (o.reencoded == reference) {
          harmless += 1;
        } else if (at >= demo.heapStart && at < demo.heapEnd) {
          inText += 1;
        }
      }
    }
  }
  state.counters["changes"] = changes;
  state.counters["caught"] = caught / changes;
  state.counters["harmless"] = harmless / changes;
  state.counters["silent"] = (changes - caught - harmless) / changes;
  state.counters["silent_in_text"] = inText / changes;
  state.counters["heap_share"] =
      static_cast<double>(demo.heapEnd - demo.heapStart) / static_cast<double>(file.size());
}

void BM_DemoWithoutTrailer(benchmark::State& state) {
  measure(state, false);
}
void BM_DemoWithTrailer(benchmark::State& state) {
  measure(state, true);
}

BENCHMARK(BM_DemoWithoutTrailer)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_DemoWithTrailer)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace kenmo::bench
