#include "files/dataset_backup.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace kenmo {
namespace {

std::size_t findIgnoringCase(std::string_view text, std::string_view what) {
  auto same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  for (std::size_t i = 0; i + what.size() <= text.size(); ++i) {
    bool match = true;
    for (std::size_t k = 0; match && k < what.size(); ++k) match = same(text[i + k], what[k]);
    if (match) return i;
  }
  return std::string_view::npos;
}

}  // namespace

std::string backupPathFor(std::string_view path) {
  std::size_t nameStart = path.find_last_of("/\\");
  nameStart = nameStart == std::string_view::npos ? 0 : nameStart + 1;
  std::string_view name = path.substr(nameStart);
  std::size_t cut = findIgnoringCase(name, ".duv");
  if (cut == std::string_view::npos) cut = name.size();
  return std::string(path.substr(0, nameStart)) + std::string(name.substr(0, cut)) + ".bak";
}

bool moveToBackup(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return true;
  std::string backup = backupPathFor(path);
  std::filesystem::remove(backup, ec);
  return std::rename(path.c_str(), backup.c_str()) == 0;
}

}  // namespace kenmo
