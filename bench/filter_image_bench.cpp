// The image filter's route for large pictures against the libraries' own decoding alone: a
// 4000 x 3000 JPEG (libjpeg-turbo, jpeg_read_scanlines into one row buffer) and PNG (libpng,
// png_read_image into row buffers). The route reads the file, recognises it, checks its
// declared size and decodes into the DIB, colour conversion included. Both files are made here
// with the libraries' encoders from a photo-like picture (smooth gradients and some noise).
// BM_FreshDibRows is the cost of the new full-size DIB alone (allocation and first touch of its
// pages), which the route pays once per decode and the libraries' loops, reusing their buffers, do not.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <png.h>
#include <random>
#include <string>
#include <vector>

#include "images/filter_background.h"

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

std::vector<std::uint8_t> picture() {
  std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kWidth) * kHeight * 3);
  std::mt19937 random(7);
  std::size_t i = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      int noise = static_cast<int>(random() % 16);
      rgb[i++] = static_cast<std::uint8_t>((x / 16 + noise) & 0xFF);
      rgb[i++] = static_cast<std::uint8_t>((y / 12 + noise) & 0xFF);
      rgb[i++] = static_cast<std::uint8_t>(((x + y) / 28) & 0xFF);
    }
  return rgb;
}

std::vector<std::uint8_t> jpegBytes(const std::vector<std::uint8_t>& rgb) {
  jpeg_compress_struct c{};
  jpeg_error_mgr e{};
  c.err = jpeg_std_error(&e);
  jpeg_create_compress(&c);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &buffer, &size);
  c.image_width = kWidth;
  c.image_height = kHeight;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 90, TRUE);
  jpeg_start_compress(&c, TRUE);
  while (c.next_scanline < c.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(rgb.data() + std::size_t{c.next_scanline} * kWidth * 3);
    jpeg_write_scanlines(&c, &row, 1);
  }
  jpeg_finish_compress(&c);
  std::vector<std::uint8_t> out(buffer, buffer + size);
  jpeg_destroy_compress(&c);
  std::free(buffer);
  return out;
}

void appendBytes(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}
void noFlush(png_structp) {}

std::vector<std::uint8_t> pngBytes(const std::vector<std::uint8_t>& rgb) {
  std::vector<std::uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, appendBytes, noFlush);
  png_set_compression_level(png, 3);
  png_set_IHDR(png, info, kWidth, kHeight, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < kHeight; ++y)
    png_write_row(png, rgb.data() + static_cast<std::size_t>(y) * kWidth * 3);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

void writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return;
  std::fwrite(bytes.data(), 1, bytes.size(), out);
  std::fclose(out);
}

struct Files {
  std::vector<std::uint8_t> jpeg, png;
  std::string jpegPath, pngPath;
  static const Files& get() {
    static Files f = make();
    return f;
  }

 private:
  static Files make() {
    Files f;
    std::vector<std::uint8_t> rgb = picture();
    f.jpeg = jpegBytes(rgb);
    f.png = pngBytes(rgb);
    f.jpegPath = "/tmp/kenmo_filter_bench.jpg";
    f.pngPath = "/tmp/kenmo_filter_bench.png";
    writeFile(f.jpegPath, f.jpeg);
    writeFile(f.pngPath, f.png);
    return f;
  }
};

void BM_JpegLibraryDecode(benchmark::State& state) {
  const Files& f = Files::get();
  std::vector<JSAMPLE> row(kWidth * 3);
  for (auto _ : state) {
    jpeg_decompress_struct d{};
    jpeg_error_mgr e{};
    d.err = jpeg_std_error(&e);
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, f.jpeg.data(), static_cast<unsigned long>(f.jpeg.size()));
    jpeg_read_header(&d, TRUE);
    d.out_color_space = JCS_EXT_BGR;
    jpeg_start_decompress(&d);
    while (d.output_scanline < d.output_height) {
      JSAMPROW p = row.data();
      jpeg_read_scanlines(&d, &p, 1);
    }
    jpeg_finish_decompress(&d);
    jpeg_destroy_decompress(&d);
    benchmark::DoNotOptimize(row.data());
  }
}
BENCHMARK(BM_JpegLibraryDecode)->Unit(benchmark::kMillisecond);

struct Cursor {
  const std::vector<std::uint8_t>* bytes;
  std::size_t pos;
};
void readBytes(png_structp png, png_bytep out, png_size_t n) {
  auto* c = static_cast<Cursor*>(png_get_io_ptr(png));
  std::memcpy(out, c->bytes->data() + c->pos, n);
  c->pos += n;
}

void BM_PngLibraryDecode(benchmark::State& state) {
  const Files& f = Files::get();
  std::vector<png_byte> image(static_cast<std::size_t>(kWidth) * kHeight * 3);
  std::vector<png_bytep> rows(kHeight);
  for (int y = 0; y < kHeight; ++y) rows[static_cast<std::size_t>(y)] = image.data() + static_cast<std::size_t>(y) * kWidth * 3;
  for (auto _ : state) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    Cursor c{&f.png, 0};
    png_set_read_fn(png, &c, readBytes);
    png_read_info(png, info);
    png_read_image(png, rows.data());
    png_destroy_read_struct(&png, &info, nullptr);
    benchmark::DoNotOptimize(image.data());
  }
}
BENCHMARK(BM_PngLibraryDecode)->Unit(benchmark::kMillisecond);

void BM_FilterRoute(benchmark::State& state, bool jpeg) {
  const Files& f = Files::get();
  for (auto _ : state) {
    kenmo::FilterImage image = kenmo::RunImageFilterBitmap(jpeg ? f.jpegPath : f.pngPath, 0);
    if (!image.dib) state.SkipWithError("the route failed");
    benchmark::DoNotOptimize(image.dib->bits.data());
  }
}
BENCHMARK_CAPTURE(BM_FilterRoute, jpeg, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FilterRoute, png, false)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {
// What a fresh full-size DIB costs by itself: the allocation and the first touch of its pages.
void BM_FreshDibRows(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(kWidth) * 3 * kHeight);
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_FreshDibRows)->Unit(benchmark::kMillisecond);
}  // namespace
