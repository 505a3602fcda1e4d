// HP-GL rendering speed on a generated plot of over 20 MB of PU/PD pairs and labels:
//   BM_RecordHpglPlot  - parsing into a recording (in process);
//   BM_KenmoToolPng    - kenmo-tool render to a 1260x894 PNG (record, replay through QtCanvas,
//                        encode), as a separate process;
//   BM_Hp2xxPng        - hp2xx converting the same file to a PNG of the same size, as reference.
// The ratio of the last two is the figure to watch. kenmo-tool is looked for beside this
// program's build (../src/kenmo-tool) unless KENMO_TOOL names it.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "platform/recording.h"
#include "platform/silent_host.h"
#include "render/hpgl_renderer.h"

extern char** environ;

namespace {

constexpr std::size_t kPlotBytes = 21'000'000;


// The generated plot, written once per run to the temporary directory.
const std::string& bigPlot() {
  static const std::string path = [] {
    std::string file = (std::filesystem::temp_directory_path() / "kenmo_hpgl_bench.hpg").string();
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
    std::FILE* f = std::fopen(file.c_str(), "wb");
    if (f) {
      std::fwrite(text.data(), 1, text.size(), f);
      std::fclose(f);
    }
    return file;
  }();
  return path;
}

std::string outputPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

std::string kenmoTool() {
  if (const char* given = std::getenv("KENMO_TOOL")) return given;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
  return (self.parent_path().parent_path() / "src" / "kenmo-tool").string();
}

// Runs a program (no shell) and returns its exit status, or -1.
int run(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_RecordHpglPlot(benchmark::State& state) {
  const std::string& plot = bigPlot();
  kenmo::SilentHost host;
  for (auto _ : state) {
    kenmo::RecordingCanvas canvas;
    kenmo::Extents extents{0, 0, 8079, 5520};
    if (kenmo::drawHpglPlot(canvas, plot, extents, host) != 1) state.SkipWithError("not drawn");
    benchmark::DoNotOptimize(canvas.recording().size());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(std::filesystem::file_size(plot)));
}
BENCHMARK(BM_RecordHpglPlot)->Unit(benchmark::kMillisecond);

void BM_KenmoToolPng(benchmark::State& state) {
  const std::string& plot = bigPlot();
  std::string tool = kenmoTool();
  std::string out = outputPath("kenmo_hpgl_bench.png");
  for (auto _ : state) {
    if (run({tool, "render", plot, "-o", out, "--size", "1260x894"}) != 0) {
      state.SkipWithError(("kenmo-tool failed: " + tool).c_str());
    }
  }
}
BENCHMARK(BM_KenmoToolPng)->Unit(benchmark::kMillisecond)->UseRealTime();

// hp2xx crops its picture to the plot and keeps its aspect: 227 mm square at 100 dots per inch
// gives the (square) plot the same ~890 pixels it gets in the isotropic 1260 x 894 picture.
void BM_Hp2xxPng(benchmark::State& state) {
  const std::string& plot = bigPlot();
  std::string out = outputPath("hp2xx_hpgl_bench.png");
  for (auto _ : state) {
    if (run({"hp2xx", "-q", "-m", "png", "-d", "100", "-w", "227.076", "-h", "227.076", "-f", out,
             plot}) != 0) {
      state.SkipWithError("hp2xx failed (is it installed?)");
    }
  }
}
BENCHMARK(BM_Hp2xxPng)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
