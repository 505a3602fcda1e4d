/*
 * Checks the tables that link file extensions, dialog indices, type names and background codes. An
 * extension gives an index, the index gives a code and a name, and both lead back to the index.
 * Index 0 stands for no type throughout, and two switches decide which indices are listed.
 */
#include "render/extension_table.h"

#include <gtest/gtest.h>

#include "render/background_type.h"

namespace kenmo {
namespace {

TEST(ExtensionTable, GivesTheDialogIndexOfAnExtension) {
  struct Case {
    const char* name;
    const char* path;
    int index;
  };
  // The rows pin the matching rules: case is ignored, the last dot counts, and a dot or HP inside
  // a directory name does not, with either kind of slash. TIFF gives 0 although TIF is known.
  const Case cases[] = {
      {"hp_prefix_hpgl", "PLAN.HPGL", 5},
      {"hp_prefix_lower_case", "plan.hp2", 5},
      {"hp_bare", "X.HP", 5},
      {"hgl", "PLAN.HGL", 5},
      {"plt", "c:\\plots\\a.plt", 5},
      {"tiff_is_not_tif", "PHOTO.TIFF", 0},
      {"tif", "photo.tif", 14},
      {"jpeg_and_other_picture_formats_are_miscellaneous_bitmaps", "A.JPEG", 11},
      {"png_any_case", "photo.Png", 11},
      {"webp", "x.webp", 11},
      {"dot_only_in_directory", "C:\\DATA.V2\\README", 0},
      {"hp_directory_does_not_count", "/data/plots.hpg/README", 0},
      {"no_dot", "README", 0},
      {"last_dot_wins", "A.TXT.GIF", 15},
      {"autotrol_ok", "X.OK", 1},
      {"autotrol_pd", "X.PD", 8},
      {"c_source", "main.c", 2},
      {"duv_as_text", "DEMO.DUV", 2},
      {"dib", "a.dib", 3},
      {"ansys", "a.p33", 4},
      {"write", "LETTER.WRI", 16},
      {"wpg_is_misc_vector", "A.WPG", 10},
      {"pcd_is_misc_bitmap", "A.PCD", 11},
      {"long_extension", "A.ABCDEFGHIJKLMNOP", 0},
      {"trailing_dot", "A.", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(typeIndexFromExtension(c.path), c.index) << c.name;
}

TEST(BackgroundType, IndexTableRoundTrips) {
  // The position in the array is the index, so a new type needs its code here, or the loop below
  // would read past the end.
  const BackgroundCode expected[] = {0,    257,  513, 769, 260, 259, 514, 1025, 258,
                                     4354, 4353, 770, 771, 772, 773, 774, 515};
  for (int index = 0; index <= kFileTypeCount; ++index) {
    EXPECT_EQ(codeOfTypeIndex(index), expected[index]) << index;
    // Index 0 is left out of the way back, since it names no type.
    if (index > 0) {
      EXPECT_EQ(typeIndexOfCode(expected[index]), index);
      EXPECT_EQ(typeIndexOfName(typeIndexName(index)), index);
    }
  }
  EXPECT_EQ(codeOfTypeIndex(17), 0);
  EXPECT_EQ(typeIndexName(5), "HPGL plot file");
}

TEST(BackgroundType, VectorCodesArePlotsAndMetafileKinds) {
  EXPECT_TRUE(isVectorBackground(259));
  EXPECT_TRUE(isVectorBackground(4354));
  EXPECT_FALSE(isVectorBackground(513));
  EXPECT_FALSE(isVectorBackground(769));
  EXPECT_FALSE(isVectorBackground(0));
}

TEST(BackgroundType, SwitchesHideTheirIndices) {
  TypeSwitches off;
  // These five indices need a switch; the other eleven are listed without one.
  for (int index : {1, 4, 8, 10, 11}) EXPECT_FALSE(typeIndexListed(index, off)) << index;
  EXPECT_TRUE(typeIndexListed(5, off));
  TypeSwitches on{1, 1};
  for (int index = 1; index <= kFileTypeCount; ++index) EXPECT_TRUE(typeIndexListed(index, on));
  // Even with both switches on, index 0 is not offered as a choice.
  EXPECT_FALSE(typeIndexListed(0, on));
}

}  // namespace
}  // namespace kenmo
