/*
 * Checks how layout names depend on the export mode, how a name is turned back into a layout, and
 * when a set of choices would produce any output at all.
 */
#include "shell/export_choices.h"

#include <gtest/gtest.h>

#include "scripted_host.h"

namespace kenmo::testing {
namespace {

using Names = std::vector<std::string_view>;

TEST(ExportChoices, TabbedColumnsAreOfferedOnlyForExport) {
  EXPECT_EQ(exportLayoutNames(ExportMode::File),
            (Names{"Comma separated fields", "Fixed width columns", "Paragraph per object",
                   "Tabbed columns"}));
  EXPECT_EQ(exportLayoutNames(ExportMode::Print),
            (Names{"Comma separated fields", "Fixed width columns", "Paragraph per object"}));
  // Starts from a different layout, so that the successful lookup below has to change it.
  ExportLayout layout = ExportLayout::Fixed;
  EXPECT_TRUE(exportLayoutOfName("Tabbed columns", layout));
  EXPECT_EQ(layout, ExportLayout::Tabbed);
  // The whole name must match; its beginning is not enough.
  EXPECT_FALSE(exportLayoutOfName("Tabbed", layout));
}

TEST(ExportChoices, DefaultsAreTheDialogsAndNothingChosenIsMessage91) {
  ExportChoices c;
  EXPECT_EQ(c.layout, ExportLayout::Fixed);
  EXPECT_TRUE(c.includeNames);
  EXPECT_FALSE(c.includeDescription || c.includeBackground || c.wholeDataset);

  ScriptedHost host;
  EXPECT_FALSE(exportChoicesOutputSomething(c, host));
  EXPECT_EQ(host.messages, std::vector<int>{91});
  // The plus sign turns each lambda into a plain function pointer, giving the braced list one
  // common element type.
  for (auto choose : {+[](ExportChoices& x) { x.names = {4}; },
                      +[](ExportChoices& x) { x.includeDescription = true; },
                      +[](ExportChoices& x) { x.includeBackground = true; }}) {
    ExportChoices some;
    choose(some);
    EXPECT_TRUE(exportChoicesOutputSomething(some, host));
  }
  // Still the single message from the empty choices, so the three accepted ones sent none.
  EXPECT_EQ(host.messages.size(), 1u);
}

}  // namespace
}  // namespace kenmo::testing
