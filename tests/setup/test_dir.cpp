/*
 * Backs each test directory with mkdtemp and keeps its resolved path, from which the helpers build
 * theirs. An empty path marks a failed creation and turns removal off.
 */
#include "test_dir.h"

#include <stdlib.h>

#include <fstream>
#include <sstream>

namespace kenmo::setup::testing {

namespace fs = std::filesystem;

TestDir::TestDir() {
  std::string pattern = (fs::temp_directory_path() / "setup-test-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so it needs the string's own writable buffer.
  if (char* made = mkdtemp(pattern.data())) path_ = fs::canonical(made).string();
}

TestDir::~TestDir() {
  // With an error code remove_all reports failure without throwing a filesystem error out of the
  // destructor.
  std::error_code ec;
  if (!path_.empty()) fs::remove_all(path_, ec);
}

std::string TestDir::file(std::string_view relative) const {
  return (fs::path(path_) / relative).string();
}

std::string TestDir::write(std::string_view relative, std::string_view bytes) const {
  fs::path p = fs::path(path_) / relative;
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return p.string();
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace kenmo::setup::testing
