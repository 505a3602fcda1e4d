/*
 * Exports one dataset through the real file sink in each layout and compares the files character
 * for character with stored ones. The dataset is chosen to bring in an empty description, a name
 * with two values and a name no object uses.
 */
#include "shell/export_layouts.h"

#include <gtest/gtest.h>

#include <string>

#include "export_fixture.h"
#include "shell/export_file_sink.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

// The golden files' dataset. Exported in the order "", "Actuator long name", "Pump", "valve";
// colour has two columns (valve's values newest first), size one, and weight none (only a
// spare pair has it). D = 18 + 2, B = 14 + 2, W(colour) = 6 + 4, W(size) = 4 + 2, L = 11 + 1.
void buildGoldenDataset(Dataset& ds) {
  DatasetBuilder build(ds);
  build.object(1, "Pump", {{"colour", "blue"}, {"size", "10"}}, "PLOTS\\PUMP.HPG");
  build.object(2, "valve", {{"colour", "red"}, {"colour", "green"}}, "PLOTS\\V.HPG");
  build.object(3, "", {{"size", "2"}});
  // Its only pair has a name that is not exported, so this object has no value in the chosen
  // columns.
  build.object(4, "Actuator long name", {{"material", "steel"}});
  build.pairOf("weight", "5");
}

struct GoldenCase {
  const char* name;
  ExportLayout layout;
  bool includeNames;
  const char* golden;
};

// Adds nothing to the base; the parameterised test needs a class of its own to receive its cases.
class ExportGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(ExportGolden, WritesTheLayoutCharacterForCharacter) {
  const GoldenCase& g = GetParam();
  Dataset ds;
  buildGoldenDataset(ds);
  ExportChoices c;
  c.layout = g.layout;
  c.names = nameAtts(ds, {"colour", "size", "weight"});
  c.includeDescription = true;
  c.includeBackground = true;
  c.includeNames = g.includeNames;
  c.wholeDataset = true;

  TempDir dir;
  ExportFileSink file;
  ASSERT_TRUE(file.open(dir.file("out.cdf")));
  EXPECT_EQ(exportObjects(ds, c, file), 1);
  // Must come before the comparison, because the file appears under its final name only on
  // closing.
  ASSERT_TRUE(file.close());
  // The directory macro has to be a string literal, as it is joined to the text beside it.
  EXPECT_EQ(TempDir::read(dir.file("out.cdf")),
            TempDir::read(std::string(KENMO_TEST_DATA_DIR "/export/") + g.golden));
}

// The case names become part of the test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    Layouts, ExportGolden,
    ::testing::Values(GoldenCase{"comma_with_names", ExportLayout::Comma, true, "layout_C.txt"},
                      GoldenCase{"fixed_with_names", ExportLayout::Fixed, true, "layout_F.txt"},
                      GoldenCase{"tabbed_with_names", ExportLayout::Tabbed, true, "layout_T.txt"},
                      GoldenCase{"paragraph", ExportLayout::Paragraph, false, "layout_P.txt"},
                      GoldenCase{"paragraph_with_names", ExportLayout::Paragraph, true,
                                 "layout_W.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kenmo::testing
