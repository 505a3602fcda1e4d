/*
 * Checks how a failed image load is turned into what the user is told. imageErrorText maps a kind
 * of file and an error code to a message number and a text, and ReportImageError sends the result
 * to the host. A number of 0 means there is a text but no numbered message, and such errors arrive
 * in the host's texts instead of its messages. ReadMaxBits uses the same host to complain about an
 * invalid setting.
 */
#include "images/image_error.h"

#include <gtest/gtest.h>

#include "images/max_bits.h"
#include "scripted_host.h"

namespace kenmo {
namespace {

// Codes are grouped by range, and each kind has its own groups, so the same code means different
// things: 11 is a format error for TIFF, a memory error for PCX and an unrecognised format for
// Targa. The Targa memory codes have a gap, with 10 and 13 inside the group but 11 outside. Codes
// in no group give the kind's general text, which for TIFF and PCX includes the code.
TEST(ImageErrorText, MapsEachKindAndCode) {
  struct Row {
    const char* name;
    int kind;
    int code;
    int message;
    const char* text;
  };
  const Row rows[] = {
      {"tiff_memory", 1, 1, 291, "Insufficient memory to load TIFF image."},
      {"tiff_open", 1, 2, 292, "Can't open TIFF file."},
      {"tiff_range", 1, 4, 293, "TIFF data out of range."},
      {"tiff_format", 1, 11, 294, "Unrecognised TIFF file format."},
      {"tiff_other", 1, 5, 0, "Error reading TIFF file (5)."},
      {"pcx_memory", 2, 12, 311, "Couldn't allocate memory to read PCX file."},
      {"pcx_version", 2, 9, 312, "Unrecognised PCX version."},
      {"pcx_open", 2, 5, 313, "Couldn't open PCX file."},
      {"pcx_other", 2, 6, 0, "Error reading PCX file (6)."},
      {"bmp_any", 4, 3, 0, "Error reading BMP file (3)."},
      {"gif_zero", 7, 0, 0, "Error reading GIF file (0)."},
      {"targa_memory_low", 8, 10, 301, "Couldn't allocate memory to read Targa file."},
      {"targa_memory_high", 8, 13, 301, "Couldn't allocate memory to read Targa file."},
      {"targa_gap_is_format", 8, 11, 303, "Unrecognised Targa file format."},
      {"targa_corrupt", 8, 20, 302, "Corrupt or invalid Targa file."},
      {"targa_other", 8, 21, 303, "Unrecognised Targa file format."},
      {"general_open", 11, 1, 257, "Couldn't open background image file."},
      {"general_zeziz", 11, 8, 264, "Zeziz dithering cannot be used with MaxBits set to 8."},
      {"general_other", 11, 9, 280, "Couldn't read background image file."},
      {"unknown_kind", 3, 1, 0, "Error reading background file."},
      // The edges of each range.
      {"tiff_range_3", 1, 3, 293, "TIFF data out of range."},
      {"tiff_format_6", 1, 6, 294, "Unrecognised TIFF file format."},
      {"tiff_format_8", 1, 8, 294, "Unrecognised TIFF file format."},
      {"tiff_7_between", 1, 7, 0, "Error reading TIFF file (7)."},
      {"pcx_memory_2", 2, 2, 311, "Couldn't allocate memory to read PCX file."},
      {"pcx_memory_11", 2, 11, 311, "Couldn't allocate memory to read PCX file."},
      {"pcx_version_3", 2, 3, 312, "Unrecognised PCX version."},
      {"pcx_version_4", 2, 4, 312, "Unrecognised PCX version."},
      {"pcx_10_between", 2, 10, 0, "Error reading PCX file (10)."},
      {"targa_memory_1", 8, 1, 301, "Couldn't allocate memory to read Targa file."},
      {"targa_memory_18", 8, 18, 301, "Couldn't allocate memory to read Targa file."},
      {"targa_corrupt_19", 8, 19, 302, "Corrupt or invalid Targa file."},
      {"targa_zero", 8, 0, 303, "Unrecognised Targa file format."},
      {"general_zero", 11, 0, 280, "Couldn't read background image file."},
      {"general_max_bits", 11, 5, 261,
       "The MaxBits setting in KENMO.INI is invalid.\nUse 1 4 8 or 24."},
      {"general_bitmap", 11, 7, 263, "Couldn't create bitmap."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ImageErrorText box = imageErrorText(row.kind, row.code);
    EXPECT_EQ(box.message, row.message);
    EXPECT_EQ(box.text, row.text);
  }
}

// One host receives both reports. Comparing the whole lists shows that each error was reported
// once and by one route: the numbered one leaves no text, and the GIF one adds no number.
TEST(ReportImageError, ReportsOnceByNumber) {
  testing::ScriptedHost host;
  ReportImageError(host, kImageErrorGeneral, kLoadUnknownFormat);
  ReportImageError(host, kImageErrorGif, 3);
  EXPECT_EQ(host.messages, (std::vector<int>{259}));
  EXPECT_EQ(host.texts, (std::vector<std::string>{"KENMO : Error: Error reading GIF file (3)."}));
}

// An invalid value is replaced by 24 and reported as message 261, the number the table above gives
// for the general error 5. Even 16 is refused, though it is a common colour depth.
TEST(ReadMaxBits, KeepsTheFourValuesAndComplainsAboutOthers) {
  for (int good : {1, 4, 8, 24}) {
    // A new host for each value, because messages add up in its list and the checks compare the
    // whole of it.
    testing::ScriptedHost host;
    EXPECT_EQ(ReadMaxBits(host, good), good);
    EXPECT_TRUE(host.messages.empty());
  }
  for (int bad : {16, 0, -1, 32}) {
    testing::ScriptedHost host;
    EXPECT_EQ(ReadMaxBits(host, bad), 24);
    EXPECT_EQ(host.messages, (std::vector<int>{261}));
  }
}

}  // namespace
}  // namespace kenmo
