/*
 * Checks what the file type dialog offers for a path: the names allowed by the switches, the
 * preselected name and a shortened caption. The chosen name is turned back into a background code,
 * and the switches themselves come from the profile file. The file filter list follows the same
 * switches.
 */
#include "render/file_type_choices.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "render/background_filters.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

TEST(FileTypeChoices, ListsNamesAllowedBySwitchesAndPreselectsTheExtension) {
  FileTypeChoices hpgl = fileTypeChoices("PLAN.HPG", TypeSwitches{});
  // Sixteen types less the five that need a switch leave eleven.
  EXPECT_EQ(hpgl.names.size(), 11u);
  EXPECT_EQ(hpgl.selected, "HPGL plot file");
  EXPECT_EQ(hpgl.caption, "PLAN.HPG");

  FileTypeChoices autotrol = fileTypeChoices("X.OK", TypeSwitches{});
  // The extension is known, but a type hidden by the switches must not be preselected.
  EXPECT_FALSE(autotrol.selected.has_value()) << "Autotrol is not listed";
  FileTypeChoices shown = fileTypeChoices("X.OK", TypeSwitches{1, 0});
  EXPECT_EQ(shown.selected, "Autotrol Series 7000 plot (DOS format)");
  // The first switch adds three names to the eleven; the second brings the remaining two.
  EXPECT_EQ(shown.names.size(), 14u);

  EXPECT_FALSE(fileTypeChoices("README", TypeSwitches{1, 1}).selected.has_value());
  EXPECT_EQ(fileTypeChoices("README", TypeSwitches{1, 1}).names.size(), 16u);
}

TEST(FileTypeChoices, ShortensLongCaptions) {
  // This path of 22 characters stays whole. The longer ones below keep their first ten characters,
  // then three dots, then the last separator and the file name.
  EXPECT_EQ(fileTypeChoices("C:\\PLOTS\\PART12345.HPG", {}).caption, "C:\\PLOTS\\PART12345.HPG");
  EXPECT_EQ(fileTypeChoices("C:\\DATASETS\\PLOTS\\PART1.HPG", {}).caption,
            "C:\\DATASET...\\PART1.HPG");
  EXPECT_EQ(fileTypeChoices("/home/user/plots/part1.hpg", {}).caption, "/home/user.../part1.hpg");
}

TEST(FileTypeChoices, ChosenNameGivesItsCode) {
  EXPECT_EQ(codeOfChosenTypeName("Windows Write file"), 515);
  EXPECT_EQ(codeOfChosenTypeName("Executable program"), 1025);
  EXPECT_EQ(codeOfChosenTypeName("no such type"), 0);
}

TEST(FileTypeChoices, SwitchesComeFromTheOptionsSection) {
  testing::TempDir dir;
  ProfileFile ini(dir.write("KENMO.INI", "[Options]\nUndocumented=1\nUseISVBFilters=x\n"));
  TypeSwitches switches = readTypeSwitches(ini);
  EXPECT_EQ(switches.undocumented, 1);
  // A value that is not a number reads as 0, so the switch stays off.
  EXPECT_EQ(switches.useIsvbFilters, 0);
}

TEST(BackgroundFilters, ChoosesTheListBySwitches) {
  EXPECT_EQ(backgroundFilterList({}), backgroundFilterText(804));
  std::string full = backgroundFilterList({1, 1});
  EXPECT_TRUE(full.starts_with("All files|*.*|Adobe Illustrator|*.ai|"));
  EXPECT_TRUE(full.ends_with("Zsoft PCX|*.pcx|ANSYS plots|*.p33|Autotrol S7k plots|*.ok *.pd|"));
  // Every list is description|patterns| pairs.
  EXPECT_EQ(std::count(full.begin(), full.end(), '|') % 2, 0);
}

}  // namespace
}  // namespace kenmo
