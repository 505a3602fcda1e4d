/*
 * Drives the render command over bitmaps, GIFs and a metafile, and checks the --ops text or the
 * size, pixels and colour type of the PNG written. The builders return complete files as strings,
 * assembled field by field, so the expected colours and limits follow from the code here. Tests
 * write them to a temporary directory and pass the tool a KENMO.INI made by iniWith. That helper
 * reuses one file name, so within a directory each call replaces the settings of the one before,
 * and a run must finish before the next call.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "platform/byte_reader.h"
#include "run_tool.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

// A 2 x 2 24-bit bitmap: bottom row blue, green; top row red, white.
std::string bitmap() {
  std::string f = "BM";
  // The file size: a 14-byte file header, a 40-byte info header and two rows of 8 bytes make 70.
  // The pixels start at 14 + 40 = 54.
  putU32le(f, 14 + 40 + 16);
  putU32le(f, 0);
  putU32le(f, 14 + 40);
  putU32le(f, 40);
  putI32le(f, 2);
  putI32le(f, 2);
  putU16le(f, 1);
  putU16le(f, 24);
  // The six remaining header fields, 24 bytes that fill it up to 40. Zero means no compression and
  // no colour table.
  for (int i = 0; i < 6; ++i) putU32le(f, 0);
  // Rows are stored bottom up and colours as blue, green, red. Two pixels take 6 bytes, padded to
  // 8 because a row must be a multiple of 4. The explicit lengths keep the NUL bytes.
  f += std::string("\xFF\x00\x00\x00\xFF\x00\x00\x00", 8);
  f += std::string("\x00\x00\xFF\xFF\xFF\xFF\x00\x00", 8);
  return f;
}

// A bitmap of `bitCount` (1, 4 or 8) bits with `colors` table entries; pixel (x, y) is
// (3x + y) modulo 2^bitCount, past the table where it is short.
std::string paletteBitmap(int width, int height, int bitCount, int colors) {
  // Row length in bytes, rounded up to a multiple of 4: 13 pixels of 1 bit give (13 + 31) / 32 * 4
  // = 4, and 101 pixels of 8 bits give (808 + 31) / 32 * 4 = 104.
  std::size_t stride = (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
  std::string f = "BM";
  putU32le(f, static_cast<std::uint32_t>(14 + 40 + 4 * colors + stride * height));
  putU32le(f, 0);
  putU32le(f, static_cast<std::uint32_t>(14 + 40 + 4 * colors));
  putU32le(f, 40);
  putI32le(f, width);
  putI32le(f, height);
  putU16le(f, 1);
  putU16le(f, static_cast<std::uint16_t>(bitCount));
  // The fifth field declares the table's length, so a reader can tell that it holds fewer than
  // 2^bitCount entries.
  for (std::uint32_t v : {0u, 0u, 0u, 0u, static_cast<std::uint32_t>(colors), 0u}) putU32le(f, v);
  // Steps through clearly different colours. Even entry 255 stays below 2^31, so the int
  // arithmetic does not overflow; what spills past the third byte lands in the entry's reserved
  // byte.
  for (int i = 0; i < colors; ++i) putU32le(f, static_cast<std::uint32_t>(i * 0x2F1B07 + 0x102030));
  // Starts with the last row, as a bitmap of positive height is stored bottom up.
  for (int y = height - 1; y >= 0; --y) {
    std::string row(stride, '\0');
    for (int x = 0; x < width; ++x) {
      unsigned v = static_cast<unsigned>(3 * x + y) % (1u << bitCount);
      auto bit = static_cast<std::size_t>(x * bitCount);
      // The leftmost pixel takes the highest bits of a byte. At 4 bits, x = 0 is shifted by 8 - 4
      // - 0 = 4 and x = 1 by 8 - 4 - 4 = 0; at 1 bit, x = 0 is shifted by 7. The row starts as
      // zeros, so OR is enough to set a pixel.
      row[bit / 8] = static_cast<char>(row[bit / 8] | (v << (8 - bitCount - bit % 8)));
    }
    f += row;
  }
  return f;
}

// A 74-byte run-length bitmap declaring 32768 x 32768 pixels, whose runs end at once: decoded,
// it would take a gigabyte, and four as a 32-bit picture.
std::string hugeRunLengthBitmap() {
  std::string f = "BM";
  putU32le(f, 14 + 40 + 8 + 2);
  putU32le(f, 0);
  putU32le(f, 14 + 40 + 8);
  putU32le(f, 40);
  // 32768 * 32768 is 2^30 pixels, four times the 268435456 (2^28) that the refusal quotes as the
  // limit.
  putI32le(f, 32768);
  putI32le(f, 32768);
  putU16le(f, 1);
  putU16le(f, 8);
  putU32le(f, 1);  // RLE8
  // The size of the compressed data, just the two bytes that end the bitmap.
  putU32le(f, 2);
  putU32le(f, 0);
  putU32le(f, 0);
  // Two table entries, the 8 bytes counted in the pixel offset above.
  putU32le(f, 2);
  putU32le(f, 0);
  f += std::string("\x00\x00\x00\x00\xFF\xFF\xFF\x00", 8);
  f += std::string("\x00\x01", 2);  // end of bitmap
  return f;
}

// The smallest GIF: one pixel of colour 0 (black) in a two-colour table.
const std::string kOnePixelGif(
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xFF\xFF\xFF"
    "\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
    35);

// A metafile with one line and a rectangle, no placeable header.
std::string metafile() {
  std::string f;
  // The 18-byte header, whose second word gives its own length as 9 words. The fields for the file
  // size and the largest record are left at 0.
  for (std::uint16_t w : {1, 9, 0x300, 0, 0, 1, 0, 0, 0}) putU16le(f, w);
  // A record starts with its length in 16-bit words, counting the length itself (2) and the
  // function number (1). Two parameters make 5, the rectangle's four make 7, and the closing
  // record has 3.
  putU32le(f, 5);
  putU16le(f, 0x0213);
  // Parameters are stored last one first, so 40 then 30 is a line to x 30, y 40. The rectangle's
  // 50, 60, 10, 20 likewise come out as 20 10 60 50.
  putI16le(f, 40);
  putI16le(f, 30);
  putU32le(f, 7);
  putU16le(f, 0x041B);
  for (std::int16_t v : {50, 60, 10, 20}) putI16le(f, v);
  putU32le(f, 3);
  putU16le(f, 0);
  return f;
}

std::vector<std::string> iniWith(const TempDir& dir, const std::string& options) {
  return {"KENMO_INI=" + dir.write("KENMO.INI", "[Options]\n" + options)};
}

TEST(RenderRaster, OpsShowTheBitmapAtItsOwnSize) {
  TempDir dir;
  auto env = iniWith(dir, "");
  ToolResult r = runTool({"render", dir.write("A.BMP", bitmap()), "--ops"}, "", env);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "extents 0 0 2 2\ndrawDib 0 0 2 2 from 0 0 2 2 dib 2 2 24 rop 0x00CC0020\n");

  ToolResult g =
      runTool({"render", dir.write("B.DAT", kOnePixelGif), "--type", "774", "--ops"}, "", env);
  EXPECT_EQ(g.exitCode, 0);
  EXPECT_EQ(g.out, "extents 0 0 1 1\ndrawDib 0 0 1 1 from 0 0 1 1 dib 1 1 1 rop 0x00CC0020\n");
}

TEST(RenderRaster, MaxBitsAndDitherComeFromTheIni) {
  TempDir dir;
  std::string file = dir.write("A.BMP", bitmap());
  ToolResult four = runTool({"render", file, "--ops"}, "", iniWith(dir, "MaxBits=4\n"));
  EXPECT_EQ(four.exitCode, 0);
  EXPECT_NE(four.out.find("dib 2 2 4 rop"), std::string::npos) << four.out;

  // An unusable MaxBits is reported but does not stop the drawing: the exit code stays 0 and the
  // bitmap keeps its own 24 bits.
  ToolResult bad = runTool({"render", file, "--ops"}, "", iniWith(dir, "MaxBits=16\n"));
  EXPECT_EQ(bad.exitCode, 0);
  EXPECT_EQ(bad.err,
            "KENMO : Error (261): The MaxBits setting in KENMO.INI is invalid. Use 1 4 8 or 24.\n");
  EXPECT_NE(bad.out.find("dib 2 2 24 rop"), std::string::npos);

  ToolResult sharp =
      runTool({"render", file, "--ops"}, "", iniWith(dir, "MaxBits=8\nDither=Sharp\n"));
  EXPECT_EQ(sharp.err,
            "KENMO : Error (264): Zeziz dithering cannot be used with MaxBits set to 8.\n");
}

TEST(RenderRaster, FailuresReportOnceAndExitOne) {
  TempDir dir;
  auto env = iniWith(dir, "");
  // The type is given, so the run gets as far as opening the file, and the message is the one for
  // a background that cannot be opened.
  ToolResult missing = runTool({"render", dir.file("NONE.BMP"), "--type", "769", "--ops"}, "", env);
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "KENMO : Error (257): Couldn't open background image file.\n");
  ToolResult filter =
      runTool({"render", dir.write("A.AI", "%!PS"), "--type", "4353", "--ops"}, "", env);
  EXPECT_EQ(filter.exitCode, 1);
  EXPECT_EQ(filter.err,
            "KENMO : Error (103): Missing VBX custom control. Cannot display background. To show "
            "these backgrounds, check Image Filters in the Options menu, or set "
            "UseISVBFilters=1 in the [Options] section of KENMO.INI.\n");
}

TEST(RenderRaster, MetafileOpsPrintItsCalls) {
  TempDir dir;
  ToolResult r = runTool({"render", dir.write("A.WMF", metafile()), "--ops"}, "", iniWith(dir, ""));
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "extents 0 0 40 40\nlineTo 30 40\nrectangle 20 10 60 50\n");
}

TEST(RenderRaster, APngWithoutASizeIsTheBitmapPixelForPixel) {
  TempDir dir;
  std::string png = dir.file("a.png");
  ToolResult r = runTool({"render", dir.write("A.BMP", bitmap()), "-o", png}, "", iniWith(dir, ""));
  ASSERT_EQ(r.exitCode, 0) << r.err;
  QImage image(QString::fromStdString(png));
  // Fatal, because the pixel reads below need a 2 x 2 picture.
  ASSERT_EQ(image.size(), QSize(2, 2));
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 0, 0));  // top row: red, white
  EXPECT_EQ(image.pixel(1, 0), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(0, 1), qRgb(0, 0, 255));  // bottom row: blue, green
  EXPECT_EQ(image.pixel(1, 1), qRgb(0, 255, 0));

  // Writes over the same PNG, so the size read next shows that the second run replaced the first
  // picture.
  ToolResult sized =
      runTool({"render", dir.file("A.BMP"), "-o", png, "--size", "40x30"}, "", iniWith(dir, ""));
  ASSERT_EQ(sized.exitCode, 0);
  EXPECT_EQ(QImage(QString::fromStdString(png)).size(), QSize(40, 30));
}

// The colour type of a PNG file (byte 25, in IHDR): 2 for RGB, 3 for a palette.
int pngColourType(const std::string& png) { return static_cast<unsigned char>(TempDir::read(png).at(25)); }

// An ASSERT here leaves only this function, not the calling test. The null check comes first
// because two unreadable pictures would have equal sizes and no pixels to compare, and so would
// pass.
void expectSamePixels(const std::string& a, const std::string& b) {
  QImage first(QString::fromStdString(a));
  QImage second(QString::fromStdString(b));
  ASSERT_FALSE(first.isNull());
  ASSERT_EQ(first.size(), second.size());
  for (int y = 0; y < first.height(); ++y) {
    for (int x = 0; x < first.width(); ++x) {
      ASSERT_EQ(first.pixel(x, y), second.pixel(x, y)) << x << "," << y;
    }
  }
}

TEST(RenderRaster, PaletteImagesAtTheirOwnSizeBecomePalettePngsOfThePaintedPixels) {
  TempDir dir;
  const std::filesystem::path demo =
      std::filesystem::path(KENMO_DEMO_DATASET).parent_path() / "images";
  // The short tables matter most: 4-bit pixels run up to 15 with only 5 entries, and 8-bit ones go
  // past 3, so both ways of writing must agree on the colour of an index beyond the table. At 1
  // bit, width 13 leaves 3 bits of the second byte unused, which must not show up as pixels.
  const std::pair<const char*, std::string> rows[] = {
      {"gif_4_bit", (demo / "bearing.gif").string()},
      {"gif_8_bit", (demo / "chuck.gif").string()},
      {"bmp_8_bit", (demo / "bolt.bmp").string()},
      {"bmp_1_bit_width_13", dir.write("ONE.BMP", paletteBitmap(13, 5, 1, 2))},
      {"bmp_4_bit_short_table", dir.write("FOUR.BMP", paletteBitmap(7, 6, 4, 5))},
      {"bmp_8_bit_short_table", dir.write("EIGHT.BMP", paletteBitmap(101, 3, 8, 3))},
  };
  auto env = iniWith(dir, "");
  const std::string palette = dir.file("palette.png");
  const std::string painted = dir.file("painted.png");
  for (const auto& [name, file] : rows) {
    SCOPED_TRACE(name);
    ASSERT_EQ(runTool({"render", file, "-o", palette}, "", env).exitCode, 0);
    // MaxBits 8 reduces none of these, but an image under a MaxBits setting is painted.
    ASSERT_EQ(runTool({"render", file, "-o", painted, "--max-bits", "8"}, "", env).exitCode, 0);
    EXPECT_EQ(pngColourType(palette), 3);
    EXPECT_EQ(pngColourType(painted), 2);
    expectSamePixels(palette, painted);
  }
}

TEST(RenderRaster, ScaledReducedAndTrueColourImagesArePainted) {
  TempDir dir;
  auto env = iniWith(dir, "");
  // A full table of 256 entries at 8 bits, so that --max-bits 4 below really has something to
  // reduce.
  const std::string eight = dir.write("EIGHT.BMP", paletteBitmap(9, 4, 8, 256));
  const std::string png = dir.file("out.png");
  struct Row {
    const char* name;
    std::vector<std::string> args;
  };
  // Each row leaves the palette form for a different reason: no palette to begin with, a size
  // other than the image's own, or fewer bits asked for.
  const Row rows[] = {
      {"true_colour", {"render", dir.write("A.BMP", bitmap()), "-o", png}},
      {"scaled", {"render", eight, "-o", png, "--size", "40x30"}},
      {"reduced", {"render", eight, "-o", png, "--max-bits", "4"}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_EQ(runTool(row.args, "", env).exitCode, 0);
    EXPECT_EQ(pngColourType(png), 2);
  }
  // Extents stop at 32767: a wider image is cut there, as it is drawn.
  ASSERT_EQ(runTool({"render", dir.write("WIDE.BMP", paletteBitmap(40000, 1, 8, 2)), "-o", png},
                    "", env)
                .exitCode,
            0);
  EXPECT_EQ(pngColourType(png), 2);
  EXPECT_EQ(QImage(QString::fromStdString(png)).width(), 32767);
}

TEST(RenderRaster, CommandLineOverridesMaxBitsAndDither) {
  TempDir dir;
  std::string file = dir.write("A.BMP", bitmap());
  auto env = iniWith(dir, "MaxBits=4\nDither=JJN\n");
  ToolResult one = runTool({"render", file, "--ops", "--max-bits", "1"}, "", env);
  EXPECT_NE(one.out.find("dib 2 2 1 rop"), std::string::npos) << one.out;
  // The error needs both overrides to take effect: Sharp in place of JJN, and 8 in place of 4.
  ToolResult sharp =
      runTool({"render", file, "--ops", "--max-bits", "8", "--dither", "Sharp"}, "", env);
  EXPECT_EQ(sharp.err,
            "KENMO : Error (264): Zeziz dithering cannot be used with MaxBits set to 8.\n");
  // A value that is not a number is a usage error with exit code 2, unlike a bad MaxBits in the
  // ini, which is only reported.
  EXPECT_EQ(runTool({"render", file, "--ops", "--max-bits", "x"}, "", env).exitCode, 2);
}

TEST(RenderRaster, WritesAPng) {
  TempDir dir;
  ToolResult r = runTool({"render", dir.write("A.BMP", bitmap()), "-o", dir.file("a.png")}, "",
                         iniWith(dir, ""));
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(TempDir::read(dir.file("a.png")).substr(0, 4), "\x89PNG");
}

TEST(RenderRaster, RefusesImagesAndPicturesLargerThanMaxImagePixels) {
  TempDir dir;
  const std::string png = dir.file("out.png");
  // The picture asked for is small, so the refusal must come from the source image's dimensions.
  // It has to be made before decoding, and no output file may appear.
  ToolResult huge = runTool(
      {"render", dir.write("HUGE.BMP", hugeRunLengthBitmap()), "-o", png, "--size", "630x447"}, "",
      iniWith(dir, ""));
  EXPECT_EQ(huge.exitCode, 1);
  EXPECT_EQ(huge.err,
            "KENMO : Error: This image is too large to display: 32768 x 32768 pixels, more than "
            "the 268435456 the MaxImagePixels setting in KENMO.INI allows.\n");
  EXPECT_FALSE(std::filesystem::exists(png));

  const std::string small = dir.write("A.BMP", bitmap());
  // A.BMP has 2 * 2 = 4 pixels: a limit of 3 refuses it and a limit of 4 lets it through, so the
  // limit itself is still allowed.
  EXPECT_EQ(runTool({"render", small, "--ops"}, "", iniWith(dir, "MaxImagePixels=3\n")).exitCode,
            1);
  EXPECT_EQ(runTool({"render", small, "--ops"}, "", iniWith(dir, "MaxImagePixels=4\n")).exitCode,
            0);

  // The picture written is bounded the same way, whatever is drawn into it.
  const std::string plot = dir.write("PLAN.HPG", "IN;SP1;PU0,0;PD100,100;");
  // 40 * 30 = 1200 exceeds the limit of 1000, while 40 * 25 below meets it exactly and is written.
  // A plot has no pixel count of its own, so the requested size decides.
  ToolResult big = runTool({"render", plot, "-o", png, "--size", "40x30"}, "",
                           iniWith(dir, "MaxImagePixels=1000\n"));
  EXPECT_EQ(big.exitCode, 1);
  EXPECT_EQ(big.err, "kenmo-tool render: " + png +
                         ": a 40 x 30 picture is larger than the MaxImagePixels setting (1000 "
                         "pixels) allows\n");
  EXPECT_EQ(runTool({"render", plot, "-o", png, "--size", "40x25"}, "",
                    iniWith(dir, "MaxImagePixels=1000\n"))
                .exitCode,
            0);
}

}  // namespace
}  // namespace kenmo::testing
