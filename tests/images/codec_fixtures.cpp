/*
 * Makes PNG, JPEG and WebP files in memory from computed patterns, and produces the pixels a
 * correct decoder should give for them. PNG and JPEG references come from decoding the file again
 * with libpng and libjpeg; the WebP reference is worked out while its pixels are made. The
 * references and dibPixels share one form, three bytes per pixel in blue, green, red order from
 * the top row down without padding, so a test can compare the vectors directly. Where there is
 * alpha, over blends it onto white. Each function creates and releases its own library objects, so
 * calls do not depend on one another.
 */
#include "codec_fixtures.h"

#include <cstddef>
#include <cstdio>
#include <jpeglib.h>
#include <png.h>
#include <webp/encode.h>

#include <cstring>
#include <stdexcept>

namespace kenmo::testing {
namespace {

// libpng calls this with one piece of the file after another; the io pointer is the vector given
// to png_set_write_fn.
void appendToVector(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}
// Has to exist although it does nothing: given a null flush function, libpng falls back to its
// own, which treats the io pointer as a FILE.
void noFlush(png_structp) {}

struct ReadCursor {
  const std::vector<std::uint8_t>* file;
  // Bytes already handed out; it never passes the file's size, so the subtraction in
  // readFromVector cannot wrap.
  std::size_t pos = 0;
};
void readFromVector(png_structp png, png_bytep out, png_size_t n) {
  auto* c = static_cast<ReadCursor*>(png_get_io_ptr(png));
  // png_error does not return, so the copy below runs only when n bytes remain.
  if (n > c->file->size() - c->pos) png_error(png, "short");
  std::memcpy(out, c->file->data() + c->pos, n);
  c->pos += n;
}

// Samples stored per pixel. A palette image stores one index, so it counts as one like grey.
int channels(int colorType) {
  switch (colorType) {
    case PNG_COLOR_TYPE_GRAY:
    case PNG_COLOR_TYPE_PALETTE:
      return 1;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return 2;
    case PNG_COLOR_TYPE_RGB:
      return 3;
    default:
      return 4;
  }
}

// Blends one channel over white; adding 127 before dividing rounds to the nearest value. Alpha 255
// returns c and alpha 0 returns 255. For c = 0 and a = 128 the sum is 32385 + 127 = 32512, which
// gives 127.
std::uint8_t over(unsigned c, unsigned a) {
  return static_cast<std::uint8_t>((c * a + 255u * (255u - a) + 127u) / 255u);
}

}  // namespace

std::vector<std::uint8_t> pngFile(const PngSpec& s) {
  std::vector<std::uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, appendToVector, noFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(s.width), static_cast<png_uint_32>(s.height),
               s.bitDepth, s.colorType, s.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (s.colorType == PNG_COLOR_TYPE_PALETTE) {
    std::vector<png_color> palette(static_cast<std::size_t>(s.paletteSize));
    // The casts wrap values to a byte, which keeps the entries varied: entry 5 becomes 9, 170,
    // 249.
    for (int i = 0; i < s.paletteSize; ++i)
      palette[static_cast<std::size_t>(i)] = {static_cast<png_byte>(i * 53), static_cast<png_byte>(255 - i * 17),
                                              static_cast<png_byte>(i * 101)};
    png_set_PLTE(png, info, palette.data(), s.paletteSize);
    if (s.transparent > 0) {
      std::vector<png_byte> alpha(static_cast<std::size_t>(s.transparent));
      // Entries get alpha 255, 195, 135, 75 and 15; a sixth would wrap round to 211. Palette
      // entries beyond the tRNS list count as opaque.
      for (int i = 0; i < s.transparent; ++i) alpha[static_cast<std::size_t>(i)] = static_cast<png_byte>(255 - i * 60);
      png_set_tRNS(png, info, alpha.data(), s.transparent, nullptr);
    }
  }
  png_write_info(png, info);
  int samples = channels(s.colorType);
  // Rounds up to whole bytes: 21 palette pixels at 4 bits are 84 bits, so 11 bytes.
  std::size_t rowBytes = (static_cast<std::size_t>(s.width) * samples * s.bitDepth + 7) / 8;
  std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(s.height), std::vector<png_byte>(rowBytes));
  // Palette samples must stay below the number of entries, not merely fit the depth. A palette
  // spec therefore needs at least one entry, as the pattern is taken modulo this value plus one.
  unsigned maxSample = s.colorType == PNG_COLOR_TYPE_PALETTE ? static_cast<unsigned>(s.paletteSize - 1)
                                                             : (1u << s.bitDepth) - 1;
  for (int y = 0; y < s.height; ++y) {
    std::vector<png_byte>& row = rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < s.width; ++x) {
      for (int c = 0; c < samples; ++c) {
        unsigned v = static_cast<unsigned>(x * 37 + y * 11 + c * 53 + x * y * 7) % (maxSample + 1);
        std::size_t index = static_cast<std::size_t>(x * samples + c);
        if (s.bitDepth == 16) {
          // PNG stores 16-bit samples with the high byte first.
          row[index * 2] = static_cast<png_byte>(v >> 8);
          row[index * 2 + 1] = static_cast<png_byte>(v);
        } else if (s.bitDepth == 8) {
          row[index] = static_cast<png_byte>(v);
        } else {
          std::size_t bit = index * static_cast<std::size_t>(s.bitDepth);
          // Packs samples from the high end of each byte. At 4 bits, sample 2 starts at bit 8 and
          // is shifted by 4, while sample 3 starts at bit 12 and is not shifted. The OR relies on
          // the rows having been zero-filled.
          row[bit / 8] |= static_cast<png_byte>(v << (8 - s.bitDepth - bit % 8));
        }
      }
    }
  }
  // png_write_image gets the whole image at once because interlacing goes over the rows several
  // times.
  std::vector<png_bytep> pointers;
  for (auto& r : rows) pointers.push_back(r.data());
  png_write_image(png, pointers.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::vector<std::uint8_t> libraryPngPixels(const std::vector<std::uint8_t>& file, int& width, int& height) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  ReadCursor cursor{&file, 0};
  png_set_read_fn(png, &cursor, readFromVector);
  // Palette and grey images become RGB and transparency becomes an alpha channel, so the loop
  // below meets only 3 or 4 samples of 8 bits.
  png_read_png(png, info, PNG_TRANSFORM_EXPAND | PNG_TRANSFORM_SCALE_16 | PNG_TRANSFORM_GRAY_TO_RGB,
               nullptr);
  width = static_cast<int>(png_get_image_width(png, info));
  height = static_cast<int>(png_get_image_height(png, info));
  int samples = png_get_channels(png, info);
  png_bytepp rows = png_get_rows(png, info);
  std::vector<std::uint8_t> out;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const png_byte* p = rows[y] + x * samples;
      unsigned a = samples == 4 ? p[3] : 255;
      out.push_back(over(p[2], a));
      out.push_back(over(p[1], a));
      out.push_back(over(p[0], a));
    }
  }
  // Frees the decoded rows too, so this must come after the pixels have been copied.
  png_destroy_read_struct(&png, &info, nullptr);
  return out;
}

