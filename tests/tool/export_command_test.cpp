/*
 * Tests the `export` command in two ways: as text files in several layouts, and with --print as
 * PDF pages whose lines are read back by `pdfPageLines`. Two fixtures each write a dataset in
 * `SetUp` and offer a helper that puts the common arguments before those of the test. Both helpers
 * read the `output` member when called, so a test redirects the next export by assigning to it.
 * Text results are compared exactly, while page lengths are checked against bounds.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "../store/dataset_builder.h"
#include "files/binary_dataset_writer.h"
#include "objects_dataset_fixture.h"
#include "pdf_text.h"
#include "run_tool.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

// The dataset: 12 Valve (PLOTS\VALVE.HPG, colour = red, size = small) and 3 Pump
// (PLOTS\PUMP.HPG, colour = blue).
class ExportCommand : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(writeObjectsDataset(dataset)); }

  ToolResult exportTo(std::vector<std::string> options) {
    std::vector<std::string> args{"export", dataset, "-o", output};
    args.insert(args.end(), options.begin(), options.end());
    // KENMO_INI names a file in the test's own directory, so the run does not depend on settings
    // kept elsewhere.
    return runTool(args, "", {"KENMO_INI=" + dir.file("KENMO.INI")});
  }
  std::string written() const { return TempDir::read(output); }
  bool outputExists() const { return std::filesystem::exists(output); }

  // `dir` has to stay the first member: the two paths below are initialised from it, and members
  // are built in the order of their declaration.
  TempDir dir;
  std::string dataset = dir.file("set.duv");
  std::string output = dir.file("out.cdf");
};

TEST_F(ExportCommand, WritesTheWholeDatasetWithCrLfLineEnds) {
  ToolResult r = exportTo({"--layout", "C", "--all-names", "--description", "--background"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // Pump has no size, so its last field is an empty pair of quotes and the columns still line up
  // with the header.
  EXPECT_EQ(written(),
            "\"DESCRIPTION\",\"BACKGROUND\",\"colour\",\"size\"\r\n"
            "\"Pump\",\"PLOTS\\PUMP.HPG\",\"blue\",\"\"\r\n"
            "\"Valve\",\"PLOTS\\VALVE.HPG\",\"red\",\"small\"\r\n");
}

TEST_F(ExportCommand, QueryNarrowsToItsObjectsAndNamesComeInNameOrder) {
  ToolResult r = exportTo({"--layout", "F", "--names", "size,colour", "--query", "colour = red"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // A column is as wide as its longest entry plus two spaces: "colour" gives 6 + 2 = 8, and
  // "small" gives 5 + 2 = 7.
  EXPECT_EQ(written(), "colour  size   \r\n\r\nred     small  \r\n");
}

TEST_F(ExportCommand, ParagraphWithoutAttributeNamesHasNoHeaderOrLabels) {
  ToolResult r =
      exportTo({"--layout", "p", "--names", "size", "--description", "--no-attribute-names"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // In this layout a missing value is printed as "-", unlike the empty field of layout C, and an
  // empty line closes each record.
  EXPECT_EQ(written(), "Pump\r\n-\r\n\r\nValve\r\nsmall\r\n\r\n");
}

TEST_F(ExportCommand, NothingToOutputIsMessage91AndWritesNoFile) {
  ToolResult r = exportTo({"--layout", "C"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("(91): You must select something from 'Which attributes ?' to output."),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(outputExists());
}

TEST_F(ExportCommand, UnknownNameOrFailedQueryWritesNoFile) {
  ToolResult unknown = exportTo({"--names", "colour,weight"});
  EXPECT_EQ(unknown.exitCode, 1);
  EXPECT_NE(unknown.err.find("weight"), std::string::npos) << unknown.err;

  ToolResult none = exportTo({"--all-names", "--query", "colour = green"});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_NE(none.err.find("(63)"), std::string::npos) << none.err;
  EXPECT_FALSE(outputExists());

  // The directory does not exist and is not made for the caller. The check for a leftover file
  // comes before this line because it looks at `output`.
  output = dir.file("missing/out.cdf");
  EXPECT_EQ(exportTo({"--all-names"}).exitCode, 1);
}

TEST_F(ExportCommand, BadUsageExitsWith2) {
  // Called directly because `exportTo` would add the -o that has to be absent here.
  EXPECT_EQ(runTool({"export", dataset, "--all-names"}).exitCode, 2);  // no -o
  EXPECT_EQ(exportTo({"--layout", "W"}).exitCode, 2);
  EXPECT_EQ(exportTo({"--names", "size", "--all-names"}).exitCode, 2);
  EXPECT_EQ(exportTo({"--all-names", "other.duv"}).exitCode, 2);
  EXPECT_FALSE(outputExists());
}

// Printing: 150 objects "Part 001" to "Part 150", each with code = C<n>, printed onto PDF pages.
class ExportPrintCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    Dataset ds;
    DatasetBuilder build(ds);
    for (int n = 1; n <= 150; ++n) {
      char description[16], code[16];
      // The number is padded with zeros in the description but not in the code, so record 1 reads
      // "Part 001" and "C1".
      std::snprintf(description, sizeof description, "Part %03d", n);
      std::snprintf(code, sizeof code, "C%d", n);
      build.object(n, description, {{"code", code}});
    }
    // The writer reports success as 1.
    ASSERT_EQ(writeBinaryDataset(ds, Options{}, dataset), 1);
  }

  ToolResult print(std::vector<std::string> options) {
    std::vector<std::string> args{"export", dataset, "--print", "-o", output, "--all-names",
                                  "--description"};
    args.insert(args.end(), options.begin(), options.end());
    return runTool(args, "", {"KENMO_INI=" + dir.file("KENMO.INI")});
  }

  TempDir dir;
  std::string dataset = dir.file("parts.duv");
  std::string output = dir.file("list.pdf");
};

TEST_F(ExportPrintCommand, FixedColumnsFillWholePagesInOrder) {
  ToolResult r = print({"--layout", "F"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const auto pages = pdfPageLines(output);
  ASSERT_GE(pages.size(), 2u);
  EXPECT_EQ(pages.front().front(), "Description code");
  EXPECT_EQ(pages.front()[1], "Part 001 C1");
  EXPECT_EQ(pages.back().back(), "Part 150 C150");
  // Every record once, in order, across the page breaks; full pages hold the same number of
  // lines, the header page one line less for the empty line after the header.
  std::vector<std::string> records;
  for (const auto& page : pages) records.insert(records.end(), page.begin(), page.end());
  // The 150 records and the header line make 151; the empty line after the header is not among the
  // lines read back.
  ASSERT_EQ(records.size(), 151u);
  // The first page is the measure and the last may be partly filled, so the loop covers those
  // between. Two full pages hold at most 65 + 66 = 131 of the 151 lines, so there is at least one
  // such page. Writing `i + 1 <` avoids subtracting from an unsigned size.
  for (std::size_t i = 1; i + 1 < pages.size(); ++i) {
    EXPECT_EQ(pages[i].size(), pages.front().size() + 1) << "page " << i + 1;
  }
  EXPECT_GT(pages.front().size(), 40u);  // a sixth of an inch a line on 92 % of an A4 page
  // An A4 page is about 11.69 inches high: 11.69 * 0.92 * 6 is roughly 64.5 lines. Letter, at 11
  // inches, comes to about 60.7, which is why the comparison below holds.
  EXPECT_LT(pages.front().size(), 66u);

  // Letter paper is shorter than A4: fewer lines to a page.
  output = dir.file("letter.pdf");
  ASSERT_EQ(print({"--layout", "F", "--page", "letter"}).exitCode, 0);
  const auto letter = pdfPageLines(output);
  ASSERT_GE(letter.size(), pages.size());
  EXPECT_LT(letter.front().size(), pages.front().size());
}

TEST_F(ExportPrintCommand, ParagraphsKeepTheirLinesAndCommaFieldsTheirQuotes) {
  ASSERT_EQ(print({"--layout", "P"}).exitCode, 0);
  const auto paragraphs = pdfPageLines(output);
  ASSERT_FALSE(paragraphs.empty());
  EXPECT_EQ(paragraphs.front()[0], "Description : Part 001");
  EXPECT_EQ(paragraphs.front()[1], "code : C1");
  EXPECT_EQ(paragraphs.back().back(), "code : C150");

  ASSERT_EQ(print({"--layout", "C"}).exitCode, 0);
  const auto comma = pdfPageLines(output);
  ASSERT_FALSE(comma.empty());
  // The comma layout prints its heading as "DESCRIPTION" in capitals, where the other two print
  // "Description".
  EXPECT_EQ(comma.front()[0], "\"DESCRIPTION\",\"code\"");
  EXPECT_EQ(comma.back().back(), "\"Part 150\",\"C150\"");
}

TEST_F(ExportPrintCommand, TabbedColumnsAndUnknownPapersAreBadUsage) {
  EXPECT_EQ(print({"--layout", "T"}).exitCode, 2);
  EXPECT_EQ(print({"--page", "a3"}).exitCode, 2);
  // Paper without --print:
  EXPECT_EQ(runTool({"export", dataset, "-o", output, "--all-names", "--page", "letter"}).exitCode, 2);
  EXPECT_FALSE(std::filesystem::exists(output));
  output = dir.file("missing/list.pdf");
  ToolResult r = print({});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("missing/list.pdf"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace kenmo::testing
