#include "setup/directory_search.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "setup/name_rules.h"

namespace kenmo::setup {
namespace {

std::optional<std::string> realPath(const std::string& path) {
  std::unique_ptr<char, void (*)(void*)> resolved(::realpath(path.c_str(), nullptr), std::free);
  if (!resolved) return std::nullopt;
  return std::string(resolved.get());
}

bool isRegularFileInside(const std::string& directory, std::string_view name) {
  return pathInside(directory, name).has_value();
}

}  // namespace

std::optional<std::string> pathInside(const std::string& directory, std::string_view name) {
  std::optional<std::string> home = realPath(directory);
  std::optional<std::string> file = realPath(joinPath(directory, name));
  if (!home || !file) return std::nullopt;
  if (!file->starts_with(joinPath(*home, ""))) return std::nullopt;
  struct stat st;
  if (::lstat(file->c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  return file;
}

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
    if (wildcardMatch(pattern, name) && isRegularFileInside(directory, name)) {
      names.emplace_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::optional<std::string> findFile(const std::string& directory, std::string_view name) {
  if (name.find_first_of("*?/") != std::string_view::npos || name.empty()) return std::nullopt;
  if (isRegularFileInside(directory, name)) return std::string(name);
  // Without wildcards a match differs from `name` only in case.
  std::vector<std::string> spellings = matchingFiles(directory, name);
  if (spellings.empty()) return std::nullopt;
  return spellings.front();
}

}  // namespace kenmo::setup
