/*
 * Checks how Mapping turns logical coordinates into device ones in several modes, and how
 * TextAlign converts to and from a flag word.
 */
#include "platform/canvas_types.h"

#include <gtest/gtest.h>

namespace kenmo {
namespace {

TEST(Mapping, ScalesByExtentsInTheScalableModes) {
  Mapping m;
  m.mode = MapMode::Anisotropic;
  m.windowOrg = {100, 0};
  m.windowExt = {1000, 500};
  m.viewportOrg = {5, 300};
  m.viewportExt = {500, -500};
  EXPECT_DOUBLE_EQ(m.scaleX(), 0.5);
  EXPECT_DOUBLE_EQ(m.scaleY(), -1.0);
  // Device = (logical - window origin) * scale + viewport origin: (300 - 100) * 0.5 + 5 = 105.
  EXPECT_DOUBLE_EQ(m.toDeviceX(300), 105.0);
  EXPECT_DOUBLE_EQ(m.toDeviceY(100), 200.0);
  m.mode = MapMode::Isotropic;  // both take the smaller magnitude and keep their signs
  EXPECT_DOUBLE_EQ(m.scaleX(), 0.5);
  EXPECT_DOUBLE_EQ(m.scaleY(), -0.5);
  m.mode = MapMode::Text;  // extents are ignored
  EXPECT_DOUBLE_EQ(m.scaleX(), 1.0);
  // The origins still count in Text mode: 300 - 100 + 5 = 205.
  EXPECT_DOUBLE_EQ(m.toDeviceX(300), 205.0);
  m.mode = MapMode::LoEnglish;
  EXPECT_DOUBLE_EQ(m.scaleY(), -0.96);
}

TEST(TextAlign, ConvertsTheOldFlagWord) {
  // 24 selects the baseline and 6 the centre.
  EXPECT_EQ(textAlignFromFlags(24 | 6),
            (TextAlign{HorizontalAlign::Center, VerticalAlign::Baseline, false}));
  EXPECT_EQ(textAlignFromFlags(8 | 2 | 1),
            (TextAlign{HorizontalAlign::Right, VerticalAlign::Bottom, true}));
  for (std::uint16_t flags : {0, 1, 2, 6, 8, 24, 31}) {
    EXPECT_EQ(textAlignFlags(textAlignFromFlags(flags)), flags) << flags;
  }
}

}  // namespace
}  // namespace kenmo
