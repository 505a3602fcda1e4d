// A fresh directory under the system temporary directory, removed with its contents at scope end.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kenmo::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Path of `relative` inside the directory (as a string, with '/' separators).
  std::string file(std::string_view relative) const;
  // Writes `bytes` to `relative`, creating parent directories; returns the full path.
  std::string write(std::string_view relative, std::string_view bytes) const;
  // The names of the entries in the directory (or in `relative` inside it), sorted; hidden ones
  // included, so that a temporary file left behind shows.
  std::vector<std::string> names(std::string_view relative = "") const;
  // The whole content of a file ("" when it cannot be read).
  static std::string read(const std::filesystem::path& file);

 private:
  std::filesystem::path path_;
};

}  // namespace kenmo::testing
