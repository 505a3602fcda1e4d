/*
 * Builds Write files in memory, loads them through loadWriteDocumentBytes and checks the resulting
 * layout items, extents and drawing calls. A test fills a WriteFixture with paragraphs, character
 * runs and section bytes; build turns them into 128-byte pages, and load lays the file out with a
 * fixed measurer. Items carry file positions that count from 128, where the text starts, so
 * expected values follow from the lengths of the paragraph strings, CR and LF included. Measures
 * in the file are twips, and 15 of them make one layout unit. Drawing tests then pass the loaded
 * document to drawWriteDocument and compare the dumped calls.
 */
#include "render/write_document.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/byte_reader.h"
#include "platform/recording.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

// A paragraph property given as the bytes copied over the defaults.
using Pap = std::vector<std::uint8_t>;

// Starts from 17 default bytes, in which the word at offset 10 is the line spacing of 240, and
// writes words first and single bytes second, so a byte wins where both touch one offset. Words
// are stored low byte first; for example 1500 = 0x05DC at offset 8 becomes DC 05.
Pap pap(std::initializer_list<std::pair<std::size_t, std::int16_t>> words,
        std::initializer_list<std::pair<std::size_t, std::uint8_t>> bytes = {}) {
  Pap p{61, 0, 30, 0, 0, 0, 0, 0, 0, 0, 240, 0, 0, 0, 0, 0, 0};
  // Grows the property but doesn't shrink it. A tab at offset 22 makes it 24 bytes long, with
  // zeros filling the gap from 17.
  auto fit = [&p](std::size_t n) {
    if (p.size() < n) p.resize(n, 0);
  };
  for (auto [offset, v] : words) {
    fit(offset + 2);
    p[offset] = static_cast<std::uint8_t>(v & 0xFF);
    p[offset + 1] = static_cast<std::uint8_t>((v >> 8) & 0xFF);
  }
  for (auto [offset, v] : bytes) {
    fit(offset + 1);
    p[offset] = v;
  }
  return p;
}

constexpr std::size_t kJustification = 1;
constexpr std::size_t kRightIndent = 4;
constexpr std::size_t kFirstLineIndent = 8;
constexpr std::size_t kLineSpacing = 10;
// Offset 16 is the last of the default bytes, so setting it needs no growth, unlike the tab stops
// from 22 on.
constexpr std::size_t kKind = 16;
constexpr std::size_t kFirstTab = 22;

struct Paragraph {
  std::string text;
  Pap properties = pap({});
};

// The length counts characters of the whole text, across paragraph ends, so CR and LF have to be
// included when runs are counted out.
struct CharacterRun {
  std::uint32_t length;
  std::vector<std::uint8_t> properties;  // empty: the defaults
};

// Builds a Write file: header, text, one character property page, paragraph property pages of
// ten entries, the section property and section table pages when `section` is set, and a
// one-font table ("Arial", swiss).
struct WriteFixture {
  std::vector<Paragraph> paragraphs;
  std::vector<CharacterRun> runs;  // empty: one run of default properties
  bool fontTable = true;
  std::uint16_t tool = 0xAB00;
  std::vector<std::uint8_t> section;  // the section property page's first bytes, count first
  bool pnMacZero = false;

