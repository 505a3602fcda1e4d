// How every writing subcommand behaves when its file cannot be written, when it would replace
// its own source, and when its destination is a symbolic link.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "../store/dataset_builder.h"
#include "files/binary_dataset_writer.h"
#include "run_tool.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

using Names = std::vector<std::string>;

// HPGL plot text that draws a line from 0,0 through 1000,0 to 1000,1000 and another from 0,500 to
// 900,20. It is also compared with the file afterwards, to show that a refused command left the
// plot as it was.
constexpr const char* kPlot = "IN;SP1;PU0,0;PD1000,0,1000,1000;PU0,500;PD900,20;";

// One row per writing command. args[0] must be the subcommand itself, since the test looks there
// to see whether a plot was created. Paths are placeholders because the temporary directory exists
// only once the fixture is built.
struct Writer {
  const char* name;
  // PLOT is a third placeholder, for a plot file that argsFor creates. A placeholder has to be a
  // whole argument; one inside a longer string would be passed on unchanged.
  std::vector<std::string> args;  // OUT stands for the output file, IN for the demo dataset
  const char* output;
};

class ToolWrite : public ::testing::TestWithParam<Writer> {
 protected:
  // Swaps each placeholder for a real path. PLOT has a side effect, as it writes plot.hpg, so call
  // this before the directory is listed or the command is run.
  std::vector<std::string> argsFor(const Writer& w) {
    std::vector<std::string> args;
    for (const std::string& a : w.args) {
      if (a == "OUT") {
        args.push_back(dir.file(w.output));
      } else if (a == "IN") {
        args.push_back(demo);
      } else if (a == "PLOT") {
        args.push_back(dir.write("plot.hpg", kPlot));
      } else {
        args.push_back(a);
      }
    }
    return args;
  }

  TempDir dir;
  std::string demo = KENMO_DEMO_DATASET;
};

