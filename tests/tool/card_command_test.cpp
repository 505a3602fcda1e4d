/*
 * Runs the tool's card command, along with render, details and links, on the demo dataset and on
 * small datasets made in place. Image tests look at the pixels of the written card, the others at
 * printed text, messages and exit codes. Cards are 510 by 455 pixels unless a test asks for
 * another size, with a grey strip on top, its black frame line in row 22 and the drawing from row
 * 23 down.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/byte_reader.h"
#include "run_tool.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

const std::string kDemoDir = KENMO_TEST_DATA_DIR "/../../samples/demo";
const std::string kDemo = kDemoDir + "/demo.duv";
constexpr int kDrillPlot = 1;     // PLOTS\DRILL.HPG with foreground frame 1
constexpr int kPulleyImage = 13;  // IMAGES\PULLEY.GIF

// The framework makes a new fixture for each test, so no files pass from one test to another.
// Within a test, card() rewrites KENMO.INI on each call, so options given to one call do not carry
// over to the next.
class CardCommand : public ::testing::Test {
 protected:
  ToolResult card(std::vector<std::string> args, const std::string& options = "") {
    args.insert(args.begin(), "card");
    return runTool(args, "", {"KENMO_INI=" + dir_.write("KENMO.INI", "[Options]\n" + options)});
  }
  // The card of `id` in the demo dataset as a PNG, with `extra` arguments.
  QImage cardImage(int id, std::vector<std::string> extra = {}, const std::string& options = "") {
    // A second card of the same ID overwrites this file. That does no harm to an image returned
    // earlier, since QImage loads the pixels when it is constructed.
    std::string out = dir_.file("card" + std::to_string(id) + ".png");
    std::vector<std::string> args{kDemo, std::to_string(id), "-o", out};
    args.insert(args.end(), extra.begin(), extra.end());
    ToolResult r = card(args, options);
    // An ASSERT would not compile here, because it returns without a value.
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return QImage(QString::fromStdString(out));
  }

  TempDir dir_;
};

bool white(QRgb c) {
  return c == qRgb(255, 255, 255);
}

// The box of the non-white pixels from row `top` down, as left, top, right, bottom (exclusive).
QRect inkBox(const QImage& image, int top) {
  // A default QRect is null and uniting it with a pixel gives just that pixel, so an image without
  // ink gives an empty box.
  QRect box;
  for (int y = top; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (!white(image.pixel(x, y))) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

TEST_F(CardCommand, APlotCardShowsTheStripAndThePlotFittedBelowIt) {
  QImage image = cardImage(kDrillPlot);
  ASSERT_EQ(image.size(), QSize(510, 455));
  EXPECT_EQ(image.pixel(100, 10), qRgb(192, 192, 192));  // the strip
  EXPECT_EQ(image.pixel(5, 21), qRgb(192, 192, 192));
  EXPECT_EQ(image.pixel(5, 22), qRgb(0, 0, 0));  // its frame, which the plot leaves alone
  // The plot fills the card area below the strip, inside the slack of a fitted drawing.
  QRect box = inkBox(image, 23);
  ASSERT_FALSE(box.isEmpty());
  EXPECT_GE(box.top(), 23);
  EXPECT_GT(box.width(), 250);
  EXPECT_GT(box.height(), 300);
  // A fitted plot comes close to both ends: its ink starts above row 83 and reaches below row 395.
  EXPECT_LT(box.top(), 23 + 60);
  EXPECT_GT(box.bottom(), 455 - 60);
}

TEST_F(CardCommand, AnImageCardShowsTheImagePixelForPixelBelowTheStripMargin) {
  std::string decoded = dir_.file("pulley.png");
  // The render command decodes the same file without a card around it, which gives the reference
  // picture.
  ToolResult r = runTool({"render", kDemoDir + "/images/pulley.gif", "-o", decoded}, "",
                         {"KENMO_INI=" + dir_.write("KENMO.INI", "")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  QImage picture(QString::fromStdString(decoded));
  ASSERT_FALSE(picture.isNull());

  QImage image = cardImage(kPulleyImage);
  ASSERT_EQ(image.size(), QSize(510, 455));
  EXPECT_EQ(image.pixel(100, 10), qRgb(192, 192, 192));
  // Five pixels from the left edge and from the strip, less the view's origin: frame 3's spots
  // at y = 4 (once the box has grown past them) widen the view's top to -1.
  const QPoint at(5, 23 + 5 + 1);
  // Frame 3's buttons and box are drawn over the picture's top-left corner.
  const QRect spots(0, 0, 160, 120);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      if (spots.contains(x, y)) continue;
      // With at = (5, 29), picture pixel (0, 120), just below the skipped corner, is expected at
      // card pixel (5, 149).
      ASSERT_EQ(image.pixel(at.x() + x, at.y() + y), picture.pixel(x, y)) << x << "," << y;
    }
  }
  EXPECT_EQ(image.pixel(100, 22), qRgb(0, 0, 0));
  EXPECT_TRUE(inkBox(image, 23).contains(QRect(at, picture.size())));
}

TEST_F(CardCommand, TheClientSizeComesFromTheSettingsOrFromSize) {
  // The settings and --size are tried apart, each with values that differ from the default size.
  EXPECT_EQ(cardImage(kPulleyImage, {}, "DefaultWidth=400\nDefaultHeight=300\n").size(),
            QSize(400, 300));
  EXPECT_EQ(cardImage(kDrillPlot, {"--size", "320x240"}).size(), QSize(320, 240));
}

TEST_F(CardCommand, SvgAndPdfCardsAreWritten) {
  for (std::string name : {"card.svg", "card.pdf"}) {
    std::string out = dir_.file(name);
    ToolResult r = card({kDemo, std::to_string(kPulleyImage), "-o", out});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::ifstream in(out, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An embedded picture appears as an image element in SVG and as an /Image object in PDF, so a
    // card written without its picture fails here.
    EXPECT_NE(text.find(name == "card.svg" ? "<image" : "/Image"), std::string::npos) << name;
  }
}

TEST_F(CardCommand, AZoomedPlotCardShowsLessOfThePlotLarger) {
  QImage whole = cardImage(kDrillPlot);
  QImage zoomed = cardImage(kDrillPlot, {"--zoom", "100,100,300,250"});
  ASSERT_EQ(zoomed.size(), whole.size());
  EXPECT_NE(zoomed, whole);
  // The strip keeps its colour, as the zoom applies to the drawing below it.
  EXPECT_EQ(zoomed.pixel(100, 10), qRgb(192, 192, 192));
  EXPECT_FALSE(inkBox(zoomed, 23).isEmpty());
}

TEST_F(CardCommand, RefusalsExitOneWithTheirMessage) {
  std::string out = dir_.file("refused.png");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // These arguments are well formed but ask for something that cannot be done, so the exit code is
  // 1 and not the 2 of a usage error. The first zoom rectangle runs from x = 100 to x = 100 and so
  // has no width.
  for (const Case& c : {
           Case{{kDemo, "99", "-o", out}, "no object with ID 99"},
           Case{{kDemo, std::to_string(kDrillPlot), "-o", out, "--zoom", "100,100,100,200"},
                "Invalid zoom operation - stretch a rectangle over the area you want to enlarge."},
           Case{{kDemo, std::to_string(kPulleyImage), "-o", out, "--zoom", "10,40,100,200"},
                "only plot and metafile cards zoom"},
       }) {
    ToolResult r = card(c.args);
    EXPECT_EQ(r.exitCode, 1) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
  }
}

// A metafile with a line and a rectangle, no placeable header.
std::string metafile() {
  std::string f;
  // The second word is the header's own length, 9 words; the fields for the file length and the
  // largest record stay 0.
  for (std::uint16_t w : {1, 9, 0x300, 0, 0, 1, 0, 0, 0}) putU16le(f, w);
  // A record starts with its length in 16-bit words, which counts the length itself (2) and the
  // function number (1). Two parameters make this one 5, the rectangle's four make 7, and the
  // closing record without parameters is 3.
  putU32le(f, 5);
  putU16le(f, 0x0213);
  // Parameters are stored last one first, so y = 40 comes before x = 30.
  putI16le(f, 40);
  putI16le(f, 30);
  putU32le(f, 7);
  putU16le(f, 0x041B);
  // In the same reversed order these are bottom, right, top and left: a rectangle from (20, 10) to
  // (60, 50).
  for (std::int16_t v : {50, 60, 10, 20}) putI16le(f, v);
  putU32le(f, 3);
  putU16le(f, 0);
  return f;
}

TEST_F(CardCommand, AMetafileCardRefusesAZoomPastItsLimitsWithMessage85) {
  dir_.write("A.WMF", metafile());
  std::string dataset =
      dir_.write("META.DUV", "Starter card 1\n  1, 0,4354,A.WMF,Meta\n-999\n-999\n# 0\n-999\n");
  std::string out = dir_.file("meta.png");
  ToolResult whole = card({dataset, "1", "-o", out});
  ASSERT_EQ(whole.exitCode, 0) << whole.err;
  // This has to be loaded before the next run, which writes its card to the same file.
  QImage unzoomed(QString::fromStdString(out));
  ToolResult zoomed = card({dataset, "1", "-o", out, "--zoom", "100,100,300,300"});
  ASSERT_EQ(zoomed.exitCode, 0) << zoomed.err;
  EXPECT_NE(QImage(QString::fromStdString(out)), unzoomed);

  // The 200 by 200 rectangle above is accepted, while one of a single pixel each way asks for too
  // much enlargement.
  ToolResult refused = card({dataset, "1", "-o", out, "--zoom", "100,100,101,101"});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("Sorry! You can't zoom in this much."), std::string::npos)
      << refused.err;
}

TEST_F(CardCommand, AMissingBackgroundFileFailsNamingItsMessage) {
  std::string alone = dir_.file("alone.duv");
  // Only the dataset is copied, without the folder that holds its plots, so the background it
  // names is not found.
  std::filesystem::copy_file(kDemo, alone);
  ToolResult r = card({alone, std::to_string(kDrillPlot), "-o", dir_.file("missing.png")});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("The specified background file cannot be found."), std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("(message 4)"), std::string::npos) << r.err;
}

TEST_F(CardCommand, BadArgumentsAreUsageErrors) {
  // In turn: no output, an ID that is not a number, a zero width, three zoom numbers where four
  // are needed, and an output type the command does not write.
  for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
           {kDemo, "1"},
           {kDemo, "x1", "-o", "a.png"},
           {kDemo, "1", "-o", "a.png", "--size", "0x10"},
           {kDemo, "1", "-o", "a.png", "--zoom", "1,2,3"},
           {kDemo, "1", "-o", "a.gif"},
       }) {
    EXPECT_EQ(card(args).exitCode, 2) << args.back();
  }
}

}  // namespace
}  // namespace kenmo::testing

namespace kenmo::testing {
namespace {

TEST_F(CardCommand, SpotsListEachHotSpotWithItsRectangleAndTexts) {
  ToolResult r = card({kDemo, std::to_string(kPulleyImage), "--spots"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The columns are the spot's index, appearance, action, rectangle, text and action text. The
  // last spot has neither text, which leaves its two last columns empty but still set off by tabs.
  EXPECT_EQ(r.out,
            "0\t2\t1\t9 33 46 48\tDrill\t1 KD-200\n"
            "1\t2\t3\t49 33 116 48\tSame material\tMaterial = !Material\n"
            "2\t2\t3\t119 33 162 48\tSupplier\tSupplier = !Supplier\n"
            "3\t1\t0\t25 53 146 146\t\t\n");
  // A plot's spots follow its fit and its zoom.
  ToolResult whole = card({kDemo, std::to_string(kDrillPlot), "--spots"});
  ToolResult zoomed = card({kDemo, std::to_string(kDrillPlot), "--spots", "--zoom", "100,100,300,300"});
  ASSERT_EQ(zoomed.exitCode, 0) << zoomed.err;
  EXPECT_NE(whole.out.find("0\t1\t1\t141 69 350 150\t\t2 Head\n"), std::string::npos) << whole.out;
  // The zoom must change the listing, since the rectangles are given as they lie on the card.
  EXPECT_NE(whole.out, zoomed.out);
}

TEST_F(CardCommand, DetailsPrintsTheObjectOldestPairFirst) {
  ToolResult r = runTool({"details", kDemo, std::to_string(kPulleyImage)}, "",
                         {"KENMO_INI=" + dir_.write("KENMO.INI", "")});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Only the part before the first "Assembly" is compared: the description, foreground and
  // background lines, a blank line and the first pair.
  EXPECT_EQ(r.out.substr(0, r.out.find("Assembly")),
            "_description = Spindle pulley, three step\n_foreground = 3: PART.FRM\n"
            "_background = IMAGES\\PULLEY.GIF (Type 774)\n\nKind = Part\n");
  EXPECT_EQ(runTool({"details", kDemo, "999"}).exitCode, 1);
  EXPECT_EQ(runTool({"details", kDemo}).exitCode, 2);
}

}  // namespace
}  // namespace kenmo::testing

#include "cards/foreground_frames.h"
#include "files/binary_dataset_writer.h"
#include "shell/options.h"
#include "store/objects.h"
#include "store/records.h"

namespace kenmo::testing {
namespace {

// A frame stored the way the single-edit card stores one, saved, and read back by the tool.
TEST_F(CardCommand, SpotsShowAFrameSavedByUpdateMode) {
  Dataset ds;
  std::int32_t obj = createObject(ds, 1, 0, {}, 0, "Board", 0);
  // The object was created with ID 1 passed in, so the highest ID is set to match before saving.
  ds.maxObjectId = 1;
  // The entry is built outside the dataset's tables, but its strings are already stored in the
  // dataset; storeForeground then attaches it to the object.
  ForegroundEntry scratch;
  scratch.fileName = storeString(ds, "BOARD.FRM");
  HotSpot spot;
  spot.appearance = 2;
  spot.action = 1;
  spot.x1 = 10;
  spot.y1 = 20;
  spot.x2 = 110;
  spot.y2 = 60;
  // The tab is there on purpose: printed as it is, it would split the text column in two.
  spot.text = storeString(ds, "Go\tthere");
  spot.actionText = storeString(ds, "1 Board");
  scratch.spots.push_back(spot);
  ASSERT_TRUE(storeForeground(ds, scratch, ds.objs[obj], 0, StoreMode::Add));
  Options options;
  std::string path = dir_.file("board.duv");
  ASSERT_EQ(writeBinaryDataset(ds, options, path), 1);

  ToolResult r = card({path, "1", "--spots"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The tab comes out as a backslash and a t, which keeps the columns intact. The near corner (10,
  // 20) moves by 5 and 28 to (15, 48), the far corner (110, 60) by 6 and 29 to (116, 89).
  EXPECT_EQ(r.out, "0\t2\t1\t15 48 116 89\tGo\\tthere\t1 Board\n");
}

}  // namespace
}  // namespace kenmo::testing

namespace kenmo::testing {
namespace {

TEST_F(CardCommand, TheDemoLinksAllWork) {
  ToolResult r = runTool({"links", kDemo}, "", {"KENMO_INI=" + dir_.write("KENMO.INI", "")});
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  // This is spot 0 of object 1, the same one that --spots lists with action 1 and the text "2
  // Head".
  EXPECT_NE(r.out.find("1\t0\t1\t2 Head\tok\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\tok card\n"), std::string::npos) << r.out;
  ToolResult to = runTool({"links", kDemo, "--to", "1"}, "", {"KENMO_INI=" + dir_.write("KENMO.INI", "")});
  EXPECT_EQ(to.exitCode, 0);
  // Only the first line is compared, so further objects may follow it.
  EXPECT_EQ(to.out.substr(0, to.out.find('\n')), "2\tHead assembly");
}

}  // namespace
}  // namespace kenmo::testing
