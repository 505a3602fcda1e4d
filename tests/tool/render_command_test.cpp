/*
 * Exercises the render command from its arguments to its output: the extents and recorded drawing
 * calls that --ops prints, and the picture files that -o writes. Input is made in a temporary
 * directory for each test. The exit code tells the outcomes apart: 0 for a picture drawn, 1 for an
 * input that cannot be drawn, 2 for a bad command line.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "run_tool.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

// One stroke of two segments, right and then up. The expected calls carry half the plot's
// coordinates, 1000 becoming 500, and the extents add 16 on each side: -16 to 516.
constexpr const char* kTwoLines = "IN;SP1;PU0,0;PD1000,0,1000,1000;";

TEST(RenderCommand, OpsPrintsExtentsThenTheRecordedCalls) {
  TempDir dir;
  ToolResult r = runTool({"render", dir.write("PLAN.HPG", kTwoLines), "--ops"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "extents -16 -16 516 516\n"
            "selectPen solid 1 0,0,0\n"
            "selectFont 111 84 weight 400 pf 0x31\n"
            "selectPen solid 1 0,0,0\n"
            "setTextColor 0,0,0\n"
            "moveTo 0 0\n"
            "lineTo 500 0\n"
            "lineTo 500 500\n"
            "selectPen solid 1 0,0,0\n"
            "selectFont 0 0 weight 400 pf 0x00\n"
            "setTextColor 0,0,0\n");
}

TEST(RenderCommand, RefusesAPipeInsteadOfWaitingOnIt) {
  TempDir dir;
  const std::string pipe = dir.file("PICTURE.BMP");
  // Opening a FIFO for reading blocks until a writer appears, and none ever does here. A tool that
  // opened the path before checking its kind would hang the test.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (std::vector<std::string> args : {std::vector<std::string>{"--ops"},
                                        {"-o", dir.file("out.png")},
                                        {"--type", "259", "--ops"}}) {
    // args is a copy of the list entry, so the command and the path can be put in front of each
    // option set in place.
    args.insert(args.begin(), {"render", pipe});
    ToolResult r = runTool(args);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "KENMO : Error (2): The named file cannot be found. (" + pipe + ")\n");
  }
}

TEST(RenderCommand, TypeGivenOverridesTheExtension) {
  TempDir dir;
  ToolResult r = runTool({"render", dir.write("PLAN.DAT", kTwoLines), "--type", "259", "--ops"});
  EXPECT_EQ(r.exitCode, 0);
  // The same extents as for PLAN.HPG above: with the type given, the .DAT suffix has no say.
  EXPECT_TRUE(r.out.starts_with("extents -16 -16 516 516\n"));
}

TEST(RenderCommand, FailedPlotReportsItsMessageAndFails) {
  TempDir dir;
  ToolResult r = runTool({"render", dir.write("BAD.HPG", "PA0,0;PD100,100;ZZ;"), "--ops"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "KENMO : Error (18): Corrupt or invalid HPGL file. Display aborted.\n");
  // The line to 100,100 comes before ZZ and still counts: halved to 50, with 1 added on each side,
  // it gives -1 to 51.
  EXPECT_TRUE(r.out.starts_with("extents -1 -1 51 51\n")) << "drawn so far is kept";
  ToolResult picture = runTool({"render", dir.file("BAD.HPG"), "-o", dir.file("bad.png")});
  EXPECT_EQ(picture.exitCode, 1);
  // Unlike --ops, which prints what was drawn up to the error, a picture file must not hold part
  // of a failed plot.
  EXPECT_TRUE(TempDir::read(dir.file("bad.png")).empty());
}

TEST(RenderCommand, WritesPngSvgAndPdfBySuffix) {
  TempDir dir;
  std::string plot = dir.write("PLAN.HPG", kTwoLines);
  ASSERT_EQ(runTool({"render", plot, "-o", dir.file("a.png"), "--size", "300x200"}).exitCode, 0);
  std::string png = TempDir::read(dir.file("a.png"));
  // Both substr calls below need these bytes, the second reaching 16 + 8 = 24. It reads the
  // requested 300x200 back as 0x0000012C (256 + 44) and 0x000000C8.
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
  // IHDR: big-endian width and height at offsets 16 and 20.
  EXPECT_EQ(png.substr(16, 8), std::string("\0\0\x01\x2c\0\0\0\xc8", 8));

  // The upper-case suffix checks that the format is chosen whatever the letter case.
  ASSERT_EQ(runTool({"render", plot, "-o", dir.file("a.SVG")}).exitCode, 0);
  EXPECT_NE(TempDir::read(dir.file("a.SVG")).find("<svg"), std::string::npos);
  ASSERT_EQ(runTool({"render", plot, "-o", dir.file("a.pdf")}).exitCode, 0);
  EXPECT_TRUE(TempDir::read(dir.file("a.pdf")).starts_with("%PDF"));
}

TEST(RenderCommand, RejectsBadUsage) {
  TempDir dir;
  std::string plot = dir.write("PLAN.HPG", kTwoLines);
  const std::vector<std::vector<std::string>> cases = {
      {"render"},
      {"render", plot},                                    // neither -o nor --ops
      {"render", plot, "-o", dir.file("a.png"), "--ops"},  // both
      {"render", plot, "-o", dir.file("a.gif")},           // unknown format
      {"render", plot, "-o", dir.file("a.png"), "--size", "630"},
      {"render", plot, "-o", dir.file("a.png"), "--size", "5x5"},
      {"render", plot, "--type", "abc", "--ops"},
  };
  // The argument count is printed on failure to help tell which case broke.
  for (const auto& args : cases) EXPECT_EQ(runTool(args).exitCode, 2) << args.size();
}

TEST(RenderCommand, TypesWithoutARendererAreNotDrawn) {
  TempDir dir;
  std::string file = dir.write("RUN.EXE", "MZ");
  ToolResult r = runTool({"render", file, "--ops"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("background type 1025 is not drawn"), std::string::npos);
  // README is only named, never written, so this run has neither a file nor an extension to go by.
  EXPECT_EQ(runTool({"render", dir.file("README"), "--ops"}).exitCode, 1);
}

}  // namespace
}  // namespace kenmo::testing
