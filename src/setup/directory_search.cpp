#include "setup/directory_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "setup/name_rules.h"

namespace kenmo::setup {
namespace {

bool isRegularFile(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::string joinPath(std::string_view directory, std::string_view name) {
  std::string path(directory);
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

std::vector<std::string> matchingFiles(const std::string& directory, std::string_view pattern) {
  std::vector<std::string> names;
  std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(directory.c_str()), ::closedir);
  if (!dir) return names;
  while (const dirent* entry = ::readdir(dir.get())) {
    std::string_view name = entry->d_name;
    // Hidden files are left out, as the old directory search for normal, read-only and archive
    // files skipped hidden ones; this also skips "." and "..".
    if (name.starts_with('.')) continue;
    if (wildcardMatch(pattern, name) && isRegularFile(joinPath(directory, name))) {
      names.emplace_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> findFile(const std::string& directory, std::string_view name) {
  if (name.find_first_of("*?/") != std::string_view::npos || name.empty()) return std::nullopt;
  if (isRegularFile(joinPath(directory, name))) return std::string(name);
  // Without wildcards a match differs from `name` only in case.
  std::vector<std::string> spellings = matchingFiles(directory, name);
  if (spellings.empty()) return std::nullopt;
  return spellings.front();
}

}  // namespace kenmo::setup
