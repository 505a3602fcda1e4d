// Decoding large raster backgrounds: our GIF decoder against giflib's DGifSlurp on the same
// 4000 x 3000, 256-colour file, and our BMP reader against a plain read of the file's bytes.
//
// giflib is the reference only: it is loaded at run time (libgif.so.7 from libgif-dev's
// runtime package) and also writes the test file, so nothing of it is linked into the program.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <gif_lib.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "images/bmp_reader.h"
#include "images/gif_decoder.h"
#include "images/image_file.h"
#include "platform/byte_reader.h"

namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;

// The table holds one pointer for each library function the benchmark calls. decltype takes each
// type from the declaration in gif_lib.h without evaluating the name, so calls are type-checked
// yet leave no symbol for the linker to resolve.
struct Giflib {
  decltype(&DGifOpenFileName) open = nullptr;
  decltype(&DGifSlurp) slurp = nullptr;
  decltype(&DGifCloseFile) close = nullptr;
  decltype(&EGifOpenFileName) create = nullptr;
  decltype(&EGifPutScreenDesc) putScreen = nullptr;
  decltype(&EGifPutImageDesc) putImage = nullptr;
  decltype(&EGifPutLine) putLine = nullptr;
  decltype(&EGifCloseFile) finish = nullptr;
  decltype(&GifMakeMapObject) makeMap = nullptr;
  decltype(&GifFreeMapObject) freeMap = nullptr;

  static const Giflib& get() {
    // The library is loaded on the first call, and later calls share the same table.
    static Giflib lib = load();
    return lib;
  }

 private:
  static Giflib load() {
    Giflib g;
    // The handle is never closed, because the pointers taken from it must stay valid until the
    // process ends.
    void* so = dlopen("libgif.so.7", RTLD_NOW);
    if (!so) {
      std::fprintf(stderr, "image_decode_bench: libgif.so.7 not found\n");
      std::exit(1);
    }
    // The target type is deduced from the field passed in, so one lambda serves differently typed
    // pointers. A missing symbol ends the process, so a returned table has no null entry.
    auto sym = [so](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(so, name));
      if (!fn) std::exit(1);
    };
    sym(g.open, "DGifOpenFileName");
    sym(g.slurp, "DGifSlurp");
    sym(g.close, "DGifCloseFile");
    sym(g.create, "EGifOpenFileName");
    sym(g.putScreen, "EGifPutScreenDesc");
    sym(g.putImage, "EGifPutImageDesc");
    sym(g.putLine, "EGifPutLine");
    sym(g.finish, "EGifCloseFile");
    sym(g.makeMap, "GifMakeMapObject");
    sym(g.freeMap, "GifFreeMapObject");
    return g;
  }
};

// A picture-like image: smooth gradients with some noise, as a scanned or rendered image has.
const std::vector<std::uint8_t>& pixels() {
  static std::vector<std::uint8_t> p = [] {
    std::vector<std::uint8_t> v(static_cast<std::size_t>(kWidth) * kHeight);
    // The fixed seed gives the same pixels on every run, which keeps timings comparable.
    std::mt19937 random(42);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // Two slow ramps plus a step that changes between 200 x 150 blocks. For x = 200, y = 300
        // this is 12 + 25 + (1 ^ 2) * 17 = 88. The noise then adds 0 to 3, and the cast wraps, so
        // 255 + 3 is stored as 2.
        int base = (x / 16 + y / 12 + ((x / 200) ^ (y / 150)) * 17) & 0xFF;
        v[static_cast<std::size_t>(y) * kWidth + x] =
            static_cast<std::uint8_t>(base + random() % 4);
      }
    }
    return v;
  }();
  return p;
}

std::string tempPath(const char* name) {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir ? dir : "/tmp") + "/" + name;
}

const std::string& gifPath() {
  // The file is written on the first call only. Callers fetch the path before their timing loop,
  // so encoding is not measured.
  static std::string path = [] {
    std::string p = tempPath("kenmo_bench_4000x3000.gif");
    const Giflib& g = Giflib::get();
    std::vector<GifColorType> colors(256);
    for (int i = 0; i < 256; ++i) {
      // Blue wraps modulo 256: entry 37 gives 259, stored as 3.
      colors[i] = {static_cast<GifByteType>(i), static_cast<GifByteType>(255 - i),
                   static_cast<GifByteType>(i * 7)};
    }
    int error = 0;
    GifFileType* gif = g.create(p.c_str(), false, &error);
    ColorMapObject* map = g.makeMap(256, colors.data());
    g.putScreen(gif, kWidth, kHeight, 8, 0, map);
    // The null colour map means the image has no local one and uses the global map set with the
    // screen.
    g.putImage(gif, 0, 0, kWidth, kHeight, false, nullptr);
    std::vector<GifPixelType> line(kWidth);
    for (int y = 0; y < kHeight; ++y) {
      // Each row is copied because putLine takes a pointer to non-const pixels, while the shared
      // picture must stay unchanged.
      std::copy_n(pixels().begin() + static_cast<std::ptrdiff_t>(y) * kWidth, kWidth, line.begin());
      g.putLine(gif, line.data(), kWidth);
    }
    g.finish(gif, &error);
    g.freeMap(map);
    return p;
  }();
  return path;
}