TEST_P(ToolWrite, AFullDiskReportsMessage6WithTheReasonAndKeepsTheOldFile) {
  const Writer& w = GetParam();
  const std::vector<std::string> args = argsFor(w);
  const std::string out = dir.write(w.output, "previous");
  // Each command in the table has to produce more than 1024 bytes, or the limit is never reached
  // and the run succeeds.
  ToolResult r = runToolOnSmallDisk(args, 1024);
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_NE(r.err.find("KENMO : Error (6): This file name cannot be written to. " + out +
                       ": File too large"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(TempDir::read(out), "previous");
  Names expected{w.output};
  // plot.hpg is the command's input, made by argsFor, so only render has it in the listing.
  if (w.args[0] == "render") expected.push_back("plot.hpg");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(dir.names(), expected);  // no temporary file and no backup made

  // With room, the same command writes.
  ToolResult written = runTool(args);
  EXPECT_EQ(written.exitCode, 0) << written.err;
  EXPECT_NE(TempDir::read(out), "previous");
}

// The last argument names each case after its row, so row names must be unique and hold only
// letters, digits and underscores, as in convert_text.
INSTANTIATE_TEST_SUITE_P(
    Commands, ToolWrite,
    ::testing::Values(
        Writer{"save", {"save", "IN", "OUT"}, "out.duv"},
        Writer{"convert", {"convert", "IN", "OUT"}, "out.duv"},
        Writer{"convert_text", {"convert", "IN", "OUT", "--text"}, "out.txt"},
        Writer{"export", {"export", "IN", "-o", "OUT", "--all-names", "--description"}, "out.cdf"},
        Writer{"render_png", {"render", "PLOT", "-o", "OUT"}, "out.png"},
        Writer{"render_svg", {"render", "PLOT", "-o", "OUT"}, "out.svg"},
        Writer{"render_pdf", {"render", "PLOT", "-o", "OUT"}, "out.pdf"}),
    [](const auto& info) { return std::string(info.param.name); });

// An export far longer than one piece of output fails while the objects are written, not only
// when the file is closed.
TEST(ToolWriteExport, AFullDiskPartWayThroughALongExportIsReported) {
  TempDir dir;
  Dataset ds;
  DatasetBuilder b(ds);
  // Each text has at least 108 characters, as in "Object 1" plus 100 x's, so the 800 of them come
  // to more than 86,400 bytes and an export that writes them passes the limit of 50000 before its
  // end.
  for (std::int32_t id = 1; id <= 800; ++id) {
    b.object(id, "Object " + std::to_string(id) + std::string(100, 'x'), {{"colour", "red"}});
  }
  ASSERT_EQ(writeBinaryDataset(ds, Options{}, dir.file("big.duv")), 1);
  const std::string out = dir.write("out.cdf", "previous");
  ToolResult r = runToolOnSmallDisk(
      {"export", dir.file("big.duv"), "-o", out, "--all-names", "--description"}, 50000);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find(out + ": File too large"), std::string::npos) << r.err;
  EXPECT_EQ(TempDir::read(out), "previous");
  EXPECT_EQ(dir.names(), (Names{"big.duv", "out.cdf"}));
}

TEST(ToolWriteOntoSource, ExportTextFormAndPictureMayNotReplaceTheirOwnSource) {
  TempDir dir;
  const std::string set = dir.write("set.duv", TempDir::read(KENMO_DEMO_DATASET));
  const std::string original = TempDir::read(set);
  // A relative link target is resolved from the link's own directory, so alias.duv is a second
  // name for set.duv.
  std::filesystem::create_symlink("set.duv", dir.file("alias.duv"));
  // Plot text under an .svg name lets one path serve as both the input and a picture output.
  const std::string plot = dir.write("plan.svg", kPlot);
  const std::vector<std::vector<std::string>> commands{
      {"export", set, "-o", set, "--all-names"},
      {"export", set, "-o", dir.file("alias.duv"), "--all-names"},
      {"convert", set, set, "--text"},
      {"render", plot, "--type", "257", "-o", plot},
  };
  for (const auto& args : commands) {
    ToolResult r = runTool(args);
    EXPECT_EQ(r.exitCode, 1) << args[0];
    EXPECT_NE(r.err.find("KENMO : Error (6): This file name cannot be written to. "),
              std::string::npos)
        << r.err;
    // Message 6 is also what a full disk gives, so this phrase shows that the refusal is about the
    // choice of file.
    EXPECT_NE(r.err.find("choose another file"), std::string::npos) << r.err;
  }
  EXPECT_EQ(TempDir::read(set), original);
  EXPECT_EQ(TempDir::read(plot), kPlot);
  EXPECT_EQ(dir.names(), (Names{"alias.duv", "plan.svg", "set.duv"}));
}

TEST(ToolWriteThroughLink, TheLinksTargetIsReplacedAndBackedUpBesideIt) {
  TempDir dir;
  const std::string real = dir.write("data/out.duv", "previous");
  std::filesystem::create_directories(dir.file("links"));
  std::filesystem::create_symlink("../data/out.duv", dir.file("links/out.duv"));
  ToolResult r = runTool({"save", KENMO_DEMO_DATASET, dir.file("links/out.duv")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("links/out.duv")));
  EXPECT_EQ(TempDir::read(real).substr(0, 9), "BOSKAT900");
  // The backup is named after the real file and lies beside it in data, so the links folder must
  // still hold the link alone.
  EXPECT_EQ(TempDir::read(dir.file("data/out.bak")), "previous");
  EXPECT_EQ(dir.names("links"), Names{"out.duv"});

  // The folder nowhere does not exist, so there is no target to replace. The export must fail and
  // leave nothing new beside the link.
  std::filesystem::create_symlink("nowhere/out.duv", dir.file("links/dangling.duv"));
  ToolResult dangling =
      runTool({"export", KENMO_DEMO_DATASET, "-o", dir.file("links/dangling.duv"), "--all-names"});
  EXPECT_EQ(dangling.exitCode, 1);
  EXPECT_NE(dangling.err.find("the symbolic link points to nothing"), std::string::npos)
      << dangling.err;
  EXPECT_EQ(dir.names("links"), (Names{"dangling.duv", "out.duv"}));
}

TEST(ToolWriteBackup, AFolderAtTheBackupNameRefusesTheSaveAndKeepsTheFile) {
  TempDir dir;
  const std::string out = dir.write("o.duv", "previous");
  // The file inside makes o.bak a folder that is not empty, so neither a rename nor a plain remove
  // can clear the backup name.
  dir.write("o.bak/kept.txt", "x");
  ToolResult r = runTool({"save", KENMO_DEMO_DATASET, out});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find(dir.file("o.bak") + ": the backup cannot be made"), std::string::npos)
      << r.err;
  EXPECT_EQ(TempDir::read(out), "previous");
  EXPECT_EQ(dir.names(), (Names{"o.bak", "o.duv"}));
}

}  // namespace
}  // namespace kenmo::testing
