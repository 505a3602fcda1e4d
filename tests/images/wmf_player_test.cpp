/*
 * Assembles Windows metafiles record by record, plays them and compares the resulting canvas calls
 * as text. The helper wmf turns a list of Record values into a file with header and end record,
 * and play runs it through playWindowsMetafile on a canvas that logs into a string. The expected
 * logs are compared whole, so an extra, missing or reordered call fails a test. The last tests go
 * through the metafile loader instead, which plays into a Recording and also works out the
 * picture's extents.
 */
#include "images/wmf_player.h"

#include <gtest/gtest.h>

#include "image_fixtures.h"
#include "images/metafile_loader.h"
#include "platform/byte_reader.h"
#include "platform/recording.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

// One metafile record without its size, which wmf computes. The params are in file order, which
// for most drawing records is the reverse of the order in the matching GDI call.
struct Record {
  std::uint16_t function;
  std::vector<std::int16_t> params;
  std::string extra = {};  // raw bytes after the words (a DIB)
};

// A 32-bit value in a record is two words, low word first, so colours and raster operations are
// passed as lo(v), hi(v). The raster operation 0x00CC0020 becomes 0x0020, 0x00CC.
std::int16_t lo(std::uint32_t v) {
  return static_cast<std::int16_t>(v & 0xFFFF);
}
std::int16_t hi(std::uint32_t v) {
  return static_cast<std::int16_t>(v >> 16);
}

// The header takes 18 bytes, so the first record's size field is at offset 18, which the damage
// test patches. The file size and largest record size in the header are left at 0, so these tests
// also require a player that doesn't depend on them.
std::string wmf(const std::vector<Record>& records, std::uint16_t objects = 4) {
  std::string out;
  putU16le(out, 1);
  putU16le(out, 9);
  putU16le(out, 0x0300);
  putU32le(out, 0);
  putU16le(out, objects);
  putU32le(out, 0);
  putU16le(out, 0);
  for (const Record& r : records) {
    // Record sizes count 16-bit words, including 3 for the size and function fields. A record with
    // two params has size 5, or 10 bytes; odd extra bytes are rounded up here and padded below.
    putU32le(out, static_cast<std::uint32_t>(3 + r.params.size() + (r.extra.size() + 1) / 2));
    putU16le(out, r.function);
    for (std::int16_t p : r.params) putI16le(out, p);
    out += r.extra;
    if (r.extra.size() % 2) out += '\0';
  }
  // The end record is a bare header: size 3, function 0.
  putU32le(out, 3);
  putU16le(out, 0);
  return out;
}

// Pads to an even length because the words after a string start on a word boundary.
std::string textParams(const std::string& text) {
  std::string s = text;
  if (s.size() % 2) s += '\0';
  return s;
}

// The canvas writes into out, which is declared first so that it outlives the canvas.
std::string play(const std::string& file) {
  std::string out;
  auto canvas = dumpCanvas(out);
  EXPECT_TRUE(playWindowsMetafile(testing::bytesOf(file), *canvas));
  return out;
}

