/*
 * Decides a background's type code by trying content tests in a fixed order and stopping at the
 * first that matches. The raster image and Windows Write tests share one open file, while the CGM
 * test opens the path again for itself. The CGM test is also the only one that looks at the file's
 * name, which must pass before any byte is read.
 */
#include "render/background_recognition.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/byte_reader.h"
#include "platform/regular_file.h"
#include "render/image_identification.h"

namespace kenmo {
namespace {

// Up to `n` leading bytes of an open file.
std::vector<std::uint8_t> readHead(std::FILE* f, std::size_t n) {
  std::vector<std::uint8_t> head(n);
  // Shrinks the buffer to the bytes really read, so a short file gives a short head and an empty
  // one gives none.
  head.resize(std::fread(head.data(), 1, n, f));
  return head;
}

// Windows Write header, little-endian words: 0 wIdent 0xBE31/0xBE32, 4 wTool 0xAB00,
// 96 pnMac (count of 128-byte pages) nonzero. Only a file of more than 128 bytes is looked at.
bool isWriteFile(std::FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return false;
  long size = std::ftell(f);
  // A failed ftell returns -1, which the size test turns away too. The seek back to the start is
  // needed because measuring the size left the position at the end.
  if (size <= 128 || std::fseek(f, 0, SEEK_SET) != 0) return false;
  std::vector<std::uint8_t> head = readHead(f, 100);
  ByteReader in(head);
  std::uint16_t ident = in.u16le();
  in.seek(4);
  std::uint16_t tool = in.u16le();
  in.seek(96);
  std::uint16_t pages = in.u16le();
  return in.ok() && (ident == 0xBE31 || ident == 0xBE32) && tool == 0xAB00 && pages != 0;
}

BackgroundCode codeOfImage(int image) {
  switch (image) {
    case kImageTiff:
      return static_cast<BackgroundCode>(BackgroundType::Tiff);
    case kImagePcx:
      return static_cast<BackgroundCode>(BackgroundType::Pcx);
    case kImageBmp:
      return static_cast<BackgroundCode>(BackgroundType::WindowsBitmap);
    case kImageGif:
      return static_cast<BackgroundCode>(BackgroundType::Gif);
    case kImageTarga:
      return static_cast<BackgroundCode>(BackgroundType::Targa);
    case kImagePng:
    case kImageJpeg:
    case kImageWebp:
      // PNG, JPEG and WebP have no code of their own and share 0x0302.
      return static_cast<BackgroundCode>(BackgroundType::MiscBitmap);
    default:
      return 0;
  }
}

bool hasCgmExtension(std::string_view path) {
  // The directory part is cut off first, so a dot in a folder name is not taken for an extension:
  // "a.cgm/plot" has none.
  std::size_t slash = path.find_last_of("/\\");
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return false;
  std::string ext;
  for (char c : name.substr(dot)) ext += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
  return ext == ".CGM" || ext == ".BIN";
}

}  // namespace

BackgroundCode recogniseBackground(const std::string& path) {
  OpenFile f = openRegularFile(path);
  if (!f) return 0;
  std::vector<std::uint8_t> head = readHead(f.get(), kImageHeadBytes);
  // A zero code converts to false, so an unidentified image falls through to the next test.
  if (BackgroundCode image = codeOfImage(identifyImage(head))) return image;
  if (isWriteFile(f.get())) return static_cast<BackgroundCode>(BackgroundType::WindowsWrite);
  if (classifyCgm(path) == kCgmBinary) {
    return static_cast<BackgroundCode>(BackgroundType::MiscVector);
  }
  return 0;
}

// Begin Metafile is element class 0, id 1. Binary: the 16-bit header 0x0020 | length, so b0 = 0
// and b1 0x20..0x3F. Character encoding: the bytes 0x30 0x20 ("0 ").
int classifyCgm(const std::string& path) {
  if (!hasCgmExtension(path)) return kCgmNotCgm;
  OpenFile f = openRegularFile(path);
  if (!f) return kCgmOtherContent;
  std::vector<std::uint8_t> head = readHead(f.get(), 2);
  if (head.size() < 2) return kCgmOtherContent;
  // The mask drops the low three bits, so a second byte of 0x2A is compared as 0x28 and passes,
  // and 0x40 fails.
  if (head[0] == 0x00 && (head[1] & 0xF8) >= 0x20 && (head[1] & 0xF8) <= 0x38) return kCgmBinary;
  if (head[0] == 0x30 && (head[1] & 0xF8) == 0x20) return kCgmCharacter;
  return kCgmOtherContent;
}

}  // namespace kenmo
