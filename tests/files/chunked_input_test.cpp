/*
 * Checks ChunkedInput over its two sources, an open file with a stated size and bytes in memory.
 * Pieces are taken front to back, and ok() has to be asked after a take, since a failed take only
 * returns an empty piece.
 */
#include "files/chunked_input.h"

#include <gtest/gtest.h>

#include <memory>

#include "temp_dir.h"

namespace kenmo::testing {
namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// The i / 251 term keeps the pattern from repeating every 256 bytes, so a piece read from the
// wrong offset shows up: bytes 65536 apart, for instance, differ by 5 or 6.
std::string patterned(std::size_t n) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = static_cast<char>(i * 7 + i / 251);
  return s;
}

TEST(ChunkedInput, FilePiecesAcrossWindowRefillsMatchTheFile) {
  TempDir dir;
  const std::string content = patterned(300000);
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(dir.write("f", content).c_str(), "rb"));
  ChunkedInput in(f.get(), content.size());
  std::string got;
  const std::size_t sizes[] = {1, 65536, 3, 65535, 40000, 7};
  // Stops before a piece that would not fit. One full round takes 171082 bytes, the next gets to
  // 236622, and the following 65535 exceed what is left, so takeRest() returns 63378 bytes.
  for (std::size_t i = 0; got.size() + sizes[i % 6] <= content.size(); ++i) {
    auto piece = in.take(sizes[i % 6]);
    ASSERT_TRUE(in.ok());
    got.append(piece.begin(), piece.end());
  }
  auto rest = in.takeRest();
  ASSERT_TRUE(in.ok());
  got.append(rest.begin(), rest.end());
  EXPECT_EQ(got, content);
  EXPECT_TRUE(in.atEnd());
}

TEST(ChunkedInput, TakingMoreThanRemainsFailsForGood) {
  const std::vector<std::uint8_t> content(10, 0x41);
  ChunkedInput in(content);
  EXPECT_EQ(in.take(8).size(), 8u);
  // Two bytes are left, but a request for three returns none of them and drops remaining() to 0,
  // so even the single byte asked for afterwards is refused.
  EXPECT_TRUE(in.take(3).empty());
  EXPECT_FALSE(in.ok());
  EXPECT_EQ(in.remaining(), 0u);
  EXPECT_TRUE(in.take(1).empty());
}

TEST(ChunkedInput, FileShorterThanItsStatedSizeFails) {
  TempDir dir;
  std::unique_ptr<std::FILE, FileCloser> f(std::fopen(dir.write("f", "abc").c_str(), "rb"));
  // The request for 5 is within the stated 10, so the failure comes from the file itself, which
  // holds only 3 bytes.
  ChunkedInput in(f.get(), 10);
  EXPECT_TRUE(in.take(5).empty());
  EXPECT_FALSE(in.ok());
}

}  // namespace
}  // namespace kenmo::testing
