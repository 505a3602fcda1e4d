/*
 * Reads a whole file into memory and judges whether a declared image size is believable for the
 * bytes at hand. The two functions share no state.
 */
#include "images/image_file.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <new>

#include "platform/byte_reader.h"
#include "platform/dib.h"
#include "platform/regular_file.h"

namespace kenmo {

namespace {

bool readAll(const std::string& path, std::vector<std::uint8_t>& out) {
  OpenFile f = openRegularFile(path);
  if (!f) return false;
  // One read of the size the file has now, then chunks for whatever it grew by (or for files
  // whose size cannot be asked).
  std::error_code ec;
  auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > 0) {
    out.resize(static_cast<std::size_t>(size));
    // Shrinks to what was really read, so a file that got shorter since the size query leaves no
    // zero bytes at the end.
    out.resize(std::fread(out.data(), 1, out.size(), f.get()));
  }
  std::uint8_t chunk[16384];
  for (;;) {
    std::size_t n = std::fread(chunk, 1, sizeof chunk, f.get());
    out.insert(out.end(), chunk, chunk + n);
    // A short read means end of file or an error, and ferror tells the two apart.
    if (n < sizeof chunk) return !std::ferror(f.get());
  }
}

}  // namespace

bool readImageFile(const std::string& path, std::vector<std::uint8_t>& out) {
  out.clear();
  try {
    return readAll(path, out);
  } catch (const std::bad_alloc&) {
    out.clear();
    return false;
  }
}

bool plausibleDibSize(std::int64_t width, std::int64_t height, int bitCount, std::size_t inputBytes,
                      std::size_t maxExpansion) {
  if (width <= 0 || height <= 0 || width > 65535 || height > 65535) return false;
  std::size_t stride =
      Dib::rowStride(static_cast<std::int32_t>(width), static_cast<std::uint16_t>(bitCount));
  std::size_t total = stride * static_cast<std::size_t>(height);
  if (total > kMaxDibBytes) return false;
  std::size_t budget = 0;
  // A budget too large for size_t exceeds any possible total, so the size passes.
  if (!checkedMultiply(inputBytes, maxExpansion, budget)) return true;
  // One spare row is allowed: 10 rows of 100 bytes pass with a budget of 900.
  return total <= budget + stride;
}

}  // namespace kenmo
