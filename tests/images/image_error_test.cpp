#include "images/image_error.h"

#include <gtest/gtest.h>

#include "images/max_bits.h"
#include "scripted_host.h"

namespace kenmo {
namespace {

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
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    ImageErrorText box = imageErrorText(row.kind, row.code);
    EXPECT_EQ(box.message, row.message);
    EXPECT_EQ(box.text, row.text);
  }
}

TEST(ReportImageError, ReportsOnceByNumber) {
  testing::ScriptedHost host;
  ReportImageError(host, kImageErrorGeneral, kLoadUnknownFormat);
  ReportImageError(host, kImageErrorGif, 3);
  EXPECT_EQ(host.messages, (std::vector<int>{259}));
  EXPECT_EQ(host.texts, (std::vector<std::string>{"KENMO : Error: Error reading GIF file (3)."}));
}

TEST(ReadMaxBits, KeepsTheFourValuesAndComplainsAboutOthers) {
  for (int good : {1, 4, 8, 24}) {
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
