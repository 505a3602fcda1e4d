/*
 * Checks how a dataset file is classified, by the extension of its path and by its opening bytes,
 * and how the path of its backup is derived. The three functions are independent of each other and
 * work on names and bytes alone, so no file is created. The cases sit in tables whose name column
 * identifies the failing row.
 */
#include "files/dataset_file_recognition.h"

#include <gtest/gtest.h>

#include "files/dataset_backup.h"

namespace kenmo::testing {
namespace {

TEST(DatasetFileRecognition, ExtensionOfTheFileNameInAnyCase) {
  struct Case {
    const char* name;
    const char* path;
    DatasetExtension expected;
  };
  // Only what follows the last dot of the final path component counts, and it must match in full:
  // set.duv.txt and set.duvx are Other, and so is /d/x.duv/set, where the dot belongs to a
  // directory.
  const Case cases[] = {
      {"lower_duv", "/d/set.duv", DatasetExtension::Duv},
      {"mixed_duv", "/d/set.DuV", DatasetExtension::Duv},
      {"upper_cdf", "C:\\D\\TABLE.CDF", DatasetExtension::Cdf},
      {"last_dot_counts", "/d/set.duv.txt", DatasetExtension::Other},
      {"no_extension", "/d/set", DatasetExtension::Other},
      {"dot_only_in_directory", "/d/x.duv/set", DatasetExtension::Other},
      {"longer_extension", "/d/set.duvx", DatasetExtension::Other},
  };
  for (const Case& c : cases) EXPECT_EQ(datasetExtensionOf(c.path), c.expected) << c.name;
}

TEST(DatasetFileRecognition, FirstLineDecidesTheReader) {
  struct Case {
    const char* name;
    std::string_view start;
    DatasetContent expected;
  };
  // The character after BOSKAT picks the binary reader: 9 gives Binary whatever comes next, while
  // 8, a line end or nothing gives PrototypeBinary. Bytes beyond the line end do not count, so the
  // 9 in the prototype_line_end case has no effect.
  const Case cases[] = {
      {"binary_9", "BOSKAT900", DatasetContent::Binary},
      {"binary_9_anything_after", "BOSKAT9x", DatasetContent::Binary},
      {"prototype_8", "BOSKAT800", DatasetContent::PrototypeBinary},
      {"prototype_nothing_after", "BOSKAT", DatasetContent::PrototypeBinary},
      {"prototype_line_end", "BOSKAT\n9", DatasetContent::PrototypeBinary},
      {"text_index", "Starter card 12", DatasetContent::TextIndex},
      {"case_matters", "starter card", DatasetContent::Unrecognised},
      {"line_ends_early", "BOSK\nAT9", DatasetContent::Unrecognised},
      {"empty", "", DatasetContent::Unrecognised},
  };
  for (const Case& c : cases) {
    std::span<const std::uint8_t> start(reinterpret_cast<const std::uint8_t*>(c.start.data()),
                                        c.start.size());
    EXPECT_EQ(recogniseDatasetContent(start), c.expected) << c.name;
  }
}

TEST(DatasetBackup, FinalDuvOfTheFileNameBecomesBakAnyOtherNameGetsBakAppended) {
  EXPECT_EQ(backupPathFor("/d/set.duv"), "/d/set.bak");
  // The extension is matched in any case but replaced by a lower-case .bak, while the rest of the
  // name keeps its case.
  EXPECT_EQ(backupPathFor("/d/SET.DuV"), "/d/SET.bak");
  EXPECT_EQ(backupPathFor("/d/set.duv.old.duv"), "/d/set.duv.old.bak");
  // Never the name of an unrelated "notes.bak".
  EXPECT_EQ(backupPathFor("/d/notes.duv.v2"), "/d/notes.duv.v2.bak");
  // Appending keeps backups apart: set.duv and set.dat in one directory give set.bak and
  // set.dat.bak.
  EXPECT_EQ(backupPathFor("/d/set.dat"), "/d/set.dat.bak");
  // A .duv inside a directory name must stay as it is, or the backup would point into another
  // directory.
  EXPECT_EQ(backupPathFor("/d/old.duv.d/set"), "/d/old.duv.d/set.bak");
  EXPECT_EQ(backupPathFor("/d/old.duv.d/set.duv"), "/d/old.duv.d/set.bak");
  EXPECT_EQ(backupPathFor("set.duv"), "set.bak");
  // Here the extension is the whole file name. Replacing it would leave nothing before .bak, so
  // the suffix is appended instead.
  EXPECT_EQ(backupPathFor(".duv"), ".duv.bak");
}

}  // namespace
}  // namespace kenmo::testing