std::vector<std::uint8_t> jpegFile(const JpegSpec& s) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr errors{};
  // The standard handler ends the process on a fatal error, which is why the calls below check no
  // results.
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // With a null buffer the library allocates the memory itself. The final pointer and size are set
  // by jpeg_finish_compress, and the caller has to free the buffer; destroying the compressor does
  // not.
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = static_cast<JDIMENSION>(s.width);
  cinfo.image_height = static_cast<JDIMENSION>(s.height);
  cinfo.input_components = s.components;
  cinfo.in_color_space = s.components == 1 ? JCS_GRAYSCALE : s.components == 4 ? JCS_CMYK : JCS_RGB;
  // The defaults depend on the input colour space, so that is set first; quality and progression
  // come afterwards because this call would reset them.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 85, TRUE);
  if (s.progressive) jpeg_simple_progression(&cinfo);
  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(s.width * s.components));
  // Writing a line advances next_scanline, which both ends the loop and supplies y.
  while (cinfo.next_scanline < cinfo.image_height) {
    int y = static_cast<int>(cinfo.next_scanline);
    for (int x = 0; x < s.width; ++x)
      for (int c = 0; c < s.components; ++c)
        row[static_cast<std::size_t>(x * s.components + c)] =
            static_cast<JSAMPLE>((x * 13 + y * 7 + c * 90) & 0xFF);
    JSAMPROW p = row.data();
    jpeg_write_scanlines(&cinfo, &p, 1);
  }
  jpeg_finish_compress(&cinfo);
  std::vector<std::uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&cinfo);
  std::free(buffer);
  return out;
}