TEST(WmfPlayer, TranslatesRecordsIntoCanvasCalls) {
  // The first word is the number of points, followed by x, y pairs. These are not reversed.
  std::vector<std::int16_t> polyline{3, 0, 0, 10, 0, 10, 20};
  std::string face = "Arial";
  // The face name is a fixed field of 32 bytes, filled up with zeros.
  face.resize(32, '\0');
  // Some words carry two one-byte fields, low byte first: 0x0001 sets italic and leaves the next
  // field 0, and 0x2200 puts 0x22 in the last one, logged as pf 0x22.
  std::vector<std::int16_t> font{-12, 0, 0, 0, 700, 0x0001, 0, 0, 0x2200};
  std::string fontBytes;
  for (auto w : font) putI16le(fontBytes, w);
  // Five letters are padded to six bytes, so that the y and x words after the text, 20 and 10, are
  // read from the right place.
  std::string hello = "Hello";
  struct Row {
    const char* name;
    // In the blits, height and width precede y and x: 4, 3, 2, 1 is a 3 x 4 area at (1, 2), logged
    // by its edges as 1 2 4 6. A 0x0940 record without a bitmap has one more word before the
    // height than one with a bitmap.
    std::vector<Record> records;
    // The whole expected log, so a record that causes no call shows by its absence. In
    // save_restore_and_clip, restoring with -2 undoes both saves as two restore calls, and the
    // later -1 finds nothing saved and logs nothing.
    std::string dump;
  };
  // In the first row, 0x0410 holds the y divisor and factor, then those for x: 2, 1, 1, 3 turns
  // the extent 100 x 200 into 100 * 3 / 1 = 300 by 200 * 1 / 2 = 100. In the second row results
  // stop at the ends of the 16-bit range instead of wrapping: 32767 * -32768 gives -32768, and
  // multiplying that by -32768 again gives 32767.
  const Row rows[] = {
      {"mapping",
       {{0x0103, {8}},
        {0x020B, {-5, 7}},
        {0x020C, {200, 100}},
        {0x020E, {50, 40}},
        {0x020F, {1, 2}},
        {0x0410, {2, 1, 1, 3}}},
       "setMapMode anisotropic\nsetWindowOrg 7 -5\nsetWindowExt 100 200\nsetViewportExt 40 50\n"
       "setWindowOrg 9 -4\nsetWindowExt 300 100\n"},
      {"scaling_and_offsets_stop_at_16_bits",
       {{0x020C, {32767, 32767}},
        {0x0410, {1, 32767, 1, -32768}},
        {0x0410, {1, 32767, 1, -32768}},
        {0x020B, {-32768, 32767}},
        {0x020F, {-1, 1}},
        {0x0211, {-32768, -32768}},
        {0x0211, {-32768, -32768}}},
       "setWindowExt 32767 32767\nsetWindowExt -32768 32767\nsetWindowExt 32767 32767\n"
       "setWindowOrg 32767 -32768\nsetWindowOrg 32767 -32768\nsetViewportOrg -32768 -32768\n"
       "setViewportOrg -32768 -32768\n"},
      {"pen_select_line",
       {{0x02FA, {1, 3, 0, lo(0x0000FF), hi(0x0000FF)}},
        {0x012D, {0}},
        {0x0214, {2, 1}},
        {0x0213, {20, 10}}},
       "selectPen dash 3 255,0,0\nmoveTo 1 2\nlineTo 10 20\n"},
      {"brushes_hatched_and_null",
       {{0x02FC, {2, lo(0x00FF00), hi(0x00FF00), 4}},
        {0x02FC, {1, 0, 0, 0}},
        {0x012D, {0}},
        {0x012D, {1}}},
       "selectBrush hatched cross 0,255,0\nselectBrush null\n"},
      {"shapes_reverse_their_coordinates",
       {{0x041B, {40, 30, 20, 10}},
        {0x061C, {6, 5, 40, 30, 20, 10}},
        {0x0418, {4, 3, 2, 1}},
        {0x0817, {8, 7, 6, 5, 40, 30, 20, 10}},
        {0x081A, {8, 7, 6, 5, 40, 30, 20, 10}},
        {0x0830, {8, 7, 6, 5, 40, 30, 20, 10}}},
       "rectangle 10 20 30 40\nroundRect 10 20 30 40 5 6\nellipse 1 2 3 4\n"
       "arc 10 20 30 40 5 6 7 8\npie 10 20 30 40 5 6 7 8\nchord 10 20 30 40 5 6 7 8\n"},
      {"polylines_and_polygons",
       {{0x0325, polyline}, {0x0324, polyline}, {0x0538, {2, 3, 1, 0, 0, 5, 0, 5, 5, 9, 9}}},
       "polyline 3 0,0 10,0 10,20\npolygon 3 0,0 10,0 10,20\npolyPolygon 2 3 1 4 0,0 5,0 5,5 "
       "9,9\n"},
      {"colours_and_modes",
       {{0x0209, {lo(0x123456), hi(0x123456)}},
        {0x0201, {lo(0xFFFFFF), hi(0xFFFFFF)}},
        {0x0102, {1}},
        {0x0106, {2}},
        {0x0104, {7}},
        {0x012E, {24 | 6}}},
       "setTextColor 86,52,18\nsetBackgroundColor 255,255,255\nsetBackgroundMode transparent\n"
       "setPolyFillMode winding\nsetDrawMode 7\nsetTextAlign center baseline\n"},
      {"font_and_texts",
       {{0x02FB, {}, fontBytes + face},
        {0x012D, {0}},
        {0x0521, {5}, textParams(hello) + std::string("\x14\x00\x0A\x00", 4)},
        {0x0A32,
         {7, 8, 2, 0x0006, 1, 2, 3, 4},
         std::string("Hi") + std::string("\x05\x00\x06\x00", 4)}},
       "selectFont -12 0 weight 700 pf 0x22 italic \"Arial\"\ntext 10 20 \"Hello\"\n"
       "text 8 7 \"Hi\" opaque clipped 1 2 3 4 dx 5 6\n"},
      {"save_restore_and_clip",
       {{0x001E, {}},
        {0x001E, {}},
        {0x0416, {4, 3, 2, 1}},
        {0x0127, {-2}},
        {0x0415, {4, 3, 2, 1}},
        {0x0127, {-1}}},
       "save\nsave\nintersectClipRect 1 2 3 4\nrestore\nrestore\nexcludeClipRect 1 2 3 4\n"},
      {"set_pixel_and_pattern_blits",
       {{0x041F, {lo(0x0000FF), hi(0x0000FF), 6, 5}},
        {0x061D, {lo(0x00FF0062), hi(0x00FF0062), 4, 3, 2, 1}},
        {0x0940, {lo(0x00000042), hi(0x00000042), 0, 0, 0, 4, 3, 2, 1}}},
       "setPixel 5 6 255,0,0\nfillRect 1 2 4 6 solid 255,255,255\nfillRect 1 2 4 6 solid 0,0,0\n"},
      {"unknown_and_skipped_records_pass",
       {{0x0626, {1, 2, 3}}, {0x0777, {9}}, {0x0234, {0}}, {0x0213, {2, 1}}},
       "lineTo 1 2\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(play(wmf(row.records)), row.dump);
  }
}

TEST(WmfPlayer, ObjectsTakeTheLowestFreeSlot) {
  // Pen in 0, brush in 1; deleting the pen frees 0 for the next pen; selecting a freed or
  // unknown slot does nothing.
  std::vector<Record> records{{0x02FA, {0, 1, 0, 0, 0}},
                              {0x02FC, {0, 0x00FF, 0, 0}},
                              {0x01F0, {0}},
                              {0x02FA, {2, 1, 0, 0, 0}},
                              {0x012D, {0}},
                              {0x012D, {1}},
                              {0x01F0, {1}},
                              {0x012D, {1}},
                              {0x012D, {40}},
                              {0x00F7, {0x300, 0}},
                              {0x02FA, {0, 9, 0, 0, 0}},
                              {0x012D, {2}}};
  // The 0x00F7 object causes no canvas call but fills slot 1, which the brush has left, so the
  // last pen goes to slot 2. The header announces just 2 objects, and the player still has to
  // accept that third slot.
  EXPECT_EQ(play(wmf(records, 2)),
            "selectPen dot 1 0,0,0\nselectBrush solid 255,0,0\nselectPen solid 9 0,0,0\n");
  // A pen record cut short still takes slot 0, so the brush after it is in slot 1.
  EXPECT_EQ(play(wmf({{0x02FA, {1}}, {0x02FC, {0, 0x00FF, 0, 0}}, {0x012D, {1}}})),
            "selectBrush solid 255,0,0\n");
}

TEST(WmfPlayer, DrawsTheDibBlits) {
  auto dib = testing::bmpSpec(2, 3, 8, testing::quadTable(4),
                              testing::packRows(2, 3, 8, {0, 1, 2, 3, 0, 1}));
  // A bitmap inside a record starts directly with its info header, without the file header of a
  // BMP.
  dib.fileHeader = false;
  std::string bits = testing::bmpFile(dib);
  std::uint32_t srcCopy = 0x00CC0020;
  std::vector<Record> records{
      {0x0F43, {lo(srcCopy), hi(srcCopy), 0, 2, 1, 0, 0, 30, 20, 6, 5}, bits},
      {0x0B41, {lo(0x00EE0086), hi(0x00EE0086), 2, 1, 0, 0, 30, 20, 6, 5}, bits},
      {0x0940, {lo(srcCopy), hi(srcCopy), 1, 0, 2, 1, 6, 5}, bits},
      {0x0D33, {0, 3, 0, 0, 0, 3, 2, 6, 5}, bits},
  };
  // Targets are logged as edges: x 5 plus width 20 is 25, y 6 plus height 30 is 36. The source
  // rows are given from the top. The first record counts its source y from the bottom, so 2 rows
  // from 0 in a 3-row bitmap are rows 1 to 3, while the second takes 0 to 2 directly. The last
  // record has no raster operation of its own and is drawn with 0x00CC0020.
  EXPECT_EQ(play(wmf(records)),
            "drawDib 5 6 25 36 from 0 1 1 3 dib 2 3 8 rop 0x00CC0020\n"
            "drawDib 5 6 25 36 from 0 0 1 2 dib 2 3 8 rop 0x00EE0086\n"
            "drawDib 5 6 6 8 from 0 1 1 3 dib 2 3 8 rop 0x00CC0020\n"
            "drawDib 5 6 7 9 from 0 0 2 3 dib 2 3 8 rop 0x00CC0020\n");
}

TEST(WmfPlayer, PatternBrushIsTheMeanOfItsTopLeftCell) {
  auto pattern = [](int width, int height, std::vector<std::uint32_t> values) {
    auto spec = testing::bmpSpec(width, height, 8, testing::quadTable(4),
                                 testing::packRows(width, height, 8, values));
    spec.fileHeader = false;
    return testing::bmpFile(spec);
  };
  // 16 x 16: colour 1 in the top-left 8 x 8, colour 0 elsewhere; only that cell counts.
  std::vector<std::uint32_t> big;
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) big.push_back(x < 8 && y < 8 ? 1 : 0);
  }
  std::vector<Record> records{{0x0142, {5, 0}, pattern(16, 16, big)},
                              {0x0142, {5, 0}, pattern(2, 1, {0, 1})},
                              {0x0142, {5, 0}, "not a bitmap"},
                              {0x012D, {0}},
                              {0x012D, {1}},
                              {0x012D, {2}}};
  // The first brush is exactly colour 1; a mean over all 16 x 16 pixels would be mostly colour 0.
  // The 2 x 1 bitmap averages its two colours and drops the fraction, so 9 and 0 give 4.
  // Unreadable bitmap data gives mid grey and still takes its slot.
  EXPECT_EQ(play(wmf(records)),
            "selectBrush solid 40,235,9\nselectBrush solid 20,245,4\n"
            "selectBrush solid 128,128,128\n");
}

