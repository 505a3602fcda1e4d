#include "images/png_reader.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

#include "images/filter_image_error.h"
#include "images/filter_pixels.h"
#include "images/image_file.h"

namespace kenmo {
namespace {

// zlib's best ratio, times the widest output pixel (24 bits) per narrowest input one (1 bit).
constexpr std::size_t kMaxPngExpansion = 1032 * 24;

struct Source {
  std::span<const std::uint8_t> file;
  std::size_t pos = 0;
};

void readFromSource(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  if (count > source->file.size() - source->pos) png_error(png, "cut short");
  std::memcpy(out, source->file.data() + source->pos, count);
  source->pos += count;
}

[[noreturn]] void onError(png_structp png, png_const_charp) { std::longjmp(png_jmpbuf(png), 1); }
void onWarning(png_structp, png_const_charp) {}

// Everything that libpng may leave by longjmp lives in the caller: only plain values here.
bool decode(png_structp png, png_infop info, Source& source, Dib& dib,
            std::vector<std::uint8_t>& scratch, std::int64_t maxPixels, int& message) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, &source, readFromSource);
  png_read_info(png, info);
  png_uint_32 width = png_get_image_width(png, info);
  png_uint_32 height = png_get_image_height(png, info);
  int colorType = png_get_color_type(png, info);
  bool transparent = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  bool alpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || transparent;
  bool palette = colorType == PNG_COLOR_TYPE_PALETTE && !transparent;
  bool grey = colorType == PNG_COLOR_TYPE_GRAY && !transparent;
  std::uint16_t bitCount = palette || grey ? 8 : 24;
  if (std::int64_t{width} * height > maxPixels ||
      !plausibleDibSize(width, height, bitCount, source.file.size(), kMaxPngExpansion)) {
    message = kFilterNoMemory;
    return false;
  }

  if (palette) {
    png_set_packing(png);
  } else {
    png_set_expand(png);  // grey below 8 bits to 8, palette to colour, tRNS to alpha
    if (!grey) {
      png_set_gray_to_rgb(png);
      png_set_bgr(png);
    }
  }
  png_set_scale_16(png);
  int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);

  shapeDib(dib, static_cast<std::int32_t>(width), static_cast<std::int32_t>(height), bitCount);
  if (palette) {
    png_colorp entries = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &entries, &count);
    dib.colors.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
      dib.colors[static_cast<std::size_t>(i)] = {entries[i].blue, entries[i].green, entries[i].red, 0};
  } else if (grey) {
    dib.colors = greyRamp();
  }

  if (!alpha) {
    // Rows go straight into the DIB; later passes of an interlaced file fill in the same rows.
    for (int pass = 0; pass < passes; ++pass)
      for (png_uint_32 y = 0; y < height; ++y) png_read_row(png, dibRowFromTop(dib, y), nullptr);
    return true;
  }
  // With alpha the row is laid over white after decoding: one row of scratch, or the whole
  // image when the file is interlaced and a row is complete only after the last pass.
  std::size_t rowBytes = std::size_t{width} * 4;
  bool interlaced = passes > 1;
  scratch.assign(rowBytes * (interlaced ? height : 1), 0);
  for (int pass = 0; pass < passes; ++pass) {
    for (png_uint_32 y = 0; y < height; ++y) {
      std::uint8_t* row = scratch.data() + (interlaced ? y * rowBytes : 0);
      png_read_row(png, row, nullptr);
      if (pass == passes - 1) composeOverWhite(row, dibRowFromTop(dib, y), width);
    }
  }
  return true;
}

}  // namespace

std::optional<Dib> readPngBytes(std::span<const std::uint8_t> file, int& message,
                        std::int64_t maxPixels) {
  message = kFilterImageDamaged;
  if (file.size() < 8 || png_sig_cmp(file.data(), 0, 8) != 0) return std::nullopt;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  if (!png) {
    message = kFilterNoMemory;
    return std::nullopt;
  }
  png_infop info = png_create_info_struct(png);
  Source source{file, 0};
  Dib dib;
  std::vector<std::uint8_t> scratch;
  bool ok = false;
  try {
    ok = info && decode(png, info, source, dib, scratch, maxPixels, message);
  } catch (const std::bad_alloc&) {
    message = kFilterNoMemory;
  }
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  if (!ok) return std::nullopt;
  message = kFilterImageOk;
  return dib;
}

}  // namespace kenmo