std::vector<std::uint8_t> libraryJpegPixels(const std::vector<std::uint8_t>& file, int& width, int& height) {
  jpeg_decompress_struct cinfo{};
  jpeg_error_mgr errors{};
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, file.data(), static_cast<unsigned long>(file.size()));
  jpeg_read_header(&cinfo, TRUE);
  // Must stand between reading the header, which picks a default, and starting the decoder. Grey
  // files then also give three samples, as the row buffer expects. libjpeg has no CMYK to RGB
  // conversion, so such files cannot be passed here.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  width = static_cast<int>(cinfo.output_width);
  height = static_cast<int>(cinfo.output_height);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(width) * 3);
  std::vector<std::uint8_t> out;
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW p = row.data();
    jpeg_read_scanlines(&cinfo, &p, 1);
    for (int x = 0; x < width; ++x) {
      out.push_back(row[static_cast<std::size_t>(x * 3 + 2)]);
      out.push_back(row[static_cast<std::size_t>(x * 3 + 1)]);
      out.push_back(row[static_cast<std::size_t>(x * 3)]);
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return out;
}

// Lossless coding is what lets the expected pixels be computed from the input instead of decoded.
// With alpha, column 0 is fully transparent and comes out white in bgr whatever colour lies
// beneath; alpha then rises by 40 per column and wraps at column 7, where 280 becomes 24.
std::vector<std::uint8_t> webpFile(int width, int height, bool alpha, std::vector<std::uint8_t>& bgr) {
  std::vector<std::uint8_t> pixels;
  bgr.clear();
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      std::uint8_t c[4] = {static_cast<std::uint8_t>(x * 29 + y), static_cast<std::uint8_t>(y * 31),
                           static_cast<std::uint8_t>(x * y * 5), static_cast<std::uint8_t>(alpha ? x * 40 : 255)};
      for (int i = 0; i < (alpha ? 4 : 3); ++i) pixels.push_back(c[i]);
      for (int i = 0; i < 3; ++i) bgr.push_back(over(c[i], c[3]));
    }
  }
  std::uint8_t* out = nullptr;
  std::size_t size = alpha ? WebPEncodeLosslessBGRA(pixels.data(), width, height, width * 4, &out)
                           : WebPEncodeLosslessBGR(pixels.data(), width, height, width * 3, &out);
  std::vector<std::uint8_t> file(out, out + size);
  // The encoder allocated this buffer, so it goes back through the library's own free once copied.
  WebPFree(out);
  return file;
}

std::vector<std::uint8_t> dibPixels(const Dib& dib) {
  std::vector<std::uint8_t> out;
  for (int y = 0; y < dib.height; ++y) {
    for (int x = 0; x < dib.width; ++x) {
      // Row 0 of the DIB is the bottom one, so the row number is turned round: with height 5, y =
      // 0 reads row 4.
      RgbQuad q = dib.colorAt(static_cast<std::size_t>(x), static_cast<std::size_t>(dib.height - 1 - y));
      out.push_back(q.blue);
      out.push_back(q.green);
      out.push_back(q.red);
    }
  }
  return out;
}

}  // namespace kenmo::testing