  std::string build() const {
    std::string text;
    for (const Paragraph& p : paragraphs) text += p.text;
    // File position just past the last character, before the padding; for "x\r\n" it is 128 + 3 =
    // 131.
    const std::uint32_t fcMac = 128 + static_cast<std::uint32_t>(text.size());
    std::string file(128, '\0');
    file += text;
    padToPage(file);

    std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> charEntries;
    std::uint32_t fc = 128;
    // An entry stores where its run ends, not its length, so fc is advanced first. Runs of 3 and 4
    // give the limits 131 and 135.
    for (const CharacterRun& r : runs) charEntries.push_back({fc += r.length, r.properties});
    if (charEntries.empty()) charEntries.push_back({fcMac, {}});
    file += propertyPage(128, charEntries);

    const std::size_t pnPara = file.size() / 128;
    // Back to the start of the text: paragraph entries cover the same characters as the run
    // entries, independently of them.
    fc = 128;
    // Ten entries use 4 + 10 * 6 = 64 bytes of a page. The 63 bytes left before the count hold
    // three different default-sized properties at 18 bytes each, so paragraphs on one page should
    // mostly share theirs.
    for (std::size_t first = 0; first < paragraphs.size(); first += 10) {
      std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>> entries;
      const std::uint32_t pageFirst = fc;
      for (std::size_t i = first; i < std::min(first + 10, paragraphs.size()); ++i) {
        fc += static_cast<std::uint32_t>(paragraphs[i].text.size());
        entries.push_back({fc, paragraphs[i].properties});
      }
      file += propertyPage(pageFirst, entries);
    }
    const std::size_t pnFntb = file.size() / 128;
    // Without a section these page numbers stay equal, which is how the header says there are no
    // section properties. With one, pnSetb moves on to the page after the properties.
    std::size_t pnSep = pnFntb;
    std::size_t pnSetb = pnFntb;
    if (!section.empty()) {
      std::string sep(section.begin(), section.end());
      sep.resize(128, '\0');
      file += sep;
      pnSetb = file.size() / 128;
      std::string setb;
      putU16le(setb, 2);  // two section descriptors, as Write writes them
      putU16le(setb, 2);
      putU32le(setb, fcMac - 128);
      // The first descriptor ends with the byte position of the property page, its page number
      // times 128. The second descriptor stays zero through the resize below.
      putU16le(setb, 0);
      putU32le(setb, static_cast<std::uint32_t>(pnSep * 128));
      setb.resize(128, '\0');
      file += setb;
    }
    const std::size_t pnFfntb = file.size() / 128;
    if (fontTable) {
      std::string table;
      putU16le(table, 1);
      // Size of the single entry that follows: one family byte, five letters and the closing zero
      // make 7. The entry's literal is split because the "A" would otherwise be read as part of
      // the hex escape.
      putU16le(table, 7);
      table += std::string(
          "\x20"
          "Arial\0",
          7);
      table.resize(128, '\0');
      file += table;
    }
    const std::size_t pnMac = file.size() / 128;

    // The header comes last because it holds page numbers that are known only once the pages are
    // laid down.
    std::string header;
    putU16le(header, 0xBE31);
    putU16le(header, 0);
    putU16le(header, tool);
    header.append(8, '\0');
    putU32le(header, fcMac);
    putU16le(header, static_cast<std::uint16_t>(pnPara));
    putU16le(header, static_cast<std::uint16_t>(pnFntb));
    putU16le(header, static_cast<std::uint16_t>(pnSep));
    putU16le(header, static_cast<std::uint16_t>(pnSetb));   // equal to pnSep: no section properties
    putU16le(header, static_cast<std::uint16_t>(pnFfntb));  // pnPgtb: no page table
    // Without a font table no page was added, so the number written here equals the page count in
    // pnMac.
    putU16le(header, static_cast<std::uint16_t>(fontTable ? pnFfntb : pnMac));
    // The zeros bring the page count to byte 96. The header then has 98 bytes and overwrites as
    // many zeros of the first page, so nothing after it shifts.
    header.resize(96, '\0');
    putU16le(header, static_cast<std::uint16_t>(pnMacZero ? 0 : pnMac));
    file.replace(0, header.size(), header);
    return file;
  }

  // Rounds up to whole pages: 135 bytes become 256, while an exact multiple of 128 stays as it is.
  static void padToPage(std::string& file) { file.resize((file.size() + 127) / 128 * 128, '\0'); }

