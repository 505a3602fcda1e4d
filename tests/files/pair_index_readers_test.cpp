// The readers give the same dataset, byte for byte when saved, with the pair index as without it,
// on random tables of a few thousand objects together whose columns mix every kind of value.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "files/binary_append.h"
#include "files/binary_dataset_reader.h"
#include "files/binary_dataset_writer.h"
#include "files/cdf_import.h"
#include "files/text_index_reader.h"
#include "files/text_index_writer.h"
#include "shell/options.h"
#include "store/list_walk.h"
#include "store/value_order.h"

namespace kenmo {
namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

// A table of `rows` rows: a unique part number (the description), then columns of few and of
// many values, numbers, dates and text, with odd cells (case variants, texts that read as
// numbers, missing markers) sprinkled through all of them.
std::string randomTable(unsigned seed, int rows, int firstRow) {
  std::mt19937 random(seed);
  static const char* const kOdd[] = {"nan", "inf",      "-",   "007",  "7.0",  "1e5", "Abc",
                                     "abc", "31-12-99", "---", "-3.5", "12ab", "",    "\"a, b\""};
  std::string table = "Part number,Code,Colour,Mass,Made,Count,Note\n";
  for (int row = firstRow; row < firstRow + rows; ++row) {
    const unsigned r = random();
    char date[16];
    std::snprintf(date, sizeof date, "%02u-%02u-%02u", 1 + r % 28, 1 + r / 28 % 12, r / 336 % 100);
    std::vector<std::string> cells = {
        "P" + std::to_string(row * 7919 % 100003),
        (r % 2 ? "C" : "c") + std::to_string(random() % 900),
        std::vector<std::string>{"red", "Red", "blue", "green"}[random() % 4],
        std::to_string(random() % 400) + "." + std::to_string(random() % 10),
        date,
        std::to_string(static_cast<int>(random() % 300) - 20),
        "note " + std::to_string(random() % 2000),
    };
    for (std::size_t c = 1; c < cells.size(); ++c) {
      if (random() % 25 == 0) cells[c] = kOdd[random() % (sizeof kOdd / sizeof kOdd[0])];
    }
    for (std::size_t c = 0; c < cells.size(); ++c) table += (c ? "," : "") + cells[c];
    table += row % 50 == 0 ? "\r\n" : "\n";
  }
  return table;
}

std::vector<std::uint8_t> saved(const Dataset& ds) {
  return encodeBinaryDataset(ds, Options{});
}

void importTable(Dataset& ds, const std::string& table) {
  ASSERT_EQ(importCdfBytes(ds, bytesOf(table)), 1);
}

// The plain insertion: each new pair of a name goes before the first listed pair whose value
// the new value goes before. Pairs are numbered in the order they were made.
void expectNameListsInPlainOrder(const Dataset& ds) {
  std::map<std::int32_t, std::vector<std::int32_t>> expected;  // by name
  for (std::int32_t p = 1; p <= ds.pairs.header.count; ++p) {
    std::vector<std::int32_t>& list = expected[ds.pairs[p].name];
    const std::string_view text = heapString(ds, ds.atts[ds.pairs[p].value].text);
    const int kind = valueKind(text);
    const auto at = std::find_if(list.begin(), list.end(), [&](std::int32_t q) {
      return valueGoesBefore(text, heapString(ds, ds.atts[ds.pairs[q].value].text), kind);
    });
    list.insert(at, p);
  }
  for (const auto& [name, pairs] : expected) {
    std::vector<std::int32_t> listed;
    forEachCell(ds, ds.atts[name].pairs,
                [&](std::int32_t c) { listed.push_back(ds.lists[c].item); });
    ASSERT_EQ(listed, pairs) << "name " << name;
  }
}

TEST(PairIndexReaders, ImportMatchesThePlainInsertionsByteForByte) {
  const std::string table = randomTable(11, 1500, 1);
  Dataset indexed;
  Dataset plain;
  plain.scratch.pairIndex.enabled = false;
  plain.scratch.treeKeys.enabled = false;
  importTable(indexed, table);
  importTable(plain, table);
  EXPECT_EQ(saved(indexed), saved(plain));
  expectNameListsInPlainOrder(indexed);
  EXPECT_EQ(pairIndexDisagreement(indexed), "");
  // A second table into the same dataset meets names whose lists are long already.
  const std::string more = randomTable(12, 600, 1200);
  importTable(indexed, more);
  importTable(plain, more);
  EXPECT_EQ(saved(indexed), saved(plain));
}

TEST(PairIndexReaders, TextIndexReadMatchesThePlainReadByteForByte) {
  Dataset source;
  importTable(source, randomTable(21, 1500, 1));
  const std::string text = formatAsciiDataset(source);
  for (bool intoLoaded : {false, true}) {
    SCOPED_TRACE(intoLoaded ? "into a loaded dataset" : "into an empty dataset");
    Dataset indexed;
    Dataset plain;
    plain.scratch.pairIndex.enabled = false;
    plain.scratch.treeKeys.enabled = false;
    for (Dataset* ds : {&indexed, &plain}) {
      if (intoLoaded) importTable(*ds, randomTable(22, 500, 50000));
      ASSERT_EQ(readAsciiDatasetBytes(*ds, bytesOf(text)), 1);
    }
    EXPECT_EQ(saved(indexed), saved(plain));
  }
}

TEST(PairIndexReaders, BinaryAppendMatchesThePlainMergeByteForByte) {
  Dataset first;
  Dataset second;
  importTable(first, randomTable(31, 1200, 1));
  importTable(second, randomTable(32, 1200, 800));  // overlapping part numbers and values
  const std::vector<std::uint8_t> firstFile = saved(first);
  const std::vector<std::uint8_t> secondFile = saved(second);
  const std::span<const std::uint8_t> fields(secondFile.begin() + 10, secondFile.end());
  Dataset indexed;
  Dataset plain;
  plain.scratch.pairIndex.enabled = false;
  plain.scratch.treeKeys.enabled = false;
  for (Dataset* ds : {&indexed, &plain}) {
    Options options;
    ASSERT_EQ(readBinaryDatasetBytes(*ds, options, firstFile), 1);
    ASSERT_EQ(appendBinaryDataset(*ds, fields), 1);
  }
  EXPECT_EQ(saved(indexed), saved(plain));
}

}  // namespace
}  // namespace kenmo
