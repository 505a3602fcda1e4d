#include "images/filter_background.h"

#include <gtest/gtest.h>

#include "image_fixtures.h"
#include "scripted_host.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

constexpr BackgroundCode kMiscVector = static_cast<BackgroundCode>(BackgroundType::MiscVector);

TEST(DrawFilterBackground, WithoutFiltersReports103AndClearsTheCode) {
  testing::ScriptedHost host;
  BackgroundCode type = kMiscVector;
  Extents extents;
  EXPECT_EQ(DrawFilterBackground(host, 0, "/no/such/file.ai", type, extents), 0);
  EXPECT_EQ(type, 0);
  EXPECT_EQ(host.messages, (std::vector<int>{103}));
}

TEST(DrawFilterBackground, WithFiltersReportsTheFilterFailure) {
  testing::TempDir dir;
  struct Row {
    const char* name;
    std::string file;
    std::string bytes;
    int message;
  };
  const Row rows[] = {
      {"character_cgm", "A.CGM", "0 BEGMF", kFilterCannotHandleCgm},
      {"binary_cgm_needs_the_control", "B.CGM", std::string("\x00\x20", 2), kFilterControlFailed},
      {"other_file_needs_the_control", "C.AI", "%!PS", kFilterControlFailed},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing::ScriptedHost host;
    BackgroundCode type = kMiscVector;
    Extents extents;
    EXPECT_EQ(DrawFilterBackground(host, 1, dir.write(row.file, row.bytes), type, extents), 0);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(host.messages, (std::vector<int>{row.message}));
  }
}

TEST(ReduceFilterBitmap, ReducesByMaxBitsOnly) {
  struct Row {
    const char* name;
    int maxBits;
    int result;
    int bitCount;
    std::vector<int> messages;
  };
  const Row rows[] = {
      {"max_24_leaves_it", 24, 0, 8, {}},
      {"bad_setting_counts_as_24", 3, 0, 8, {261}},
      {"max_8_leaves_an_8_bit_bitmap", 8, 0, 8, {}},
      {"max_1_reduces", 1, 1, 1, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Dib dib;
    dib.width = 4;
    dib.height = 1;
    dib.bitCount = 8;
    dib.colors = testing::quadTable(4);
    dib.bits = {0, 1, 2, 3};
    LogicalPalette palette(4);
    testing::ScriptedHost host;
    EXPECT_EQ(ReduceFilterBitmap(host, dib, palette, row.maxBits, ""), row.result);
    EXPECT_EQ(dib.bitCount, row.bitCount);
    EXPECT_EQ(host.messages, row.messages);
  }
}

}  // namespace
}  // namespace kenmo
