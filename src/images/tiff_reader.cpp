// TIFF through libtiff's client interface over the file's bytes in memory. libtiff does the
// parsing; this file picks the DIB layout and copies rows bottom-up.
#include "images/tiff_reader.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <memory>
#include <new>
#include <vector>

#include "images/image_file.h"

namespace kenmo {
namespace {

// Compressed strips can describe far more pixels than bytes; this bounds tiny hostile files.
constexpr std::size_t kTiffMaxExpansion = 4096;

struct MemoryFile {
  std::span<const std::uint8_t> bytes;
  toff_t pos = 0;
};

tmsize_t readProc(thandle_t h, void* buf, tmsize_t size) {
  auto* f = static_cast<MemoryFile*>(h);
  if (size <= 0 || f->pos >= f->bytes.size()) return 0;
  std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(size), f->bytes.size() - f->pos);
  auto src = f->bytes.subspan(static_cast<std::size_t>(f->pos), n);
  std::copy(src.begin(), src.end(), static_cast<std::uint8_t*>(buf));
  f->pos += n;
  return static_cast<tmsize_t>(n);
}
tmsize_t writeProc(thandle_t, void*, tmsize_t) {
  return 0;
}
toff_t seekProc(thandle_t h, toff_t off, int whence) {
  auto* f = static_cast<MemoryFile*>(h);
  toff_t base = whence == SEEK_CUR ? f->pos : whence == SEEK_END ? f->bytes.size() : 0;
  f->pos = base + off;
  return f->pos;
}
int closeProc(thandle_t) {
  return 0;
}
toff_t sizeProc(thandle_t h) {
  return static_cast<MemoryFile*>(h)->bytes.size();
}
// The bytes are offered to libtiff as a read-only mapping. libtiff 4.5 checks the raw buffer of
// an uncompressed tile against the tile size only when it reads through its own buffer (rounded up
// in size), and then refuses every tile whose size is not a multiple of 1024; read through a
// mapping, the same tiles read. A file opened "r" never writes through its mapping.
int mapProc(thandle_t h, void** base, toff_t* size) {
  auto* f = static_cast<MemoryFile*>(h);
  if (f->bytes.empty()) return 0;
  *base = const_cast<std::uint8_t*>(f->bytes.data());
  *size = f->bytes.size();
  return 1;
}
void unmapProc(thandle_t, void*, toff_t) {}
int quietHandler(TIFF*, void*, const char*, const char*, va_list) {
  return 1;
}

using TiffPtr = std::unique_ptr<TIFF, void (*)(TIFF*)>;

TiffPtr openTiff(MemoryFile& file) {
  TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetErrorHandlerExtR(options, quietHandler, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, quietHandler, nullptr);
  TIFF* tif = TIFFClientOpenExt("memory", "r", &file, readProc, writeProc, seekProc, closeProc,
                                sizeProc, mapProc, unmapProc, options);
  TIFFOpenOptionsFree(options);
  return TiffPtr(tif, TIFFClose);
}

std::vector<RgbQuad> colorTable(TIFF* tif, int bits, std::uint16_t photometric) {
  std::size_t n = std::size_t{1} << bits;
  std::vector<RgbQuad> table(n);
  std::uint16_t *r = nullptr, *g = nullptr, *b = nullptr;
  if (photometric == PHOTOMETRIC_PALETTE && TIFFGetField(tif, TIFFTAG_COLORMAP, &r, &g, &b)) {
    // Some writers store 8-bit values in the 16-bit colour map.
    bool eightBit = true;
    for (std::size_t i = 0; i < n; ++i)
      eightBit = eightBit && r[i] < 256 && g[i] < 256 && b[i] < 256;
    int shift = eightBit ? 0 : 8;
    for (std::size_t i = 0; i < n; ++i) {
      table[i] = {static_cast<std::uint8_t>(b[i] >> shift),
                  static_cast<std::uint8_t>(g[i] >> shift),
                  static_cast<std::uint8_t>(r[i] >> shift), 0};
    }
    return table;
  }
  for (std::size_t i = 0; i < n; ++i) {
    auto v = static_cast<std::uint8_t>(i * 255 / (n - 1));
    if (photometric == PHOTOMETRIC_MINISWHITE) v = static_cast<std::uint8_t>(255 - v);
    table[i] = {v, v, v, 0};
  }
  return table;
}

// Copies `rowBytes` bytes of each of `rows` rows, `srcStride` apart in `src`, into the DIB rows
// counted from the top row `top`, starting at byte `byteOffset` of each row.
void copyRows(Dib& dib, std::span<const std::uint8_t> src, std::size_t srcStride, std::size_t rows,
              std::size_t top, std::size_t byteOffset, std::size_t rowBytes) {
  std::size_t stride = dib.rowStride();
  for (std::size_t r = 0; r < rows; ++r) {
    std::size_t dibRow = static_cast<std::size_t>(dib.height) - 1 - (top + r);
    std::copy_n(src.begin() + static_cast<std::ptrdiff_t>(r * srcStride), rowBytes,
                dib.bits.begin() + static_cast<std::ptrdiff_t>(dibRow * stride + byteOffset));
  }
}

int readIndexedStrips(TIFF* tif, Dib& dib) {
  tmsize_t lineSize = TIFFScanlineSize(tif);
  if (lineSize <= 0) return kTiffReadFailed;
  std::vector<std::uint8_t> line(static_cast<std::size_t>(lineSize));
  std::size_t copy = std::min(dib.rowStride(), line.size());
  for (std::uint32_t y = 0; y < static_cast<std::uint32_t>(dib.height); ++y) {
    if (TIFFReadScanline(tif, line.data(), y, 0) < 0) return y == 0 ? kTiffReadFailed : kTiffOk;
    copyRows(dib, line, 0, 1, y, 0, copy);
  }
  return kTiffOk;
}

// Tiles are at least 16 pixels wide in multiples of 16, so every tile starts on a byte of the
// row at each of the depths read here; tiles at the right and bottom edges are cut to the image.
int readIndexedTiles(TIFF* tif, Dib& dib, std::size_t inputBytes) {
  std::uint32_t tileWidth = 0, tileLength = 0;
  if (!TIFFGetField(tif, TIFFTAG_TILEWIDTH, &tileWidth) ||
      !TIFFGetField(tif, TIFFTAG_TILELENGTH, &tileLength) || tileWidth == 0 || tileLength == 0 ||
      tileWidth % 8 != 0) {
    return kTiffReadFailed;
  }
  // A tile may be larger than the image; it is bounded as the image is.
  if (!plausibleDibSize(tileWidth, tileLength, dib.bitCount, inputBytes, kTiffMaxExpansion)) {
    return kTiffTooLarge;
  }
  tmsize_t tileSize = TIFFTileSize(tif);
  tmsize_t tileRowSize = TIFFTileRowSize(tif);
  if (tileSize <= 0 || tileRowSize <= 0) return kTiffReadFailed;
  std::vector<std::uint8_t> tile(static_cast<std::size_t>(tileSize));
  const std::size_t width = static_cast<std::size_t>(dib.width);
  const std::size_t height = static_cast<std::size_t>(dib.height);
  const std::size_t bits = dib.bitCount;
  const std::size_t srcStride = static_cast<std::size_t>(tileRowSize);
  bool anyRead = false;
  for (std::size_t ty = 0; ty < height; ty += tileLength) {
    for (std::size_t tx = 0; tx < width; tx += tileWidth) {
      if (TIFFReadTile(tif, tile.data(), static_cast<std::uint32_t>(tx),
                       static_cast<std::uint32_t>(ty), 0, 0) < 0) {
        continue;  // a damaged tile stays at 0, as a damaged strip does
      }
      anyRead = true;
      std::size_t columns = std::min<std::size_t>(tileWidth, width - tx);
      std::size_t rows = std::min<std::size_t>(tileLength, height - ty);
      std::size_t rowBytes = std::min((columns * bits + 7) / 8, srcStride);
      std::size_t rowsHeld = std::min(rows, tile.size() / srcStride);
      copyRows(dib, tile, srcStride, rowsHeld, ty, tx * bits / 8, rowBytes);
    }
  }
  return anyRead ? kTiffOk : kTiffReadFailed;
}

int readIndexed(TIFF* tif, Dib& dib, std::uint16_t photometric, std::size_t inputBytes) {
  dib.colors = colorTable(tif, dib.bitCount, photometric);
  dib.bits.assign(dib.imageSize(), 0);
  return TIFFIsTiled(tif) ? readIndexedTiles(tif, dib, inputBytes) : readIndexedStrips(tif, dib);
}

// Converted a band of rows at a time, so that beside the DIB only one band of 32-bit pixels is
// held, not a 32-bit copy of the whole image.
int readRgba(TIFF* tif, Dib& dib) {
  dib.bitCount = 24;
  dib.colors.clear();
  const std::size_t w = static_cast<std::size_t>(dib.width);
  const std::size_t h = static_cast<std::size_t>(dib.height);
  char message[1024] = {};
  TIFFRGBAImage image{};
  if (!TIFFRGBAImageOK(tif, message) || !TIFFRGBAImageBegin(&image, tif, 0, message))
    return kTiffReadFailed;
  // Each band comes bottom row first, as whole-image reads do.
  image.req_orientation = ORIENTATION_BOTLEFT;
  constexpr std::size_t kBandRows = 256;
  std::vector<std::uint32_t> band(w * std::min(h, kBandRows));
  dib.bits.assign(dib.imageSize(), 0);
  const std::size_t stride = dib.rowStride();
  bool ok = true;
  for (std::size_t top = 0; ok && top < h; top += kBandRows) {
    const std::size_t rows = std::min(kBandRows, h - top);
    image.row_offset = static_cast<int>(top);
    image.col_offset = 0;
    ok = TIFFRGBAImageGet(&image, band.data(), static_cast<std::uint32_t>(w),
                          static_cast<std::uint32_t>(rows)) != 0;
    for (std::size_t r = 0; ok && r < rows; ++r) {
      // Band row r is image row top + rows - 1 - r (from the top); the DIB stores bottom first.
      const std::size_t dibRow = h - 1 - (top + rows - 1 - r);
      const std::uint32_t* from = band.data() + r * w;
      std::uint8_t* to = dib.bits.data() + dibRow * stride;
      for (std::size_t x = 0; x < w; ++x) {
        to[x * 3] = static_cast<std::uint8_t>(TIFFGetB(from[x]));
        to[x * 3 + 1] = static_cast<std::uint8_t>(TIFFGetG(from[x]));
        to[x * 3 + 2] = static_cast<std::uint8_t>(TIFFGetR(from[x]));
      }
    }
  }
  TIFFRGBAImageEnd(&image);
  return ok ? kTiffOk : kTiffReadFailed;
}

int readTiff(std::span<const std::uint8_t> bytes, Dib& dib) {
  MemoryFile file{bytes};
  TiffPtr tif = openTiff(file);
  if (!tif) return kTiffUnrecognised;
  std::uint32_t width = 0, height = 0;
  std::uint16_t bits = 1, samples = 1, photometric = PHOTOMETRIC_MINISWHITE,
                planar = PLANARCONFIG_CONTIG;
  if (!TIFFGetField(tif.get(), TIFFTAG_IMAGEWIDTH, &width) ||
      !TIFFGetField(tif.get(), TIFFTAG_IMAGELENGTH, &height)) {
    return kTiffUnrecognised;
  }
  TIFFGetFieldDefaulted(tif.get(), TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(tif.get(), TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tif.get(), TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetField(tif.get(), TIFFTAG_PHOTOMETRIC, &photometric);
  if (width == 0 || height == 0 || width > 65535 || height > 65535) return kTiffBadSize;

  bool indexed = samples == 1 && planar == PLANARCONFIG_CONTIG &&
                 (bits == 1 || bits == 4 || bits == 8) &&
                 (photometric == PHOTOMETRIC_PALETTE || photometric == PHOTOMETRIC_MINISBLACK ||
                  photometric == PHOTOMETRIC_MINISWHITE);
  dib.width = static_cast<std::int32_t>(width);
  dib.height = static_cast<std::int32_t>(height);
  dib.bitCount = indexed ? bits : 24;
  if (!plausibleDibSize(width, height, indexed ? bits : 24, bytes.size(), kTiffMaxExpansion)) {
    return kTiffTooLarge;
  }
  return indexed ? readIndexed(tif.get(), dib, photometric, bytes.size())
                 : readRgba(tif.get(), dib);
}

}  // namespace

std::optional<Dib> readTiffBytes(std::span<const std::uint8_t> file, int& error) {
  Dib dib;
  try {
    error = readTiff(file, dib);
  } catch (const std::bad_alloc&) {
    error = kTiffTooLarge;
  }
  if (error != kTiffOk) return std::nullopt;
  return dib;
}

std::optional<Dib> LoadTiffIntoDib(const std::string& path, int& error) {
  std::vector<std::uint8_t> file;
  if (!readImageFile(path, file)) {
    error = kTiffCannotOpen;
    return std::nullopt;
  }
  return readTiffBytes(file, error);
}

}  // namespace kenmo
