/*
 * Checks how a background file is recognised from its bytes, using tiny headers written to a
 * temporary directory. Whole-file recognition yields a background code, or 0 when nothing fits,
 * and the names in its table are often misleading on purpose. CGM classification differs in that
 * it looks at the extension before the first two bytes. The last test calls the image
 * identification directly on memory, without a file.
 */
#include "render/background_recognition.h"

#include <gtest/gtest.h>

#include <string>

#include "render/image_identification.h"
#include "temp_dir.h"

namespace kenmo {
namespace {

// A Windows Write header of `size` bytes: wIdent, wTool 0xAB00 and pnMac as given.
std::string writeFile(std::size_t size, std::uint16_t ident = 0xBE31, std::uint16_t pages = 2) {
  // The size must be at least 98, because bytes 96 and 97 are written without a check. The
  // two-byte values are stored low byte first.
  std::string bytes(size, '\0');
  bytes[0] = static_cast<char>(ident & 0xFF);
  bytes[1] = static_cast<char>(ident >> 8);
  bytes[4] = '\x00';
  bytes[5] = '\xAB';
  bytes[96] = static_cast<char>(pages & 0xFF);
  bytes[97] = static_cast<char>(pages >> 8);
  return bytes;
}

std::string targaHeader() {
  // Uncompressed true colour, 2 x 1 pixels, 24 bits.
  return std::string("\0\0\x02\0\0\0\0\0\0\0\0\0\x02\0\x01\0\x18\0", 18) + std::string(6, '\x7f');
}

TEST(BackgroundRecognition, RecognisesByContent) {
  testing::TempDir dir;
  struct Case {
    const char* name;
    const char* file;
    std::string bytes;
    BackgroundCode code;
  };
  // The Write rows mark the limits: 129 bytes are accepted and 128 are not, and a page value of 0
  // is refused even with a valid identifier. Strings with embedded zeros carry an explicit length.
  const Case cases[] = {
      {"gif_named_bmp_is_gif", "PIC.BMP", "GIF89a\x01\0\x01\0\0\0\0;", 774},
      {"tiff_little_endian", "A.DAT", std::string("II*\0\x08\0\0\0", 8), 773},
      {"tiff_big_endian", "A.DAT", std::string("MM\0*\0\0\0\x08", 8), 773},
      {"bmp", "A.DAT", "BM" + std::string(60, '\0'), 769},
      {"pcx", "A.DAT", std::string("\x0a\x05\x01\x08", 4) + std::string(124, '\0'), 771},
      {"targa", "A.TGA", targaHeader(), 772},
      {"write", "A.WRI", writeFile(129), 515},
      {"write_with_ole", "A.WRI", writeFile(256, 0xBE32), 515},
      {"write_of_128_bytes_is_not_write", "A.WRI", writeFile(128), 0},
      {"write_without_pages_is_not_write", "A.WRI", writeFile(256, 0xBE31, 0), 0},
      {"binary_cgm", "A.CGM", std::string("\0\x22MF", 4), 4353},
      {"png_is_a_miscellaneous_bitmap", "A.DAT", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16), 770},
      {"jpeg_named_gif_is_jpeg", "A.GIF", std::string("\xff\xd8\xff\xe0\0\x10JFIF", 10), 770},
      {"webp", "A.DAT", std::string("RIFF\x10\0\0\0WEBPVP8L", 16), 770},
      {"riff_that_is_not_webp", "A.DAT", std::string("RIFF\x10\0\0\0WAVEfmt ", 16), 0},
      {"character_cgm_not_recognised", "B.CGM", "0 BEGMF", 0},
      {"hpgl_not_recognised", "A.HPG", "IN;PU0,0;", 0},
      {"empty_file", "E.BMP", "", 0},
  };
  for (const Case& c : cases) {
    std::string path = dir.write(c.file, c.bytes);
    EXPECT_EQ(recogniseBackground(path), c.code) << c.name;
  }
  // A missing file gives the same 0 as unknown content, so callers cannot tell the two apart by
  // the code.
  EXPECT_EQ(recogniseBackground(dir.file("MISSING.GIF")), 0);
}

TEST(BackgroundRecognition, ClassifiesCgmByExtensionThenFirstBytes) {
  testing::TempDir dir;
  struct Case {
    const char* name;
    const char* file;
    std::string bytes;
    int result;
  };
  // A binary CGM opens with a 16-bit word holding class, element and parameter length. 0x0020 to
  // 0x003F is class 0, element 1 with lengths 0 to 31; 0x0040 is already element 2. In the
  // character rows the first byte is 0x30 and the second is 0x20 or 0x27.
  const Case cases[] = {
      {"binary_low", "A.CGM", std::string("\0\x20", 2), kCgmBinary},
      {"binary_high_bin_lower_case", "a.bin", std::string("\0\x3f", 2), kCgmBinary},
      {"binary_out_of_range", "A.CGM", std::string("\0\x40", 2), kCgmOtherContent},
      {"character", "A.CGM", "0 ", kCgmCharacter},
      {"character_27", "A.CGM", "0'", kCgmCharacter},
      {"too_short", "A.CGM", std::string("\0", 1), kCgmOtherContent},
      {"other_extension", "A.CGX", std::string("\0\x20", 2), kCgmNotCgm},
  };
  for (const Case& c : cases) {
    std::string path = dir.write(c.file, c.bytes);
    EXPECT_EQ(classifyCgm(path), c.result) << c.name;
  }
  // The extension matches, so a file that cannot be read counts as other content rather than as
  // not CGM.
  EXPECT_EQ(classifyCgm(dir.file("MISSING.CGM")), kCgmOtherContent);
}

TEST(ImageIdentification, RejectsImplausibleTargaHeaders) {
  std::string header = targaHeader();
  auto identify = [](const std::string& h) {
    return identifyImage({reinterpret_cast<const std::uint8_t*>(h.data()), h.size()});
  };
  EXPECT_EQ(identify(header), kImageTarga);
  std::string zeroWidth = header;
  // Byte 12 is the low half of the width, and byte 13 is already 0, so this makes the width 0.
  zeroWidth[12] = 0;
  EXPECT_EQ(identify(zeroWidth), kImageUnknown);
  std::string oddDepth = header;
  oddDepth[16] = 7;
  EXPECT_EQ(identify(oddDepth), kImageUnknown);
  // Targa has no signature at its start, so plain text has to be turned down by implausible header
  // fields.
  EXPECT_EQ(identify("IN;PU0,0;PD100,100;"), kImageUnknown);
}

}  // namespace
}  // namespace kenmo
