#include "shell/recent_files.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace kenmo {
namespace {

using kenmo::testing::TempDir;
using Texts = std::vector<std::string>;

TEST(RecentFiles, NewestFirstFourKeptAndAReopenedFileMovesUp) {
  Texts t;
  for (const char* f : {"a", "b", "c", "d", "e"}) t = addRecentFile(t, f);
  EXPECT_EQ(t, (Texts{"&1 e", "&2 d", "&3 c", "&4 b"}));
  t = addRecentFile(t, "c");
  EXPECT_EQ(t, (Texts{"&1 c", "&2 e", "&3 d", "&4 b"}));
}

TEST(RecentFiles, NamesAreComparedWithoutRegardToCase) {
  Texts t = addRecentFile({}, "/data/Report.duv");
  t = addRecentFile(t, "/data/x.duv");
  t = addRecentFile(t, "/DATA/report.DUV");
  EXPECT_EQ(t, (Texts{"&1 /DATA/report.DUV", "&2 /data/x.duv"}));
}

TEST(RecentFiles, RoundTripThroughTheIniFile) {
  TempDir dir;
  ProfileFile ini(dir.write("KENMO.INI", "[Recent Files]\nFile1=/a.duv\nFile2=\nFile3=/c.duv\n"));
  Texts t = readRecentFiles(ini);
  EXPECT_EQ(t, (Texts{"&1 /a.duv", "&2 /c.duv"}));
  writeRecentFiles(ini, addRecentFile(t, "/n.duv"));
  EXPECT_EQ(readRecentFiles(ini), (Texts{"&1 /n.duv", "&2 /a.duv", "&3 /c.duv"}));
}

TEST(RecentFiles, AGapInTheFileDoesNotComeBackAsADuplicate) {
  TempDir dir;
  ProfileFile ini(dir.write("KENMO.INI", "[Recent Files]\nFile1=\nFile3=/c.duv\n"));
  writeRecentFiles(ini, readRecentFiles(ini));
  EXPECT_EQ(readRecentFiles(ini), (Texts{"&1 /c.duv"}));
}

}  // namespace
}  // namespace kenmo
