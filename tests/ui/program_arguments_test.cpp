/*
 * Checks which arguments the command line parser accepts and how a path or file URL becomes an
 * absolute dataset path.
 */
#include "ui/program_arguments.h"

#include <gtest/gtest.h>

#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

TEST(ProgramArguments, DatasetAfterDoubleDashMayBeginWithADash) {
  testing::testApplication();
  QCommandLineParser parser;
  describeProgramArguments(parser);
  ASSERT_TRUE(parser.parse({"kenmo", "--", "-odd name.duv"}));
  EXPECT_EQ(parser.positionalArguments(), QStringList{"-odd name.duv"});

  // Without the double dash, a leading dash marks an option, and an unknown one makes parse()
  // fail.
  QCommandLineParser refuses;
  describeProgramArguments(refuses);
  EXPECT_FALSE(refuses.parse({"kenmo", "-odd"}));
}

TEST(ProgramArguments, PathsAndFileUrlsGiveTheSameDataset) {
  struct Row {
    const char* argument;
    const char* path;
  };
  // A missing extension becomes .duv, %20 in a URL becomes a space, and relative names are joined
  // to the given directory: Sets/Plans gives /home/u/Sets/Plans.duv.
  const Row rows[] = {
      {"/data/My Set.DUV", "/data/My Set.DUV"},
      {"file:///data/My%20Set.DUV", "/data/My Set.DUV"},
      {"FILE:///data/My%20Set", "/data/My Set.duv"},
      {"Sets/Plans", "/home/u/Sets/Plans.duv"},
      {"-x.duv", "/home/u/-x.duv"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.argument);
    EXPECT_EQ(datasetPathFromArgument(row.argument, "/home/u"), row.path);
  }
}

}  // namespace
}  // namespace kenmo::ui
