/*
 * Checks the rows of the statistics display: which labels appear, the text beside them and their
 * vertical position. Totals are written straight into the dataset, so the ratios can be worked out
 * by hand.
 */
#include "store/summary.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace kenmo {
namespace {

std::vector<std::string> labels(const std::vector<SummaryRow>& rows) {
  std::vector<std::string> out;
  for (const auto& row : rows) out.push_back(row.label);
  return out;
}

// The pointer leads into the caller's vector and is null when no row has the label.
const SummaryRow* find(const std::vector<SummaryRow>& rows, std::string_view label) {
  for (const auto& row : rows) {
    if (row.label == label) return &row;
  }
  return nullptr;
}

TEST(Summary, EmptyDatasetShowsZeroTotalsAndNoRatios) {
  Dataset ds;
  const auto rows = summaryRows(ds, 0);
  EXPECT_EQ(labels(rows), (std::vector<std::string>{
                              "DATASET STATISTICS", "Dataset file", "Default path", "Current path",
                              "Total objects", "Search objects", "Total foregrounds", "Total names",
                              "Total values", "Total pairs", "List nodes"}));
  for (const char* total : {"Total objects", "Total names", "Total values", "Total pairs"}) {
    EXPECT_EQ(find(rows, total)->value, "0") << total;
  }
  EXPECT_EQ(find(rows, "Total pairs")->y, 206);
}

TEST(Summary, RatiosAndLastUpdatedAppearWhenThereIsSomethingToDivide) {
  kenmo::testing::TempDir dir;
  Dataset ds;
  ds.path = dir.write("x.duv", "BOSKAT900");
  ds.treeCount = {0, 2, 4, 3, 5};         // names, values, objects, pairs
  ds.listNodesInUse = 2 * 5 + 2 * 8 + 1;  // 8 object-pair links, 1 search cell
  const auto rows = summaryRows(ds, 1);
  ASSERT_NE(find(rows, "Last updated"), nullptr);
  EXPECT_EQ(find(rows, "Last updated")->value.size(), 24u);  // "Thu Dec 31 05:12:41 2026"
  // 5 pairs over 4 values give 1.25. Of the 27 list cells, 1 is the search cell and 10 belong to
  // names and values; the other 16 are two per link. That makes 8 links: 8 / 5 = 1.60 and 8 / 3 =
  // 2.67.
  EXPECT_EQ(find(rows, "Value use")->value, "1.25");
  EXPECT_EQ(find(rows, "Objs/pair")->value, "1.60");
  EXPECT_EQ(find(rows, "Pairs/obj")->value, "2.67");
  EXPECT_EQ(rows.back().y, 274);
}

}  // namespace
}  // namespace kenmo
