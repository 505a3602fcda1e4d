// Opening and repainting cards through the card browser into a 1024 x 768 QImage target, the
// way a card window paints (a QPainter and a QtCanvas per paint), next to the decoder or
// renderer alone on the same file:
//   BM_GifDecoder / BM_GifCardOpen / BM_GifCardRepaint      - a 1000 x 1000 8-bit GIF;
//   BM_HpglRenderer / BM_HpglRendererAndReplay /
//   BM_HpglCardOpen / BM_HpglCardRepaint                    - a generated 5 MB HP-GL plot;
//   BM_LargeImageCardMemory - resident size (VmRSS) before and after opening a card on a
//                             4000 x 3000 8-bit bitmap and after 100 repaints, as counters
//                             (run it alone, --benchmark_filter=Memory, so that memory freed
//                             by the other benchmarks does not hide what the card takes).
// A card open is LoadCardEntry (which drops the entry's caches) and the first paint; a repaint
// paints again from the caches. The input files are generated into the temporary directory.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "cards/card_browser.h"
#include "cards/headless_card_desk.h"
#include "images/gif_decoder.h"
#include "platform/byte_reader.h"
#include "platform/recording.h"
#include "platform/silent_host.h"
#include "query/query_context.h"
#include "render/background_renderers.h"
#include "render/plot_fit.h"
#include "shell/dataset_paths.h"
#include "store/objects.h"
#include "ui/draw/qt_bitmap.h"
#include "ui/draw/qt_canvas.h"
#include "ui/draw/qt_text_measurer.h"

namespace {

using namespace kenmo;

constexpr int kTargetWidth = 1024;
constexpr int kTargetHeight = 768;
constexpr int kGifSide = 1000;
constexpr std::size_t kPlotBytes = 5'000'000;
constexpr int kLargeWidth = 4000;
constexpr int kLargeHeight = 3000;

std::string tempPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A picture-like 8-bit image: smooth gradients with some noise.
std::vector<std::uint8_t> picture(int width, int height) {
  std::vector<std::uint8_t> v(static_cast<std::size_t>(width) * height);
  std::mt19937 random(42);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int base = (x / 16 + y / 12 + ((x / 200) ^ (y / 150)) * 17) & 0xFF;
      v[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>(base + random() % 4);
    }
  }
  return v;
}

// GIF codes of 9 bits written low bit first into 255-byte sub-blocks.
class GifCodeWriter {
 public:
  explicit GifCodeWriter(std::string& out) : out_(out) {}
  void put(unsigned code) {
    bits_ |= code << count_;
    count_ += 9;
    while (count_ >= 8) {
      byte(static_cast<char>(bits_ & 0xFF));
      bits_ >>= 8;
      count_ -= 8;
    }
  }
  void finish() {
    if (count_ > 0) byte(static_cast<char>(bits_ & 0xFF));
    if (!block_.empty()) flush();
    out_ += '\0';
  }

 private:
  void byte(char b) {
    block_ += b;
    if (block_.size() == 255) flush();
  }
  void flush() {
    out_ += static_cast<char>(block_.size());
    out_ += block_;
    block_.clear();
  }
  std::string& out_;
  std::string block_;
  unsigned bits_ = 0;
  int count_ = 0;
};

// An 8-bit GIF whose LZW stream holds every pixel as its own code, with a clear code before
// the table would need 10-bit codes: valid for every decoder, and the decoder still builds and
// resets its table as it goes.
std::string gifFile(int width, int height, const std::vector<std::uint8_t>& pixels) {
  std::string f = "GIF89a";
  putU16le(f, static_cast<std::uint16_t>(width));
  putU16le(f, static_cast<std::uint16_t>(height));
  f += static_cast<char>(0xF7);  // a global table of 256 entries
  f += '\0';
  f += '\0';
  for (int i = 0; i < 256; ++i) {
    f += static_cast<char>(i);
    f += static_cast<char>(255 - i);
    f += static_cast<char>(i * 7);
  }
  f += ',';
  putU16le(f, 0);
  putU16le(f, 0);
  putU16le(f, static_cast<std::uint16_t>(width));
  putU16le(f, static_cast<std::uint16_t>(height));
  f += '\0';
  f += static_cast<char>(8);  // minimum code size
  GifCodeWriter codes(f);
  constexpr unsigned kClear = 256;
  constexpr unsigned kEnd = 257;
  int sinceClear = 250;
  for (std::uint8_t p : pixels) {
    if (sinceClear == 250) {
      codes.put(kClear);
      sinceClear = 0;
    }
    codes.put(p);
    ++sinceClear;
  }
  codes.put(kEnd);
  codes.finish();
  f += ';';
  return f;
}

