/*
 * Loads a whole file unaltered in binary mode, and as a separate pass turns such bytes into what a
 * text-mode read would give.
 */
#include "render/background_bytes.h"

#include <cstdio>
#include <memory>
#include <new>

namespace kenmo {

BackgroundRead readBackgroundFile(const std::string& path, std::vector<std::uint8_t>& out) {
  out.clear();
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!f) return BackgroundRead::CannotOpen;
  std::uint8_t chunk[16384];
  try {
    for (;;) {
      std::size_t n = std::fread(chunk, 1, sizeof chunk, f.get());
      out.insert(out.end(), chunk, chunk + n);
      // A short count means end of file or an error, which ferror tells apart below; after an
      // error the bytes read so far stay in out.
      if (n < sizeof chunk) break;
    }
  } catch (const std::bad_alloc&) {
    out.clear();
    out.shrink_to_fit();
    return BackgroundRead::OutOfMemory;
  }
  return std::ferror(f.get()) ? BackgroundRead::ReadError : BackgroundRead::Ok;
}

std::vector<std::uint8_t> textModeBytes(std::span<const std::uint8_t> bytes) {
  std::vector<std::uint8_t> text;
  text.reserve(bytes.size());
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    std::uint8_t b = bytes[i];
    if (b == 0x1A) break;
    // CR CR LF becomes CR LF, and a CR that is the last byte stays.
    if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
    text.push_back(b);
  }
  return text;
}

}  // namespace kenmo
