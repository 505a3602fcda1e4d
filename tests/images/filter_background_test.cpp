#include "images/filter_background.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kenmo