const std::string& bmpPath() {
  static std::string path = [] {
    std::string p = tempPath("kenmo_bench_4000x3000.bmp");
    std::string header;
    std::size_t stride = kenmo::Dib::rowStride(kWidth, 8);
    // File header, info header and 256 palette entries of 4 bytes: the pixels start at byte 1078.
    std::size_t offset = 14 + 40 + 1024;
    header += "BM";
    kenmo::putU32le(header, static_cast<std::uint32_t>(offset + stride * kHeight));
    kenmo::putU32le(header, 0);
    kenmo::putU32le(header, static_cast<std::uint32_t>(offset));
    kenmo::putU32le(header, 40);
    kenmo::putI32le(header, kWidth);
    // A positive height declares the rows bottom-up, which the writing loop below must match.
    kenmo::putI32le(header, kHeight);
    kenmo::putU16le(header, 1);
    kenmo::putU16le(header, 8);
    // These zeros finish the 40-byte info header. They include compression (none) and colours
    // used, where zero means all 256 at 8 bits.
    for (int i = 0; i < 6; ++i) kenmo::putU32le(header, 0);
    // Repeating the index in three bytes gives a grey ramp: 18 becomes 0x00121212.
    for (int i = 0; i < 256; ++i) kenmo::putU32le(header, static_cast<std::uint32_t>(i * 0x010101));
    std::FILE* f = std::fopen(p.c_str(), "wb");
    std::fwrite(header.data(), 1, header.size(), f);
    // The buffer is a full stride long and zero-filled, so any padding after the pixels is written
    // as zeros.
    std::vector<std::uint8_t> row(stride, 0);
    for (int y = kHeight - 1; y >= 0; --y) {
      std::copy_n(pixels().begin() + static_cast<std::ptrdiff_t>(y) * kWidth, kWidth, row.begin());
      std::fwrite(row.data(), 1, row.size(), f);
    }
    std::fclose(f);
    return p;
  }();
  return path;
}

void BM_GifOurDecoder(benchmark::State& state) {
  const std::string& path = gifPath();
  for (auto _ : state) {
    int error = 0;
    auto dib = kenmo::DecodeGif(path, error);
    if (!dib || dib->width != kWidth) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(dib);
  }
  // An item is one pixel, 12,000,000 per iteration. The product starts from the 64-bit iteration
  // count, so it is not computed in int.
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_GifOurDecoder)->Unit(benchmark::kMillisecond);

void BM_GifGiflibSlurp(benchmark::State& state) {
  const std::string& path = gifPath();
  const Giflib& g = Giflib::get();
  for (auto _ : state) {
    int error = 0;
    // DGifSlurp keeps the decoded images in the file object, so each iteration needs a fresh open,
    // and the time includes opening and releasing.
    GifFileType* gif = g.open(path.c_str(), &error);
    if (!gif || g.slurp(gif) != GIF_OK) state.SkipWithError("giflib failed");
    benchmark::DoNotOptimize(gif->SavedImages);
    g.close(gif, &error);
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_GifGiflibSlurp)->Unit(benchmark::kMillisecond);

void BM_BmpOurReader(benchmark::State& state) {
  const std::string& path = bmpPath();
  for (auto _ : state) {
    int error = 0;
    auto dib = kenmo::LoadBmpIntoDib(path, error);
    if (!dib) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(dib);
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_BmpOurReader)->Unit(benchmark::kMillisecond);

void BM_BmpPlainRead(benchmark::State& state) {
  const std::string& path = bmpPath();
  for (auto _ : state) {
    // A new vector each time makes the baseline pay for its memory on every read.
    std::vector<std::uint8_t> bytes;
    if (!kenmo::readImageFile(path, bytes)) state.SkipWithError("read failed");
    benchmark::DoNotOptimize(bytes);
  }
  // Counted in pixels rather than file bytes, so that the rate compares directly with the
  // reader's.
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_BmpPlainRead)->Unit(benchmark::kMillisecond);

}  // namespace
