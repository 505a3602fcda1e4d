/*
 * Checks that an image's size can be read from its header alone, for each format given by its
 * format constant. headerCases builds small byte strings by hand that all declare 32768 x 20000,
 * and one test reads them whole while another cuts them short and expects no result. The simple
 * WebP forms have a test of their own, because their 14-bit size fields cannot hold that width.
 */
#include "images/image_dimensions.h"

#include <gtest/gtest.h>

#include <string>

#include "image_fixtures.h"
#include "render/image_identification.h"

namespace kenmo {
namespace {

std::string le16(int v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF)};
}
// The 64-bit parameter takes unsigned 32-bit values and negative heights alike: -20000 is written
// as E0 B1 FF FF.
std::string le32(std::int64_t v) {
  return le16(static_cast<int>(v & 0xFFFF)) + le16(static_cast<int>(v >> 16 & 0xFFFF));
}

// Headers as the decoders read them, each declaring 32768 x 20000 with (almost) no pixels.
struct HeaderCase {
  const char* name;
  int format;
  std::string bytes;
};

std::vector<HeaderCase> headerCases() {
  // The screen is declared as 1 x 1, so the expected size can come only from the image descriptor,
  // which in the test case stands behind an extension block.
  const std::string gifScreen = std::string("GIF89a") + le16(1) + le16(1) +
                                std::string("\x80\x00\x00", 3) +
                                std::string(6, '\0');  // two-colour global table
  const std::string gifImage = std::string("\x2C") + le16(0) + le16(0) + le16(32768) + le16(20000) +
                               std::string("\x00\x02\x01\x00\x00\x3B", 6);
  // Width is a 16-bit entry (type 3) and height a 32-bit one (type 4); the big-endian file below
  // swaps the types, so both are read in each byte order.
  std::string tiffLe = std::string("II") + le16(42) + le32(8) + le16(2) + le16(256) + le16(3) +
                       le32(1) + le16(32768) + le16(0) + le16(257) + le16(4) + le32(1) +
                       le32(20000) + le32(0);
  std::string tiffBe = std::string("MM\x00\x2A\x00\x00\x00\x08\x00\x02", 10) +
                       std::string("\x01\x00\x00\x04\x00\x00\x00\x01\x00\x00\x80\x00", 12) +
                       std::string("\x01\x01\x00\x03\x00\x00\x00\x01\x4E\x20\x00\x00", 12);
  // The window's corners are inclusive and do not start at 0: 32777 - 10 + 1 = 32768 and 20004 - 5
  // + 1 = 20000.
  std::string pcx = std::string("\x0A\x05\x01\x08", 4) + le16(10) + le16(5) + le16(10 + 32767) +
                    le16(5 + 19999) + std::string(116, '\0');
  std::string tga = std::string("\x00\x00\x03", 3) + std::string(9, '\0') + le16(32768) +
                    le16(20000) + "\x08\x00";
  // A negative height marks rows stored from the top down; the size reported must still be 20000.
  std::string bmp = std::string("BM") + std::string(12, '\0') + le32(40) + le32(32768) +
                    le32(-20000) + std::string(28, '\0');
  // This header is 12 bytes long with 16-bit sizes, and starts without the BM file header.
  std::string core = le32(12) + le16(32768) + le16(20000) + le16(1) + le16(8);
  auto be16 = [](int v) { return std::string{static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v & 0xFF)}; };
  std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16) + be16(0) + be16(32768) +
                    be16(0) + be16(20000) + std::string("\x08\x02\0\0\0", 5);
  // An APP0 segment, a fill byte and a progressive frame header (0xC2).
  std::string jpeg = std::string("\xff\xd8\xff\xe0", 4) + be16(16) + std::string(14, 'J') +
                     std::string("\xff\xff\xc2", 3) + be16(17) + "\x08" + be16(20000) + be16(32768) +
                     std::string(12, '\0');
  // The extended header stores width and height minus one in 24 bits each, hence 32767 and 19999
  // with a zero byte after each.
  std::string webpExtended = std::string("RIFF") + le32(30) + "WEBPVP8X" + le32(10) + le32(0) +
                             le16(32767) + std::string(1, '\0') + le16(19999) + std::string(1, '\0');
  return {
      {"gif_after_extensions", kImageGif,
       gifScreen + std::string("\x21\xF9\x04\x00\x00\x00\x00\x00", 8) + gifImage},
      {"tiff_little_endian", kImageTiff, tiffLe},
      {"tiff_big_endian", kImageTiff, tiffBe},
      {"pcx_inclusive_window", kImagePcx, pcx},
      {"targa", kImageTarga, tga},
      {"bmp_top_down", kImageBmp, bmp},
      {"bmp_core_header_without_file_header", kImageBmp, core},
      {"png", kImagePng, png},
      {"jpeg_after_an_app_segment", kImageJpeg, jpeg},
      {"webp_extended", kImageWebp, webpExtended},
  };
}

// 32768 is one more than a signed 16-bit value can hold, so a field read as signed would come out
// as -32768.
TEST(DeclaredImageDimensions, ReadsEachFormatsHeaderWithoutDecoding) {
  for (const HeaderCase& c : headerCases()) {
    SCOPED_TRACE(c.name);
    std::optional<ImageDimensions> d = declaredImageDimensions(c.format, testing::bytesOf(c.bytes));
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->width, 32768);
    EXPECT_EQ(d->height, 20000);
  }
}

TEST(DeclaredImageDimensions, CutHeadersAndOtherFormatsGiveNothing) {
  for (const HeaderCase& c : headerCases()) {
    SCOPED_TRACE(c.name);
    // Six bytes end before both sizes are complete in the other formats. A GIF cut at 20 still has
    // its whole screen descriptor, so this also shows that the screen size is not used as a
    // substitute.
    std::string cut = c.bytes.substr(0, c.format == kImageGif ? 20 : 6);
    EXPECT_FALSE(declaredImageDimensions(c.format, testing::bytesOf(cut)).has_value());
  }
  EXPECT_FALSE(declaredImageDimensions(kImageUnknown, testing::bytesOf("BM")).has_value());
}

TEST(DeclaredImageDimensions, WebpSimpleFormatsPackTheirSizeInFourteenBits) {
  // VP8L: signature 0x2F, then width - 1 and height - 1 in 14 bits each, little-endian.
  std::uint32_t packed = (16000u - 1) | (12000u - 1) << 14;
  std::string lossless = std::string("RIFF") + le32(20) + "WEBPVP8L" + le32(5) + "\x2F" +
                         le32(packed);
  // VP8: a key frame's tag, start code 9D 01 2A, then the sizes (top two bits: scaling).
  std::string lossy = std::string("RIFF") + le32(20) + "WEBPVP8 " + le32(10) +
                      std::string("\0\0\0\x9d\x01\x2a", 6) + le16(0xC000 | 16000) + le16(12000);
  // 16000 is 0x3E80 and is stored in the lossy file as 0xFE80 with the scaling bits set; they must
  // be masked off to get the width back.
  for (const std::string& file : {lossless, lossy}) {
    std::optional<ImageDimensions> d = declaredImageDimensions(kImageWebp, testing::bytesOf(file));
    ASSERT_TRUE(d.has_value());
    EXPECT_EQ(d->width, 16000);
    EXPECT_EQ(d->height, 12000);
    // Changes the container's tag alone; the chunk with the size is untouched, yet nothing may be
    // returned.
    std::string unwrapped = "RIFX" + file.substr(4);
    EXPECT_FALSE(declaredImageDimensions(kImageWebp, testing::bytesOf(unwrapped)).has_value());
  }
}

}  // namespace
}  // namespace kenmo
