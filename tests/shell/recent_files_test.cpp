/*
 * Checks the list of recently opened files, held as menu texts such as "&1 /a.duv" with the newest
 * first. addRecentFile returns a renumbered list of at most four entries, and the read and write
 * functions carry it to and from the File1 to File4 keys.
 */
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

TEST(RecentFiles, NamesDifferingInCaseAreOneEntryOnlyWhenTheyOpenOneFile) {
  TempDir dir;
  const std::string report = dir.write("Report.duv", "x");
  const std::string upper = (dir.path() / "REPORT.duv").string();  // no such file: resolves to Report.duv
  Texts t = addRecentFile({}, report);
  t = addRecentFile(t, "/data/x.duv");
  t = addRecentFile(t, upper);
  EXPECT_EQ(t, (Texts{"&1 " + upper, "&2 /data/x.duv"}));

  // Two files whose names differ only in case are two datasets.
  const std::string a = dir.write("Data.duv", "1");
  // This needs a file system that tells case apart; otherwise the second write would replace the
  // first file.
  const std::string b = dir.write("data.duv", "2");
  t = addRecentFile(addRecentFile({}, a), b);
  EXPECT_EQ(t, (Texts{"&1 " + b, "&2 " + a}));
  // Names of no file are compared as written.
  t = addRecentFile(addRecentFile({}, "/none/A.duv"), "/none/a.duv");
  EXPECT_EQ(t.size(), 2u);
}

TEST(RecentFiles, RoundTripThroughTheIniFile) {
  TempDir dir;
  ProfileFile ini(dir.write("KENMO.INI", "[Recent Files]\nFile1=/a.duv\nFile2=\nFile3=/c.duv\n"));
  Texts t = readRecentFiles(ini);
  // The empty File2 is skipped and the numbers follow the position in the list, so File3 becomes
  // "&2".
  EXPECT_EQ(t, (Texts{"&1 /a.duv", "&2 /c.duv"}));
  writeRecentFiles(ini, addRecentFile(t, "/n.duv"));
  EXPECT_EQ(readRecentFiles(ini), (Texts{"&1 /n.duv", "&2 /a.duv", "&3 /c.duv"}));
}

TEST(RecentFiles, AGapInTheFileDoesNotComeBackAsADuplicate) {
  TempDir dir;
  ProfileFile ini(dir.write("KENMO.INI", "[Recent Files]\nFile1=\nFile3=/c.duv\n"));
  // The single entry moves from File3 to File1. If the old File3 stayed behind, the next read
  // would list /c.duv twice.
  writeRecentFiles(ini, readRecentFiles(ini));
  EXPECT_EQ(readRecentFiles(ini), (Texts{"&1 /c.duv"}));
}

}  // namespace
}  // namespace kenmo
