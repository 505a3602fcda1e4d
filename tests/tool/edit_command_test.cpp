/*
 * Covers the `edit` and `rename` commands, which read one dataset and write the result to the file
 * given with -o. The tests compare the printed change counts and then list the new file through
 * the fixture's `objects`. Since the input file is not written to, one test can start several
 * commands from the same state. Refused commands must leave no output file behind.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "objects_dataset_fixture.h"
#include "run_tool.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

// The fixture: 3 "Pump" (colour = blue, foreground 1), 12 "Valve" (colour = red, size = small).
class EditCommandTest : public ::testing::Test {
 protected:
  // `dir` is built before this body runs, so the path is valid. EXPECT is used because the ASSERT
  // macros return from the function, which a constructor does not allow.
  EditCommandTest() { EXPECT_TRUE(writeObjectsDataset(dir.file("set.duv"))); }
  std::string objects(const std::string& file) {
    ToolResult r = runTool({"objects", dir.file(file)});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // Besides listing the file, the helper runs `check` on it, so a test that compares a listing
    // also shows that the edited dataset is consistent.
    EXPECT_EQ(runTool({"check", dir.file(file)}).exitCode, 0);
    return r.out;
  }
  TempDir dir;
};

TEST_F(EditCommandTest, OperationsApplyInOrderToWhatTheQueriesSelect) {
  // The query selects object 12 alone. The value may contain '=': "tag=a=b" is split at the first
  // one into the name "tag" and the value "a=b".
  ToolResult r = runTool({"edit", dir.file("set.duv"), "-o", dir.file("out.duv"), "--query",
                          "colour = red", "--add", "tag=a=b", "--set-foreground", "2",
                          "--set-description", "size", "--remove", "colour=red"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Four operations on one object count as 4 objects changed, so the figure is a sum over
  // operations and not a number of distinct objects. The added and the removed pair make up the 2
  // pairs changed.
  EXPECT_EQ(r.out,
            "objects changed 4\nobjects deleted 0\npairs changed 2\npairs fused 0\n"
            "values changed 0\n");
  EXPECT_EQ(objects("out.duv"),
            "3\t1\t257\tPLOTS\\PUMP.HPG\tPump\n"
            "\tcolour = blue\n"
            "12\t2\t257\tPLOTS\\VALVE.HPG\tsmall\n"
            "\tsize = small\n"
            "\ttag = a=b\n");
}

TEST_F(EditCommandTest, WithoutQueriesEveryObjectIsChosen) {
  ToolResult r = runTool({"edit", dir.file("set.duv"), "-o", dir.file("out.duv"),
                          "--clear-foreground", "--clear-background", "--add", "kind=part"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // An added pair goes after the object's others.
  EXPECT_EQ(objects("out.duv"),
            "3\t0\t0\t\tPump\n"
            "\tcolour = blue\n"
            "\tkind = part\n"
            "12\t0\t0\t\tValve\n"
            "\tsize = small\n"
            "\tcolour = red\n"
            "\tkind = part\n");
  // Several queries narrow the choice. Both objects have kind = part but object 3 alone is also
  // blue, so one is deleted; joining the queries with "or" would delete two.
  r = runTool({"edit", dir.file("out.duv"), "-o", dir.file("gone.duv"), "--query", "kind = part",
               "--query", "colour = blue", "--delete"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.out.find("objects deleted 1\n"), std::string::npos);
  EXPECT_EQ(objects("gone.duv"),
            "12\t0\t0\t\tValve\n"
            "\tsize = small\n"
            "\tcolour = red\n"
            "\tkind = part\n");
}

TEST_F(EditCommandTest, BackgroundTypeComesFromTheExtensionOrTypeElseItAsks) {
  // The directory is created but not the plot files, so a background can be set without its file
  // being there. The path is stored relative to the dataset's directory, in capitals and with a
  // backslash.
  std::filesystem::create_directories(dir.file("plots"));
  ToolResult r = runTool({"edit", dir.file("set.duv"), "-o", dir.file("out.duv"), "--query",
                          "colour = red", "--set-background", dir.file("plots/new.hpg")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string hpgl = objects("out.duv");
  EXPECT_NE(hpgl.find("12\t0\t259\tPLOTS\\NEW.HPG\tValve\n"), std::string::npos) << hpgl;
  // An extension that gives no type makes the command stop and point to --type. The same path
  // succeeds below once 257 is given.
  r = runTool({"edit", dir.file("set.duv"), "-o", dir.file("two.duv"), "--set-background",
               dir.file("plots/new.xyz")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("--type"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.file("two.duv")));
  r = runTool({"edit", dir.file("set.duv"), "-o", dir.file("two.duv"), "--set-background",
               dir.file("plots/new.xyz"), "--type", "257"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(objects("two.duv").find("3\t1\t257\tPLOTS\\NEW.XYZ\tPump\n"), std::string::npos);
}

TEST_F(EditCommandTest, RefusalsAndUsageErrors) {
  const std::string in = dir.file("set.duv");
  const std::string out = dir.file("out.duv");
  // These two command lines are well formed but cannot be carried out: nothing is green, and the
  // name contains a quotation mark. They therefore give 1, whereas the malformed ones in the loop
  // give 2.
  EXPECT_EQ(runTool({"edit", in, "-o", out, "--query", "colour = green", "--delete"}).exitCode, 1);
  EXPECT_EQ(runTool({"edit", in, "-o", out, "--add", "na\"me=x"}).exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(out));
  // In order: no output file, no operation, a pair without '=', --type without a background, a
  // foreground that is no number, a type that is not accepted, a rename without a kind, and
  // --update-foregrounds combined with --value.
  for (const std::vector<std::string>& bad : std::vector<std::vector<std::string>>{
           {"edit", in, "--delete"},
           {"edit", in, "-o", out},
           {"edit", in, "-o", out, "--add", "novalue"},
           {"edit", in, "-o", out, "--type", "257"},
           {"edit", in, "-o", out, "--set-foreground", "x"},
           {"edit", in, "-o", out, "--set-background", "a.hpg", "--type", "12345"},
           {"rename", in, "-o", out},
           {"rename", in, "-o", out, "--value", "red", "blue", "--update-foregrounds"},
       }) {
    // The last argument is printed to show which row failed.
    EXPECT_EQ(runTool(bad).exitCode, 2) << bad.back();
  }
  EXPECT_EQ(runTool({"edit", "--help"}).exitCode, 0);
  EXPECT_EQ(runTool({"rename", "--help"}).exitCode, 0);
}

TEST_F(EditCommandTest, RenameMergesUnlessToldNotTo) {
  const std::string in = dir.file("set.duv");
  // "blue" is already a value, so renaming "red" to it would merge the two, which --no-merge
  // forbids.
  ToolResult refused =
      runTool({"rename", in, "-o", dir.file("no.duv"), "--value", "red", "blue", "--no-merge"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(dir.file("no.duv")));
  ToolResult merged = runTool({"rename", in, "-o", dir.file("out.duv"), "--value", "red", "blue"});
  ASSERT_EQ(merged.exitCode, 0) << merged.err;
  // Object 12's colour = red turns into colour = blue, a pair that object 3 already has. The two
  // become one, which accounts for the fused pair and the single changed object.
  EXPECT_EQ(merged.out,
            "merged\nobjects changed 1\nobjects deleted 0\npairs changed 1\npairs fused 1\n"
            "values changed 1\n");
  EXPECT_EQ(objects("out.duv"),
            "3\t1\t257\tPLOTS\\PUMP.HPG\tPump\n"
            "\tcolour = blue\n"
            "12\t0\t257\tPLOTS\\VALVE.HPG\tValve\n"
            "\tsize = small\n"
            "\tcolour = blue\n");
  ToolResult renamed =
      runTool({"rename", in, "-o", dir.file("name.duv"), "--name", "colour", "color"});
  ASSERT_EQ(renamed.exitCode, 0) << renamed.err;
  EXPECT_NE(objects("name.duv").find("\tcolor = red\n"), std::string::npos);
  ToolResult pair =
      runTool({"rename", in, "-o", dir.file("pair.duv"), "--pair", "size", "small", "tiny"});
  ASSERT_EQ(pair.exitCode, 0) << pair.err;
  EXPECT_NE(objects("pair.duv").find("\tsize = tiny\n"), std::string::npos);
  // A name that does not occur, and a rename to the same text, are both refused with 1 and not
  // treated as usage errors.
  EXPECT_EQ(runTool({"rename", in, "-o", dir.file("x.duv"), "--name", "weight", "mass"}).exitCode,
            1);
  EXPECT_EQ(runTool({"rename", in, "-o", dir.file("x.duv"), "--value", "red", "red"}).exitCode, 1);
}

}  // namespace
}  // namespace kenmo::testing