  // One property page; equal properties share their bytes, empty ones are the defaults.
  static std::string propertyPage(
      std::uint32_t fcFirst,
      const std::vector<std::pair<std::uint32_t, std::vector<std::uint8_t>>>& entries) {
    std::string page;
    putU32le(page, fcFirst);
    std::string props;
    std::map<std::vector<std::uint8_t>, std::uint16_t> at;
    const std::size_t propsStart = 4 + 6 * entries.size();
    for (const auto& [fcLim, bytes] : entries) {
      std::uint16_t offset = 0xFFFF;
      if (!bytes.empty()) {
        auto found = at.find(bytes);
        if (found == at.end()) {
          // Offsets count from byte 4, after the first position. With one entry the properties
          // start at byte 10, so the stored offset is 6.
          offset = static_cast<std::uint16_t>(propsStart + props.size() - 4);
          at[bytes] = offset;
          // The length byte comes before the properties and does not count itself.
          props.push_back(static_cast<char>(bytes.size()));
          props.append(bytes.begin(), bytes.end());
        } else {
          offset = found->second;
        }
      }
      putU32le(page, fcLim);
      putU16le(page, offset);
    }
    page += props;
    // The entry count belongs in byte 127, so the rest has 127 bytes at most. The resize below
    // would cut anything longer, which makes this check the only sign of too many different
    // properties.
    EXPECT_LE(page.size(), 127u) << "fixture page overflows";
    page.resize(127, '\0');
    page.push_back(static_cast<char>(entries.size()));
    return page;
  }
};

