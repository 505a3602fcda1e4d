/*
 * Builds export lines from pieces and checks widths, the length limit and the removal of
 * separators.
 */
#include "shell/export_line.h"

#include <gtest/gtest.h>

#include <string>

namespace kenmo::testing {
namespace {

TEST(ExportLine, PadsAndCutsFixedWidthParts) {
  ExportLine line;
  // Width 8 pads Valve with three blanks, 4 cuts Background to Back, and 0 leaves its piece out.
  EXPECT_TRUE(line.add({{"Valve", 8}, {"Background", 4}, {"x", 0}, ": ", "free"}));
  EXPECT_EQ(line.text(), "Valve   Back: free");
}

TEST(ExportLine, StopsAt1999CharactersLeavingOutWholePieces) {
  ExportLine line;
  const std::string filler(1990, 'a');
  ASSERT_TRUE(line.add({std::string_view(filler)}));
  EXPECT_FALSE(line.add({"\"", "1234567890", "\","}));  // 13 characters would pass the limit
  EXPECT_TRUE(line.add({{"-", 9}}));                    // exactly 1999
  EXPECT_FALSE(line.add({"x"}));
  // The width counts even without text, and a huge one is refused like any other piece that does
  // not fit.
  EXPECT_FALSE(line.add({{"", 1'000'000'000'000}}));
  EXPECT_EQ(line.text().size(), kExportLineLimit);
  EXPECT_EQ(line.text().substr(1990), "-        ");
}

TEST(ExportLine, DropsOneTrailingSeparator) {
  ExportLine line;
  line.add({"a,\t\t"});
  line.dropTrailing(",\t");
  EXPECT_EQ(line.text(), "a,\t");
  // The line now ends in a tab, which is not in this set, so nothing is removed.
  line.dropTrailing(",");
  EXPECT_EQ(line.text(), "a,\t");
  line.clear();
  line.dropTrailing(",\t");
  EXPECT_EQ(line.text(), "");
}

}  // namespace
}  // namespace kenmo::testing
