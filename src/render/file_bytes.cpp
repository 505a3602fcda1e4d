#include "render/file_bytes.h"

#include <cstdio>
#include <memory>

namespace kenmo {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool readFileBytes(const std::string& path, std::vector<std::uint8_t>& out) {
  out.clear();
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
  if (!f) return false;
  std::uint8_t buffer[65536];
  while (true) {
    std::size_t n = std::fread(buffer, 1, sizeof buffer, f.get());
    out.insert(out.end(), buffer, buffer + n);
    if (n < sizeof buffer) break;
  }
  return std::ferror(f.get()) == 0;
}

}  // namespace kenmo