std::string bmpFile(int width, int height, const std::vector<std::uint8_t>& pixels) {
  std::size_t stride = Dib::rowStride(width, 8);
  std::size_t offset = 14 + 40 + 1024;
  std::string f = "BM";
  putU32le(f, static_cast<std::uint32_t>(offset + stride * height));
  putU32le(f, 0);
  putU32le(f, static_cast<std::uint32_t>(offset));
  putU32le(f, 40);
  putI32le(f, width);
  putI32le(f, height);
  putU16le(f, 1);
  putU16le(f, 8);
  for (int i = 0; i < 6; ++i) putU32le(f, 0);
  for (int i = 0; i < 256; ++i) putU32le(f, static_cast<std::uint32_t>(i * 0x010203));
  std::string row(stride, '\0');
  for (int y = height - 1; y >= 0; --y) {
    for (int x = 0; x < width; ++x)
      row[static_cast<std::size_t>(x)] =
          static_cast<char>(pixels[static_cast<std::size_t>(y) * width + x]);
    f += row;
  }
  return f;
}

std::string plotFile() {
  std::mt19937 random(42);
  std::uniform_int_distribution<int> coordinate(0, 20000);
  std::string text = "IN;SP1;SI0.3,0.4;";
  char buffer[96];
  for (int i = 0; text.size() < kPlotBytes; ++i) {
    std::snprintf(buffer, sizeof buffer, "PU%d,%d;PD%d,%d,%d,%d;", coordinate(random),
                  coordinate(random), coordinate(random), coordinate(random), coordinate(random),
                  coordinate(random));
    text += buffer;
    if (i % 50 == 0) {
      std::snprintf(buffer, sizeof buffer, "SP%d;LBPart %d\x03", 1 + i % 8, i);
      text += buffer;
    }
  }
  return text;
}

// Everything the benchmarks share: the application, the files, a dataset with one object per
// file and a card browser with one open card.
struct World {
  int argc = 1;
  char name[16] = "card_open_bench";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QGuiApplication> app;
  std::string gif = tempPath("kenmo_card_bench_1000x1000.gif");
  std::string plot = tempPath("kenmo_card_bench_5mb.hpg");
  std::string large = tempPath("kenmo_card_bench_4000x3000.bmp");
  SilentHost host;
  Dataset ds;
  ProfileFile ini{tempPath("kenmo_card_bench_none.ini")};
  Options options;
  std::unique_ptr<QtTextMeasurer> measurer;
  std::unique_ptr<HeadlessCardDesk> desk;
  std::unique_ptr<CardBrowser> browser;
  Card* card = nullptr;
  std::int32_t gifObject = 0;
  std::int32_t plotObject = 0;
  std::int32_t largeObject = 0;
  QImage target{kTargetWidth, kTargetHeight, QImage::Format_RGB32};

  World() {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    app = std::make_unique<QGuiApplication>(argc, argv);
    writeFile(gif, gifFile(kGifSide, kGifSide, picture(kGifSide, kGifSide)));
    writeFile(plot, plotFile());
    writeFile(large, bmpFile(kLargeWidth, kLargeHeight, picture(kLargeWidth, kLargeHeight)));
    ds.attach(&host, nullptr, nullptr);
    ds.defaultPath = directoryOf(gif);
    auto add = [&](std::int32_t id, const std::string& path, BackgroundType type) {
      std::string file = std::filesystem::path(path).filename().string();
      return createObject(ds, id, 0, file, static_cast<std::int16_t>(type), file, 0);
    };
    gifObject = add(1, gif, BackgroundType::Gif);
    plotObject = add(2, plot, BackgroundType::Hpgl);
    largeObject = add(3, large, BackgroundType::WindowsBitmap);
    ds.maxObjectId = 3;
    measurer = std::make_unique<QtTextMeasurer>();
    desk = std::make_unique<HeadlessCardDesk>(ds, Size{kTargetWidth, kTargetHeight});
    browser = std::make_unique<CardBrowser>(ds, *desk, ini, options, *measurer);
    card = browser->openCard();
    target.fill(Qt::white);
  }

  // What a paint event does: a painter on the target and the card painted through a QtCanvas.
  void paint() {
    QPainter painter(&target);
    QtCanvas canvas(painter);
    browser->paint(*card, canvas);
  }
  bool open(std::int32_t obj) {
    card->entry().object = obj;
    browser->loadCardEntry(*card, true);
    paint();
    return ds.objs[obj].backgroundType != 0 && card->entry().bitmap != nullptr;
  }

  static World& get() {
    static World world;
    return world;
  }
};

long residentKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