// The span borrows the string, so the string has to live until the call that reads it is over.
std::span<const std::uint8_t> bytesOf(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

struct Loaded {
  std::unique_ptr<WriteDocument> document;
  int error = -1;
  Extents extents;
  // Returns a copy, so it can be called on a temporary Loaded. A refused document gives an empty
  // list, which fails a comparison instead of crashing.
  std::vector<WriteItem> items() const {
    return document ? document->layout.items : std::vector<WriteItem>{};
  }
};

// The file bytes and the screen are gone when this returns, yet tests draw the document
// afterwards, so the document must not depend on either.
Loaded load(const WriteFixture& fixture) {
  RecordingCanvas screen;  // fixed measurer: 8 units a character (9 in bold), 16 high, descent 3
  Loaded l;
  std::string file = fixture.build();
  l.document = loadWriteDocumentBytes(screen, bytesOf(file), l.extents, l.error);
  return l;
}

// Expected text item. The flag newFont belongs on the first item and on those where the font
// changes, not on each line.
WriteItem text(std::int32_t x, std::int32_t y, std::uint32_t fc, std::uint16_t length,
               bool newFont = false) {
  return {x, y, fc, length, static_cast<std::uint16_t>(kWriteText | (newFont ? kWriteNewFont : 0))};
}

// Default layout: x origin 19, right edge 19 + 8640 / 15 = 595, lines 16 high, the first line's
// baseline at 4 + 16 - 3 = 17.
TEST(WriteDocument, LaysOutALeftAlignedParagraph) {
  WriteFixture f;
  f.paragraphs = {{"ab cd  \r\n"}};
  Loaded l = load(f);
  ASSERT_TRUE(l.document);
  EXPECT_EQ(l.error, 0);
  // "ab " and "cd " make one item; the further space takes no room; the CR takes the item's
  // trailing space off.
  EXPECT_EQ(l.items(), (std::vector<WriteItem>{text(19, 17, 128, 5, true)}));
  // The line ends at 4 + 16 = 20 and the extent adds 10 below it.
  EXPECT_EQ(l.extents, (Extents{0, 0, 595, 30}));
}

TEST(WriteDocument, RefusesShortFilesAndForeignHeaders) {
  RecordingCanvas screen;
  Extents extents;
  int error = -1;
  std::string small(128, '\0');
  EXPECT_FALSE(loadWriteDocumentBytes(screen, bytesOf(small), extents, error));
  EXPECT_EQ(error, 109);

  WriteFixture f;
  f.paragraphs = {{"x\r\n"}};
  f.tool = 0xAB01;
  EXPECT_FALSE(load(f).document);
  EXPECT_EQ(load(f).error, 109);
  // A page count of 0 marks a document of the word processor Write descends from, whose header
  // has other fields where Write keeps its page numbers.
  f.tool = 0xAB00;
  // The tool word is valid again at this point, so the page count is what gets the file refused.
  f.pnMacZero = true;
  EXPECT_FALSE(load(f).document);
  EXPECT_EQ(load(f).error, 109);

  testing::TempDir dir;
  // A missing file and a directory have error numbers of their own, 26 and 280, apart from the 109
  // for content that is refused.
  EXPECT_FALSE(loadWriteDocument(screen, dir.file("none.wri"), extents, error));
  EXPECT_EQ(error, 26);
  EXPECT_FALSE(loadWriteDocument(screen, dir.path().string(), extents, error));
  EXPECT_EQ(error, 280);
}

TEST(WriteDocument, CentredAndRightAlignedLinesMoveByTheFreeWidth) {
  WriteFixture f;
  f.paragraphs = {{"ab\r\n", pap({}, {{kJustification, 1}})},
                  {"ab\r\n", pap({}, {{kJustification, 2}})},
                  {"ab\r\n", pap({}, {{kJustification, 3}})},
                  {"a\tb\r\n", pap({}, {{kJustification, 1}})}};
  Loaded l = load(f);
  // Free width 595 - (19 + 16) = 560. After a tab only what follows it is centred: "b" sits at
  // 19 + 48 and moves by (595 - 75) / 2.
  EXPECT_EQ(l.items(), (std::vector<WriteItem>{text(299, 17, 128, 2, true), text(579, 33, 132, 2),
                                               text(19, 49, 136, 2), text(19, 65, 140, 1),
                                               text(67 + 260, 65, 142, 1)}));
}

// A section property page: count, two reserved bytes, then the words from byte 3.
std::vector<std::uint8_t> sectionPage(std::uint8_t count, std::vector<std::int16_t> words) {
  std::vector<std::uint8_t> page{count, 0, 0};
  for (std::int16_t w : words) {
    page.push_back(static_cast<std::uint8_t>(w & 0xFF));
    page.push_back(static_cast<std::uint8_t>((w >> 8) & 0xFF));
  }
  return page;
}

TEST(WriteDocument, SectionMarginsSetTheWidthThatLinesAreCentredIn) {
  // Letter paper with 1-inch margins on the left and 4.5 on the right: text 3 inches wide.
  WriteFixture f;
  f.paragraphs = {{"ab\r\n", pap({}, {{kJustification, 1}})}};
  // The seven words fill bytes 3 to 16. The second, at byte 5, is the page width 12240, and the
  // last, at byte 15, the text width 4320.
  f.section = sectionPage(16, {15840, 12240, -1, 1440, 12960, 1440, 4320});
  Loaded l = load(f);
  ASSERT_TRUE(l.document);
  // Right edge 19 + 4320 / 15 = 307; "ab" (16) moves by (307 - 35) / 2.
  EXPECT_EQ(l.items(), (std::vector<WriteItem>{text(19 + 136, 17, 128, 2, true)}));
  EXPECT_EQ(l.extents, (Extents{0, 0, 307, 30}));
  EXPECT_EQ(l.document->file->section().leftMargin, 1440);
  EXPECT_EQ(l.document->file->section().pageWidth, 12240);
}

TEST(WriteDocument, SectionWordsBeyondTheCountKeepTheirDefaults) {
  struct Row {
    const char* name;
    std::uint8_t count;
    std::int16_t textWidth;
  };
  // The text width is the word at bytes 15 and 16.
  const Row rows[] = {{"count_reaches_the_text_width", 16, 4320},
                      {"count_stops_before_it", 14, 8640},
                      {"count_of_zero", 0, 8640}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    WriteFixture f;
    f.paragraphs = {{"ab\r\n"}};
    f.section = sectionPage(row.count, {15840, 12240, -1, 1440, 12960, 1440, 4320});
    Loaded l = load(f);
    ASSERT_TRUE(l.document);
    EXPECT_EQ(l.document->file->section().textWidth, row.textWidth);
    EXPECT_EQ(l.extents.right, row.textWidth / 15 + 19);
  }
}

TEST(WriteDocument, WordEndingExactlyAtTheEdgeStaysOnItsLine) {
  // "a " (16) and 69 b's with their space (560) reach 595 exactly.
  const std::string line = "a " + std::string(69, 'b') + " c\r\n";
  WriteFixture f;
  f.paragraphs = {{line}};
  EXPECT_EQ(load(f).items(),
            (std::vector<WriteItem>{text(19, 17, 128, 72, true), text(19, 33, 200, 1)}));

  // An indent of 15 twips moves the edge to 594. The long word now goes down to the next line,
  // where " c" still fits after it: 19 + 71 * 8 = 587.
  f.paragraphs = {{line, pap({{kRightIndent, 15}})}};  // the edge one unit nearer
  EXPECT_EQ(load(f).items(),
            (std::vector<WriteItem>{text(19, 17, 128, 2, true), text(19, 33, 130, 71)}));
}

TEST(WriteDocument, OverWideFirstWordFollowsAnEmptyLineAndRunsPastTheEdge) {
  WriteFixture f;
  // The word needs 80 * 8 = 640 units where 576 are available. It is not split: the first line
  // stays empty, the word sits at 33, and "c" follows at 49.
  f.paragraphs = {{std::string(80, 'b') + "\r\n"}, {"c\r\n"}};
  Loaded l = load(f);
  EXPECT_EQ(l.items(), (std::vector<WriteItem>{text(19, 33, 128, 80, true), text(19, 49, 210, 1)}));
}

TEST(WriteDocument, TabsMoveToTheNextStopOrTheNextHalfInch) {
  struct Case {
    const char* name;
    Pap properties;
    std::int32_t x;
  };
  // The indent of 1500 twips puts the tab at 100 units. Without stops the next multiple of 48 is
  // 144. With them, 1200 / 15 = 80 already lies behind and 2880 / 15 = 192 is taken. Stops are 4
  // bytes apart, and positions count from the origin at 19, not from the indent.
  const Case cases[] = {
      {"no_stops_100_units_in_goes_to_144", pap({{kFirstLineIndent, 1500}}), 19 + 144},
      {"first_stop_beyond_x",
       pap({{kFirstLineIndent, 1500}, {kFirstTab, 1200}, {kFirstTab + 4, 2880}}), 19 + 192},
  };
  for (const Case& c : cases) {
    WriteFixture f;
    f.paragraphs = {{"\tb\r\n", c.properties}};
    EXPECT_EQ(load(f).items(), (std::vector<WriteItem>{text(c.x, 17, 129, 1, true)})) << c.name;
  }
}

TEST(WriteDocument, TabBeyondTheRightEdgeStartsANewLine) {
  WriteFixture f;
  // The width left is (8640 - 8000) / 15 = 42. The tab after "a" would go to 48, so "b" starts the
  // next line at 19 and the tab is used up without moving it there.
  f.paragraphs = {{"a\tb\r\n", pap({{kRightIndent, 8000}})}};  // right edge at 19 + 42
  EXPECT_EQ(load(f).items(),
            (std::vector<WriteItem>{text(19, 17, 128, 1, true), text(19, 33, 130, 1)}));
}

TEST(WriteDocument, RunningHeadsAreSkipped) {
  WriteFixture f;
  // The head takes no room, so "body" gets the first baseline, but its 6 characters still count in
  // the file positions: 128 + 6 = 134.
  f.paragraphs = {{"Head\r\n", pap({}, {{kKind, 0x01}})}, {"body\r\n"}};
  EXPECT_EQ(load(f).items(), (std::vector<WriteItem>{text(19, 17, 134, 4, true)}));
}

// Forty bytes: the mode at 0, width and height at 10 and 12, and the scales 1000 and 500 at 36 and
// 38. No picture data follows, since layout needs just these fields.
std::string pictureHeader(std::uint16_t widthTwips, std::uint16_t heightTwips,
                          std::uint16_t mode = 8) {
  std::string h;
  putU16le(h, mode);
  h.append(8, '\0');
  putU16le(h, widthTwips);
  putU16le(h, heightTwips);
  h.resize(36, '\0');
  putU16le(h, 1000);
  putU16le(h, 500);
  return h;
}

TEST(WriteDocument, PictureParagraphTakesItsScaledRoomAndIsNotDrawn) {
  WriteFixture f;
  f.paragraphs = {{pictureHeader(1440, 1440), pap({}, {{kKind, 0x10}})},
                  {pictureHeader(1440, 1440), pap({}, {{kKind, 0x10}, {kJustification, 1}})},
                  {"x\r\n"}};
  Loaded l = load(f);
  // 1440 twips at 1000 / 1000 is 96 units wide; at 500 / 1000, 48 high.
  EXPECT_EQ(l.items(), (std::vector<WriteItem>{{0, 4, 128, 40, kWritePicture},
                                               {240, 52, 168, 40, kWritePicture},
                                               text(19, 113, 208, 1, true)}));
  std::string calls;
  // The canvas is a temporary that lives to the end of this statement; the calls are read after
  // that.
  drawWriteDocument(*l.document, *dumpCanvas(calls), Rect{0, 0, 600, 600}, 0, 0);
  EXPECT_EQ(calls.find("text 0 4"), std::string::npos);
  EXPECT_NE(calls.find("text 19 113 \"x\""), std::string::npos);
}

TEST(WriteDocument, LayoutIsCutBelow29999) {
  WriteFixture f;
  for (int i = 0; i < 40; ++i) f.paragraphs.push_back({"x\r\n", pap({{kLineSpacing, 15000}})});
  Loaded l = load(f);
  ASSERT_EQ(l.items().size(), 30u);
  EXPECT_EQ(l.items().back().y, 4 + 29 * 1000 + 1000 - 3);
  EXPECT_EQ(l.extents.bottom, 30004 + 10);
}

TEST(WriteDocument, FormFeedDrawsARuleAcrossTheTextWidth) {
  WriteFixture f;
  f.paragraphs = {{"a\fb\r\n"}};
  Loaded l = load(f);
  // The rule has a 16-high line of its own from 20 to 36 and runs through its middle at 28, so "b"
  // lands at 36 + 13 = 49. In a line item the third number is the right end, not a file position.
  EXPECT_EQ(l.items(),
            (std::vector<WriteItem>{
                text(19, 17, 128, 1, true), {19, 28, 595, 0, kWriteLine}, text(19, 49, 130, 1)}));
  std::string calls;
  drawWriteDocument(*l.document, *dumpCanvas(calls), Rect{0, 0, 600, 600}, 10, 0);
  // A horizontal scroll of 10 shifts both ends: 19 becomes 9 and 595 becomes 585.
  EXPECT_NE(calls.find("moveTo 9 28\nlineTo 585 28\n"), std::string::npos);

  // Centring and right alignment move the text around the rule, never the rule itself.
  for (std::uint8_t justification : {1, 2}) {
    f.paragraphs = {{"a\fb\r\n", pap({}, {{kJustification, justification}})}};
    std::vector<WriteItem> items = load(f).items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1], (WriteItem{19, 28, 595, 0, kWriteLine})) << int{justification};
  }
}

