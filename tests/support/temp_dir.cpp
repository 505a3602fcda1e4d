/*
 * Makes a uniquely named directory for a test, writes and lists files inside it, and removes it
 * all on destruction.
 */
#include "temp_dir.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace kenmo::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kenmo-test-XXXXXX").string();
  // mkdtemp fills in the X characters in place, so it needs the string's own buffer. If it fails,
  // path_ stays empty and the destructor removes nothing.
  if (char* made = mkdtemp(pattern.data())) path_ = made;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error code keeps a failed removal from throwing out of the destructor.
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

std::string TempDir::file(std::string_view relative) const {
  return (path_ / std::filesystem::path(relative)).string();
}

std::string TempDir::write(std::string_view relative, std::string_view bytes) const {
  std::filesystem::path p = path_ / std::filesystem::path(relative);
  std::filesystem::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return p.string();
}

std::vector<std::string> TempDir::names(std::string_view relative) const {
  std::vector<std::string> found;
  std::error_code ec;
  // A directory that cannot be opened gives an empty list here.
  for (const auto& entry : std::filesystem::directory_iterator(path_ / relative, ec)) {
    found.push_back(entry.path().filename().string());
  }
  // Directory iteration has no fixed order, so tests need the names sorted.
  std::sort(found.begin(), found.end());
  return found;
}

std::string TempDir::read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace kenmo::testing
