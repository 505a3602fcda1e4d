// kenmo-tool render for the ANSYS and S7K plots and the plain-text, WordPerfect and Write
// documents: the extents a card starts from, the calls recorded, the Write layout items.
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <string>

#include "platform/byte_reader.h"
#include "run_tool.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

// Most significant byte first, the opposite of putU32le: 1 becomes 00 00 00 01.
void putU32be(std::string& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

// Builds one 16-byte record of four big-endian fields. bit_cast carries over the float's bit
// pattern, where an ordinary conversion would turn 0.5 into 0.
std::string unixPoint(float x, float y, std::uint32_t argument) {
  std::string r;
  putU32be(r, 1);
  putU32be(r, std::bit_cast<std::uint32_t>(x));
  putU32be(r, std::bit_cast<std::uint32_t>(y));
  putU32be(r, argument);
  return r;
}

// A Write file of one paragraph of default properties and a one-font table.
std::string writeFile(const std::string& text) {
  // Text starts at byte 128, behind the header page, so fcMac is the offset just past its end. The
  // 14 characters of "Dear reader,\r\n" give 142.
  const std::uint32_t fcMac = 128 + static_cast<std::uint32_t>(text.size());
  std::string file(128, '\0');
  file += text;
  // Pads the text to whole 128-byte pages, since what follows is addressed by page number: 142
  // becomes (142 + 127) / 128 * 128 = 256.
  file.resize((file.size() + 127) / 128 * 128, '\0');
  // A property page with a single entry that covers the text from 128 up to fcLim. Its last byte,
  // at offset 127, holds the number of entries and so must come after the padding.
  auto page = [](std::uint32_t fcLim) {
    std::string p;
    putU32le(p, 128);
    putU32le(p, fcLim);
    putU16le(p, 0xFFFF);  // default properties
    p.resize(127, '\0');
    p.push_back(1);
    return p;
  };
  file += page(fcMac);
  // Page numbers are taken from the file size just before the page is appended. With 256 bytes of
  // text pages, the character page is page 2, this one is 3 and the font table is 4.
  const auto pnPara = static_cast<std::uint16_t>(file.size() / 128);
  file += page(fcMac);
  const auto pnFntb = static_cast<std::uint16_t>(file.size() / 128);
  std::string fonts;
  putU16le(fonts, 1);
  putU16le(fonts, 7);
  // The literal is split because \x20 would otherwise take the A of Arial as another hex digit.
  // The length 7 (one byte, five letters, one NUL) keeps the NUL and matches the 7 stored before
  // it.
  fonts += std::string(
      "\x20"
      "Arial\0",
      7);
  fonts.resize(128, '\0');
  file += fonts;
  std::string header;
  putU16le(header, 0xBE31);
  putU16le(header, 0);
  putU16le(header, 0xAB00);
  header.append(8, '\0');
  putU32le(header, fcMac);
  for (std::uint16_t pn : {pnPara, pnFntb, pnFntb, pnFntb}) putU16le(header, pn);
  header.append(2, '\0');
  putU16le(header, pnFntb);
  header.resize(96, '\0');
  // The total page count, 5 in the example, is known only once every page is appended, which is
  // why the header is built last.
  putU16le(header, static_cast<std::uint16_t>(file.size() / 128));
  // Overwrites the first 98 bytes of the zeroed header page in place, so the offsets and page
  // numbers already stored stay right.
  file.replace(0, header.size(), header);
  return file;
}

TEST(RenderDocumentCommand, AnsysPlotIsFoundByItsExtension) {
  TempDir dir;
  ToolResult r = runTool({"render", dir.write("PART.P33", "(AAAAA.AAAAAA-PPPPPP"), "--ops"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.out.starts_with("extents 0 0 4095 3080\n"));
  EXPECT_NE(r.out.find("moveTo 0 0\nlineTo 4095 4095\n"), std::string::npos);

  // The same data without the leading "(AAAAA" is refused, although the extension alone chose the
  // renderer.
  ToolResult refused = runTool({"render", dir.write("NOFRAME.P33", ".AAAAAA-PPPPPP"), "--ops"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_EQ(refused.err, "KENMO : Error (19): Corrupt or invalid Ansys FILE33. Display aborted.\n");
}

TEST(RenderDocumentCommand, UnixS7kPlotStartsFromTheCardsMirroredContent) {
  TempDir dir;
  // The expected extents are the points times 1000 with 60 to spare on each side: x from 100 - 60
  // = 40 to 2100 + 60 = 2160, y from 500 - 60 = 440 to 1500 + 60 = 1560.
  std::string plot = unixPoint(0.1f, 0.5f, 3) + unixPoint(2.1f, 1.5f, 2);
  ToolResult r = runTool({"render", dir.write("PLOT.PD", plot), "--ops"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_TRUE(r.out.starts_with("extents 40 440 2160 1560\n")) << r.out;
  EXPECT_TRUE(runTool({"render", dir.file("PLOT.PD"), "-o", dir.file("plot.png")}).exitCode == 0);
  EXPECT_TRUE(std::filesystem::exists(dir.file("plot.png")));
}

TEST(RenderDocumentCommand, TextDocumentOpsListTheLines) {
  TempDir dir;
  ToolResult r = runTool({"render", dir.write("README.TXT", "ab\tc\r\nline two\n"), "--ops"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out,
            "extents 0 0 80 30\n"
            "selectFont 15 8 weight 400 pf 0x31\n"
            "text 0 0 \"ab      c\"\n"
            "text 0 15 \"line two\"\n"
            "selectFont 0 0 weight 400 pf 0x00\n");
}

TEST(RenderDocumentCommand, DocThatIsNotWordPerfectIsShownAsText) {
  TempDir dir;
  ToolResult r = runTool({"render", dir.write("NOTES.DOC", "plain words\n"), "--ops"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err,
            "KENMO : Error (27): This is not a Word Perfect file. I'll display it as ASCII.\n");
  EXPECT_TRUE(r.out.starts_with("extents 0 0 96 15\n")) << r.out;
  EXPECT_NE(r.out.find("text 0 0 \"plain words\"\n"), std::string::npos);
}

TEST(RenderDocumentCommand, WordPerfectDocumentIsLaidOutFromItsDocumentPointer) {
  TempDir dir;
  std::string doc = "\xFFWPC";
  // The pointer equals the bytes in front of the text: 4 of signature, 4 for this field and 8 of
  // zeros make 16.
  putU32le(doc, 16);
  doc.append(8, '\0');
  doc += "Hello world\n";
  ToolResult r = runTool({"render", dir.write("LETTER.DOC", doc), "--ops"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_TRUE(r.out.starts_with("extents 0 0 580 75\n")) << r.out;
  EXPECT_NE(r.out.find("text 0 45 \"Hello world\"\n"), std::string::npos);
}

TEST(RenderDocumentCommand, WriteOpsListTheLayoutItems) {
  TempDir dir;
  ToolResult r =
      runTool({"render", dir.write("LETTER.WRI", writeFile("Dear reader,\r\n")), "--ops"});
  EXPECT_EQ(r.exitCode, 0);
  // The item refers to the text by file position: 12 characters from offset 128, which leaves out
  // the closing \r\n.
  EXPECT_EQ(r.out, "extents 0 0 595 30\ntext 19 17 128 12 newfont\n");
  EXPECT_EQ(runTool({"render", dir.file("LETTER.WRI"), "-o", dir.file("letter.png")}).exitCode, 0);
  EXPECT_TRUE(std::filesystem::exists(dir.file("letter.png")));
}

TEST(RenderDocumentCommand, WriteFileOf128BytesIsRefusedWith109) {
  TempDir dir;
  ToolResult r =
      runTool({"render", dir.write("SHORT.WRI", std::string(128, '\0')), "--type", "515", "--ops"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "KENMO : Error (109): Invalid Windows Write file.\n");
}

}  // namespace
}  // namespace kenmo::testing
