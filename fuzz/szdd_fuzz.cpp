// Fuzzes the SZDD header and LZSS expander of the setup loader: the same data expanded in one
// piece and in small pieces must agree, and the expanded name never leaves its directory.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "setup/name_rules.h"
#include "setup/szdd_expander.h"

namespace {

using kenmo::setup::SzddDecoder;

// Above what the largest default fuzz input (4096 bytes, at most 8.5 times bigger expanded) yields.
constexpr std::size_t kMaxOutput = 1 << 16;

// Expands `in` up to `limit` bytes, feeding `piece` input bytes and taking up to 13 output bytes
// at a time when `piece` is not 0.
std::vector<std::uint8_t> expand(std::span<const std::uint8_t> all, std::size_t limit,
                                 std::size_t piece) {
  SzddDecoder decoder;
  std::vector<std::uint8_t> out;
  std::vector<std::uint8_t> block(piece ? 13 : limit);
  std::span<const std::uint8_t> in;
  std::size_t fed = 0;
  while (out.size() < limit) {
    std::size_t want = std::min(block.size(), limit - out.size());
    std::size_t got = decoder.expand(in, std::span(block).first(want));
    out.insert(out.end(), block.begin(), block.begin() + static_cast<std::ptrdiff_t>(got));
    if (got == want) continue;
    if (fed == all.size()) break;
    std::size_t n = piece ? std::min(piece, all.size() - fed) : all.size() - fed;
    in = all.subspan(fed, n);
    fed += n;
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  kenmo::setup::SzddHeader header;
  std::span<const std::uint8_t> lzss = bytes;
  std::size_t limit = kMaxOutput;
  if (kenmo::setup::readSzddHeader(bytes, header) == kenmo::setup::SzddKind::kCompressed) {
    lzss = bytes.subspan(kenmo::setup::kSzddHeaderSize);
    limit = std::min<std::size_t>(header.expandedSize, kMaxOutput);
    std::string name = kenmo::setup::expandedName("NAME._", true, header.lastChar);
    if (name.find('/') != std::string::npos || name == "." || name == "..") __builtin_trap();
  }
  std::size_t piece = size > 0 ? data[0] % 7 + 1 : 1;
  if (expand(lzss, limit, 0) != expand(lzss, limit, piece)) __builtin_trap();
  return 0;
}
