// A fresh directory for one test, removed with its contents at scope end, with small file helpers.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kenmo::setup::testing {

class TestDir {
 public:
  TestDir();
  ~TestDir();
  TestDir(const TestDir&) = delete;
  TestDir& operator=(const TestDir&) = delete;

  // The directory, links resolved (the loader reports paths in that form).
  const std::string& path() const { return path_; }
  std::string file(std::string_view relative) const;
  // Writes `bytes` to `relative` (parents created); returns the full path.
  std::string write(std::string_view relative, std::string_view bytes) const;

 private:
  std::string path_;
};

// The whole content of a file; "" when it cannot be read.
std::string readFile(const std::filesystem::path& file);

}  // namespace kenmo::setup::testing