void BM_GifDecoder(benchmark::State& state) {
  World& w = World::get();
  for (auto _ : state) {
    int error = 0;
    auto dib = DecodeGif(w.gif, error);
    if (!dib || dib->width != kGifSide) state.SkipWithError("decode failed");
    benchmark::DoNotOptimize(dib);
  }
}
BENCHMARK(BM_GifDecoder)->Unit(benchmark::kMillisecond);

void BM_GifCardOpen(benchmark::State& state) {
  World& w = World::get();
  for (auto _ : state) {
    if (!w.open(w.gifObject)) state.SkipWithError("card not drawn");
  }
}
BENCHMARK(BM_GifCardOpen)->Unit(benchmark::kMillisecond);

void BM_GifCardRepaint(benchmark::State& state) {
  World& w = World::get();
  if (!w.open(w.gifObject)) state.SkipWithError("card not drawn");
  for (auto _ : state) w.paint();
}
BENCHMARK(BM_GifCardRepaint)->Unit(benchmark::kMillisecond);

// The renderer alone: the plot recorded as the card records it.
Recording recordPlot(World& w, Extents& extents) {
  RecordingCanvas recorder(*w.measurer);
  auto code = static_cast<BackgroundCode>(BackgroundType::Hpgl);
  RenderRequest request{recorder, w.host, w.plot, initialContentExtents(code), code};
  if (renderBackground(request) != RenderOutcome::Drawn) return {};
  extents = request.extents;
  return recorder.take();
}

void BM_HpglRenderer(benchmark::State& state) {
  World& w = World::get();
  for (auto _ : state) {
    Extents extents;
    Recording recording = recordPlot(w, extents);
    if (recording.empty()) state.SkipWithError("plot not drawn");
    benchmark::DoNotOptimize(recording);
  }
}
BENCHMARK(BM_HpglRenderer)->Unit(benchmark::kMillisecond);

// Recorded and replayed, fitted into the card area of the target, straight onto it.
void BM_HpglRendererAndReplay(benchmark::State& state) {
  World& w = World::get();
  auto code = static_cast<BackgroundCode>(BackgroundType::Hpgl);
  for (auto _ : state) {
    Extents extents;
    Recording recording = recordPlot(w, extents);
    PlotFit fit;
    if (!computePlotFit(extents, kTargetWidth, kTargetHeight - kCardStripHeight, code, fit))
      state.SkipWithError("no fit");
    fit.offsetY += kCardStripHeight;
    QPainter painter(&w.target);
    QtCanvas canvas(painter);
    applyPlotFit(canvas, extents, fit, code);
    recording.replay(canvas);
  }
}
BENCHMARK(BM_HpglRendererAndReplay)->Unit(benchmark::kMillisecond);

void BM_HpglCardOpen(benchmark::State& state) {
  World& w = World::get();
  for (auto _ : state) {
    if (!w.open(w.plotObject)) state.SkipWithError("card not drawn");
  }
}
BENCHMARK(BM_HpglCardOpen)->Unit(benchmark::kMillisecond);

void BM_HpglCardRepaint(benchmark::State& state) {
  World& w = World::get();
  if (!w.open(w.plotObject)) state.SkipWithError("card not drawn");
  for (auto _ : state) w.paint();
}
BENCHMARK(BM_HpglCardRepaint)->Unit(benchmark::kMillisecond);

// Resident size in MB: before the card, after opening it, after 100 repaints; and what the
// card's bitmap holds (one byte per pixel when it is kept at its depth).
void BM_LargeImageCardMemory(benchmark::State& state) {
  World& w = World::get();
  long before = 0;
  long opened = 0;
  long repainted = 0;
  for (auto _ : state) {
    w.card->entry().object = 0;
    w.browser->loadCardEntry(*w.card, true);
    w.paint();
    before = residentKilobytes();
    if (!w.open(w.largeObject)) state.SkipWithError("card not drawn");
    opened = residentKilobytes();
    for (int i = 0; i < 100; ++i) w.paint();
    repainted = residentKilobytes();
  }
  const auto& bitmap = w.card->entry().bitmap;
  Size size = bitmap ? bitmap->size() : Size{};
  state.counters["rss_before_MB"] = before / 1024.0;
  state.counters["rss_opened_MB"] = opened / 1024.0;
  state.counters["rss_after_100_repaints_MB"] = repainted / 1024.0;
  state.counters["bitmap_pixels_M"] = static_cast<double>(size.cx) * size.cy / 1e6;
  const auto* qt = dynamic_cast<const QtBitmap*>(bitmap.get());
  state.counters["bitmap_MB"] =
      qt ? static_cast<double>(qt->image().sizeInBytes()) / (1024 * 1024) : 0;
}
BENCHMARK(BM_LargeImageCardMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