TEST(WriteDocument, CharacterRunsChangeTheFontAndStartNewItems) {
  WriteFixture f;
  f.paragraphs = {{"ab cd\r\n"}};
  // The property's second byte, 0x01, makes the run bold. Its three characters take 3 * 9 = 27
  // units, so the plain "cd" starts at 46. The bold item keeps its space because the font change
  // ended it, not the CR.
  f.runs = {{3, {1, 0x01}}, {4, {}}};  // "ab " bold, the rest plain
  Loaded l = load(f);
  EXPECT_EQ(l.items(),
            (std::vector<WriteItem>{text(19, 17, 128, 3, true), text(19 + 27, 17, 131, 2, true)}));
  std::string calls;
  drawWriteDocument(*l.document, *dumpCanvas(calls), Rect{0, 0, 600, 600}, 0, 0);
  EXPECT_EQ(calls,
            "setTextAlign left baseline\n"
            "selectFont -16 0 weight 700 pf 0x24 charset 1 \"Arial\"\n"
            "text 19 17 \"ab \"\n"
            "selectFont -16 0 weight 400 pf 0x24 charset 1 \"Arial\"\n"
            "text 46 17 \"cd\"\n"
            "selectFont 0 0 weight 400 pf 0x00\n"
            "setTextAlign left top\n");
}

