#include "setup/szdd_expander.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "szdd_compressor.h"

namespace kenmo::setup {
namespace {

using testing::lzssCompress;

std::span<const std::uint8_t> bytesOf(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// Expands `lzss` feeding `inPiece` input bytes at a time and asking for `outPiece` output bytes
// at a time (0: everything at once), up to `limit` bytes.
std::string expand(std::string_view lzss, std::size_t limit, std::size_t inPiece = 0,
                   std::size_t outPiece = 0) {
  SzddDecoder decoder;
  std::string result;
  std::vector<std::uint8_t> out(outPiece ? outPiece : limit + 1);
  std::span<const std::uint8_t> all = bytesOf(lzss);
  std::size_t fed = 0;
  std::span<const std::uint8_t> in;
  while (result.size() < limit) {
    std::size_t want = std::min(out.size(), limit - result.size());
    std::size_t got = decoder.expand(in, std::span(out).first(want));
    result.append(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(got));
    if (got == want) continue;
    if (fed == all.size()) break;
    std::size_t n = inPiece ? std::min(inPiece, all.size() - fed) : all.size() - fed;
    in = all.subspan(fed, n);
    fed += n;
  }
  return result;
}

std::string pattern(std::size_t size) {
  std::string s;
  for (std::size_t i = 0; s.size() < size; ++i)
    s += "row " + std::to_string(i % 97) + " of the table\n";
  s.resize(size);
  return s;
}

TEST(SzddDecoder, ExpandsHandMadeStreams) {
  struct Case {
    const char* name;
    std::string lzss;
    std::string expected;
  };
  const Case cases[] = {
      // Two literals, then a reference to where they were written (4080), three long: it reads
      // the byte it has just written itself.
      {"reference_overlaps_its_output",
       std::string("\x03"
                   "AB\xF0\xF0",
                   5),
       "ABABA"},
      // A reference into the ring before any data was written copies its initial spaces.
      {"reference_to_initial_spaces", std::string("\x00\x00\x0F", 3), std::string(18, ' ')},
      // Position 4082 (low byte F2, high nibble F): the third of four literals, length 3.
      {"reference_into_earlier_literals",
       std::string("\x0F"
                   "ABCD\xF2\xF0",
                   7),
       "ABCDCDC"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(expand(c.lzss, c.expected.size()), c.expected);
  }
}

TEST(SzddDecoder, RoundTripsInAnyPieces) {
  std::string allBytes;
  for (int i = 0; i < 512; ++i) allBytes += static_cast<char>(i & 0xFF);
  struct Case {
    const char* name;
    std::string data;
  };
  const Case cases[] = {
      {"empty", ""},
      {"one_literal", "A"},
      {"leading_spaces_match_initial_ring", std::string(40, ' ') + "text"},
      {"long_run", std::string(300, 'a')},
      {"all_byte_values", allBytes},
      {"ring_wraps_several_times", pattern(20000)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string lzss = lzssCompress(c.data);
    EXPECT_EQ(expand(lzss, c.data.size()), c.data);
    // One input byte at a time splits every reference between calls.
    EXPECT_EQ(expand(lzss, c.data.size(), 1, 7), c.data);
  }
}

TEST(SzddDecoder, StopsWhereTheDataEnds) {
  std::string data = pattern(500);
  std::string lzss = lzssCompress(data);
  lzss.resize(lzss.size() / 2);
  std::string got = expand(lzss, data.size());
  EXPECT_LT(got.size(), data.size());
  EXPECT_EQ(got, data.substr(0, got.size()));
}

TEST(SzddHeader, ClassifiesTheStartOfAFile) {
  const std::string full = testing::szddHeader('E', 0x01020304);
  struct Case {
    const char* name;
    std::string start;
    SzddKind kind;
  };
  const Case cases[] = {
      {"plain_text", "MZ plain program", SzddKind::kPlain},
      {"shorter_than_signature", "SZDD", SzddKind::kPlain},
      {"signature_only", full.substr(0, 8), SzddKind::kDamaged},
      {"header_cut_short", full.substr(0, 13), SzddKind::kDamaged},
      {"unknown_mode", full.substr(0, 8) + "B" + full.substr(9), SzddKind::kDamaged},
      {"compressed", full, SzddKind::kCompressed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SzddHeader header;
    EXPECT_EQ(readSzddHeader(bytesOf(c.start), header), c.kind);
  }
  SzddHeader header;
  ASSERT_EQ(readSzddHeader(bytesOf(full), header), SzddKind::kCompressed);
  EXPECT_EQ(header.lastChar, 'E');
  EXPECT_EQ(header.expandedSize, 0x01020304u);
}

}  // namespace
}  // namespace kenmo::setup
