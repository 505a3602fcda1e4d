/*
 * Runs whole exports into a sink that keeps its lines in memory, and compares them with the
 * expected text. Each test builds objects, makes its choices and exports either the whole dataset
 * or the search list. Together they cover the order of the objects, which columns appear, the
 * fixed and paragraph layouts, records that are too long and a sink that refuses a line.
 */
#include "shell/export_objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export_fixture.h"
#include "scripted_host.h"
#include "store/list_algebra.h"

namespace kenmo::testing {
namespace {

using Lines = std::vector<std::string>;

class ExportObjectsTest : public ::testing::Test {
 protected:
  ExportObjectsTest() { ds.attach(&host, nullptr, nullptr); }

  // Must be called after the objects are built, because the names are looked up here and one the
  // dataset lacks becomes 0. Tests that export the search list switch wholeDataset off afterwards.
  ExportChoices choose(ExportLayout layout, std::initializer_list<std::string_view> names) {
    ExportChoices c;
    c.layout = layout;
    c.names = nameAtts(ds, names);
    c.wholeDataset = true;
    return c;
  }

  ScriptedHost host;
  Dataset ds;
  DatasetBuilder build{ds};
};

TEST_F(ExportObjectsTest, CommaLayoutOrdersDescriptionsIgnoringCase) {
  build.object(1, "b");
  build.object(2, "A");
  ExportChoices c = choose(ExportLayout::Comma, {});
  c.includeDescription = true;
  EXPECT_EQ(exportLines(ds, c), (Lines{"\"DESCRIPTION\"", "\"A\"", "\"b\""}));
}

// The three pumps differ only in case and so compare as equal, which leaves their order to the
// source. The IDs 5, 3 and 9 are given out of order to tell ID order from the order of creation.
TEST_F(ExportObjectsTest, EqualDescriptionsKeepTheirSourceOrder) {
  const std::int32_t first = build.object(5, "pump");
  const std::int32_t second = build.object(3, "PUMP");
  const std::int32_t third = build.object(9, "Pump");
  build.object(7, "Apple");
  ExportChoices c = choose(ExportLayout::Comma, {});
  c.includeDescription = true;
  c.includeNames = false;
  // The whole dataset comes in ascending ID.
  EXPECT_EQ(exportLines(ds, c), (Lines{"\"Apple\"", "\"PUMP\"", "\"pump\"", "\"Pump\""}));

  // The search list comes in its own order, and only its objects are written.
  for (std::int32_t obj : {first, third, second}) listPush(ds, ds.searchList, obj);
  // Pushing onto the list does not keep this count, so it is set by hand to match.
  ds.searchCount = 3;
  c.wholeDataset = false;
  // A push puts its object at the front, so the list reads second, third, first.
  EXPECT_EQ(exportLines(ds, c), (Lines{"\"PUMP\"", "\"Pump\"", "\"pump\""}));
}

TEST_F(ExportObjectsTest, NameNoExportedObjectHasGivesNoColumn) {
  build.object(1, "Valve", {{"colour", "red"}});
  build.object(2, "Pump", {{"weight", "3"}});
  listPush(ds, ds.searchList, 1);
  // Only Valve is exported. Pump alone has a weight, so that name gets neither a heading nor a
  // column.
  ds.searchCount = 1;
  ExportChoices with = choose(ExportLayout::Comma, {"colour", "weight"});
  with.wholeDataset = false;
  with.includeDescription = true;
  EXPECT_EQ(exportLines(ds, with), (Lines{"\"DESCRIPTION\",\"colour\"", "\"Valve\",\"red\""}));
}

TEST_F(ExportObjectsTest, FixedLayoutNumbersTheColumnsOfANameWithTwoValues) {
  const std::int32_t valve = build.object(1, "Valve", {{"colour", "red"}});
  // Given after red, so it comes first in the object's pairs and lands in colour1. The second
  // value also gives every object a second colour column, which Pump fills with a dash.
  build.give(valve, "colour", "green");
  build.object(2, "Pump", {{"colour", "blue"}});
  ExportChoices c = choose(ExportLayout::Fixed, {"colour"});
  c.includeDescription = true;
  // D = 11 + 2, W(colour) = 6 + 4; the values in the object's pair order, newest first.
  EXPECT_EQ(exportLines(ds, c),
            (Lines{"Description  colour1   colour2   \n", "Pump         blue      -         ",
                   "Valve        green     red       "}));
}

TEST_F(ExportObjectsTest, FixedLayoutWithoutDescriptionOrBackgroundStartsWithTheValues) {
  build.object(1, "Valve", {{"size", "10"}}, "PLOTS\\VALVE.HPG");
  ExportChoices c = choose(ExportLayout::Fixed, {"size"});
  c.includeNames = false;
  // Without a heading the column is just the two characters of the value and two blanks. The
  // background was not chosen and does not appear.
  EXPECT_EQ(exportLines(ds, c), (Lines{"10  "}));
}

TEST_F(ExportObjectsTest, ParagraphWithoutNamesWritesOneLinePerValueOrDash) {
  const std::int32_t valve = build.object(1, "Valve", {{"colour", "red"}}, "PLOTS\\VALVE.HPG");
  build.give(valve, "colour", "green");
  build.object(2, "Pump", {{"colour", "blue"}});
  ExportChoices c = choose(ExportLayout::Paragraph, {"colour"});
  c.includeNames = false;
  c.includeDescription = true;
  c.includeBackground = true;
  // Each object reaches the sink as one line with line feeds inside it. Pump has no background,
  // which leaves an empty row, and its missing second colour is a dash.
  EXPECT_EQ(exportLines(ds, c),
            (Lines{"Pump\n\nblue\n-\n", "Valve\nPLOTS\\VALVE.HPG\ngreen\nred\n"}));
}

TEST_F(ExportObjectsTest, LongRecordLeavesOutWholePiecesThatDoNotFit) {
  const std::string a(1000, 'a');
  const std::string b(1000, 'b');
  // Three different names give three separate columns, of which the first two together exceed the
  // limit.
  build.object(1, "Valve", {{"n1", a}, {"n2", b}, {"n3", "ccc"}});
  ExportChoices c = choose(ExportLayout::Comma, {"n1", "n2", "n3"});
  c.includeNames = false;
  // "a..." takes 1003 characters; "b..." would pass 1999 and is left out; "ccc" still fits.
  EXPECT_EQ(exportLines(ds, c), (Lines{"\"" + a + "\",\"ccc\""}));
}

TEST_F(ExportObjectsTest, StopsWhenTheSinkRefusesALine) {
  build.object(1, "Valve");
  build.object(2, "Pump");
  ExportChoices c = choose(ExportLayout::Tabbed, {});
  c.includeDescription = true;
  LinesSink sink;
  // Room for the heading and Pump; Valve is refused, and the export returns 0.
  sink.acceptLines = 2;
  EXPECT_EQ(exportObjects(ds, c, sink), 0);
  EXPECT_EQ(sink.lines, (Lines{"DESCRIPTION\n", "Pump"}));
  sink.acceptLines = -1;
  // The sink adds to what it already holds, so it is emptied before the second run, which writes
  // all three lines.
  sink.lines.clear();
  EXPECT_EQ(exportObjects(ds, c, sink), 1);
  EXPECT_EQ(sink.lines.size(), 3u);
}

}  // namespace
}  // namespace kenmo::testing