TEST(WriteDocument, RaisedAndLoweredRunsShiftTheBaselineAndGrowTheLine) {
  WriteFixture f;
  f.paragraphs = {{"a b c\r\nd\r\n"}};
  // The two shifted runs differ in the last byte alone: 0x10 raises, and 0x90, negative as a
  // signed byte, lowers.
  f.runs = {{2, {}}, {2, {1, 0, 24, 0, 0, 0x10}}, {2, {1, 0, 24, 0, 0, 0x90}}, {5, {}}};
  Loaded l = load(f);
  // Raised by 16 / 3 = 5: the line grows to 21 and everything moves 5 down; lowered by 16 / 4
  // adds 4 below the line, so the next line starts at 4 + 21 + 4.
  EXPECT_EQ(l.items(),
            (std::vector<WriteItem>{text(19, 22, 128, 2, true), text(35, 17, 130, 2, true),
                                    text(51, 26, 132, 1, true), text(19, 42, 135, 1, true)}));
}

TEST(WriteDocument, DocumentWithoutAFontTableShowsNothing) {
  WriteFixture f;
  f.paragraphs = {{"x\r\n"}};
  f.fontTable = false;
  Loaded l = load(f);
  // The missing table is no load error: the document exists but has no items, so drawing it has no
  // text to show.
  ASSERT_TRUE(l.document);
  EXPECT_TRUE(l.items().empty());
}