TEST(WmfPlayer, DamagedFilesStopWhereTheDamageIs) {
  std::string good = wmf({{0x0213, {2, 1}}, {0x0213, {4, 3}}});
  struct Row {
    const char* name;
    std::string bytes;
    // Damage after a valid header still counts as played, with the calls made so far kept; false
    // is for a file whose header is wrong or incomplete.
    bool played;
    std::string dump;
  };
  std::string oversized = good;
  oversized[18] = '\x50';  // first record claims 80 words
  std::string tiny = good;
  tiny[18] = 2;  // smaller than a record header
  // Claims 50 points but has room for one. The count is cut to what the record holds, and the next
  // record plays as usual.
  std::string shortPolyline = wmf({{0x0325, {50, 1, 2}}, {0x0213, {4, 3}}});
  // The good file is 18 + 10 + 10 + 6 = 44 bytes. Without its last 9 it ends at 35, inside the
  // second record, which covers bytes 28 to 37.
  const Row rows[] = {
      {"record_larger_than_the_file", oversized, true, ""},
      {"record_smaller_than_its_header", tiny, true, ""},
      {"cut_inside_the_second_record", good.substr(0, good.size() - 9), true, "lineTo 1 2\n"},
      {"count_larger_than_the_record", shortPolyline, true, "polyline 1 1,2\nlineTo 3 4\n"},
      {"not_a_metafile", "BM" + good.substr(2), false, ""},
      {"header_cut_short", good.substr(0, 10), false, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string out;
    auto canvas = dumpCanvas(out);
    EXPECT_EQ(playWindowsMetafile(testing::bytesOf(row.bytes), *canvas), row.played);
    EXPECT_EQ(out, row.dump);
  }
}

// The 22-byte header that may precede a metafile: magic number, handle, bounding box, units per
// inch, a reserved field and a checksum. The checksum is left at 0, so the loader has to accept a
// file whose checksum doesn't match.
std::string placeable(std::int16_t left, std::int16_t top, std::int16_t right,
                      std::int16_t bottom) {
  std::string out;
  putU32le(out, 0x9AC6CDD7);
  putU16le(out, 0);
  putI16le(out, left);
  putI16le(out, top);
  putI16le(out, right);
  putI16le(out, bottom);
  putU16le(out, 1440);
  putU32le(out, 0);
  putU16le(out, 0);
  return out;
}

TEST(LoadMetafileBackground, ExtentsFromTheHeaderOrTheDrawing) {
  std::string body = wmf({{0x020C, {-300, 400}}, {0x0213, {20, 10}}, {0x0213, {-5, 60}}});
  std::string noExtent = wmf({{0x0213, {20, 10}}, {0x0213, {-5, 60}}});
  struct Row {
    const char* name;
    std::string bytes;
    Extents extents;
  };
  // The placeable box gives its width and height, 90 - -10 = 100 and 55 - 5 = 50. A window extent
  // is used by its absolute size, so -300 becomes 300. With neither, the box around the line ends
  // (10, 20) and (60, -5) counts, 50 x 25, and the starting point (0, 0) is not included.
  const Row rows[] = {
      {"placeable_box", placeable(-10, 5, 90, 55) + body, {0, 0, 100, 50}},
      {"plain_uses_first_window_extent", body, {0, 0, 400, 300}},
      {"plain_without_extent_uses_drawn_box", noExtent, {0, 0, 50, 25}},
      {"nothing_drawn", wmf({{0x001E, {}}, {0x0127, {-1}}}), {0, 0, 0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    testing::TempDir dir;
    Recording recording;
    // Starts with ones so that the expected zeros must come from the loader, above all when
    // nothing is drawn.
    Extents extents{1, 1, 1, 1};
    EXPECT_EQ(LoadMetafileBackground(recording, dir.write("A.WMF", row.bytes), extents), 1);
    EXPECT_EQ(extents, row.extents);
  }
  Recording recording;
  Extents extents;
  ASSERT_EQ(loadMetafileBytes(recording, testing::bytesOf(placeable(0, 0, 1, 1) + body), extents),
            1);
  // The recording holds the extent with its original sign, since only the reported extents are
  // made positive.
  EXPECT_EQ(recording.dump(), "setWindowExt 400 -300\nlineTo 10 20\nlineTo 60 -5\n");
}

TEST(LoadMetafileBackground, FailsWithoutMessage) {
  testing::TempDir dir;
  Recording recording;
  Extents extents;
  EXPECT_EQ(LoadMetafileBackground(recording, dir.file("NONE.WMF"), extents), 0);
  // As long as a placeable header but without its magic number; the 40-byte file below has room
  // for a plain header, whose fields are then wrong.
  EXPECT_EQ(LoadMetafileBackground(recording, dir.write("A.WMF", std::string(22, '\1')), extents),
            0);
  EXPECT_EQ(LoadMetafileBackground(recording, dir.write("B.WMF", std::string(40, '\1')), extents),
            0);
}

}  // namespace
}  // namespace kenmo
