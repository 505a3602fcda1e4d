// The search steps: one per narrowing with what made it, trimmed by undo and reset.
#include "query/search_steps.h"

#include <gtest/gtest.h>

#include "query/dataset_selections.h"
#include "query/filter_selection.h"
#include "query/list_entry.h"
#include "query/search_list.h"
#include "query_fixture.h"
#include "store/tree_index.h"

namespace kenmo::testing {
namespace {

class SearchStepsTest : public ::testing::Test, public QueryFixture {
 public:
  SearchStepsTest() {
    object(1, "Valve", {{"Material", "Steel"}, {"Kind", "Part"}});
    object(2, "Pump", {{"Material", "Steel"}, {"Kind", "Tool"}});
    object(3, "Pipe", {{"Material", "Brass"}, {"Kind", "Part"}});
    fillSearchList();
  }
  // The narrowing must come first, because the step is noted with the count of the list that
  // results from it.
  void narrow(const char* text) {
    narrowSearchList(ctx, runQuery(ctx, text));
    noteSearchStep(ctx, text);
  }
  // Joins label and count, so one comparison checks the order, the text and the number of objects
  // of each step.
  std::vector<std::string> labels() {
    std::vector<std::string> out;
    for (const SearchStep& s : ctx.steps) out.push_back(s.label + " " + std::to_string(s.count));
    return out;
  }
};

TEST_F(SearchStepsTest, QueriesAndFiltersAddStepsThatUndoAndResetTakeBack) {
  narrow("Material = Steel");
  std::int32_t kind = treeFindKey(ds, kNamesTree, "Kind", 0);
  std::int32_t part = treeFindKey(ds, kValuesTree, "Part", 0);
  // The entry is built in the form a list box holds, with the value's index behind the padded
  // text.
  std::vector<std::string> selected{listEntry("Part", part)};
  // No noteSearchStep follows, as applyFilter notes its own step. Of the two steel objects only
  // Valve is a Part, hence the count of 1.
  applyFilter(ctx, kind, selected);
  EXPECT_EQ(labels(), (std::vector<std::string>{"Material = Steel 2", "Filter: Kind = Part 1"}));

  undoSearchStep(ctx);
  // Trimming after the undo brings the steps back in line with the depth, so the filter's label
  // goes and the query's stays.
  trimSearchSteps(ctx);
  EXPECT_EQ(labels(), (std::vector<std::string>{"Material = Steel 2"}));
  // Starts from Valve and Pump again, which shows that the filter was really undone: Pump is the
  // Tool among them.
  narrow("Kind = Tool");
  EXPECT_EQ(labels(), (std::vector<std::string>{"Material = Steel 2", "Kind = Tool 1"}));

  resetSearchList(ctx, false);
  trimSearchSteps(ctx);
  EXPECT_TRUE(ctx.steps.empty());
  // A query that selects everything records no step.
  narrow("Material = Steel OR Material = Brass");
  // Steel and Brass together cover all three objects, so the depth stays at 0 and noteSearchStep
  // adds nothing.
  EXPECT_TRUE(ctx.steps.empty());
}

}  // namespace
}  // namespace kenmo::testing