TEST(WriteDocument, DrawingFindsTheFirstVisibleLineAndStopsBelowTheBottom) {
  WriteFixture f;
  for (int i = 0; i < 10; ++i) f.paragraphs.push_back({"line\r\n"});
  Loaded l = load(f);
  std::string calls;
  // Baselines 17, 33, 49, ...: with the view scrolled 20 down, y 49 and 65 land at 29 and 45.
  drawWriteDocument(*l.document, *dumpCanvas(calls), Rect{0, 20, 600, 50}, 14, 20);
  EXPECT_EQ(calls,
            "setTextAlign left baseline\n"
            "selectFont -16 0 weight 400 pf 0x24 charset 1 \"Arial\"\n"
            "text 5 29 \"line\"\n"
            "text 5 45 \"line\"\n"
            "selectFont 0 0 weight 400 pf 0x00\n"
            "setTextAlign left top\n");
}

TEST(WriteDocument, DumpListsTheItems) {
  WriteFixture f;
  f.paragraphs = {{"a\fb\r\n"}};
  // A text line gives x, y, file position and length; a rule gives x, y and its right end.
  EXPECT_EQ(dumpWriteLayout(*load(f).document),
            "text 19 17 128 1 newfont\nline 19 28 595\ntext 19 49 130 1\n");
}

}  // namespace
}  // namespace kenmo
