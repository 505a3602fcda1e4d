/*
 * Reads a file block by block into the caller's vector, which is emptied even when the open fails.
 */
#include "render/file_bytes.h"

#include <cstdio>
#include <memory>

#include "platform/regular_file.h"

namespace kenmo {
namespace {}  // namespace

bool readFileBytes(const std::string& path, std::vector<std::uint8_t>& out) {
  out.clear();
  OpenFile f = openRegularFile(path);
  if (!f) return false;
  std::uint8_t buffer[65536];
  while (true) {
    std::size_t n = std::fread(buffer, 1, sizeof buffer, f.get());
    out.insert(out.end(), buffer, buffer + n);
    if (n < sizeof buffer) break;
  }
  // A short block means the end or an error; after an error `out` keeps what was read before it.
  return std::ferror(f.get()) == 0;
}

}  // namespace kenmo
