/*
 * Walks a stored name from left to right and rebuilds it from the spellings found on disk. The
 * order matters, because the part already resolved is the directory searched for the next
 * component. A path for writing takes the same walk for its folders alone. Failures are not
 * reported: what cannot be matched is passed on as written.
 */
#include "platform/path_resolver.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/ascii_case.h"

namespace kenmo {
namespace {

bool hasDrive(std::string_view name) {
  return name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
}

// lstat does not follow links, so a link whose target is gone still counts as present and keeps
// its name.
bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

std::optional<std::string> matchInDirectory(const std::string& directory, std::string_view name) {
  std::error_code ec;
  std::vector<std::string> matches;
  for (const auto& entry :
       std::filesystem::directory_iterator(directory.empty() ? "." : directory, ec)) {
    std::string candidate = entry.path().filename().string();
    if (equalsIgnoringAsciiCase(candidate, name)) matches.push_back(std::move(candidate));
  }
  // A directory that cannot be opened gives an empty loop and ends here as well.
  if (matches.empty()) return std::nullopt;
  // Directory order is unspecified; the smallest name by byte value makes the choice repeatable,
  // "A.DUV" before "a.duv".
  return *std::min_element(matches.begin(), matches.end());
}

}  // namespace

bool isAbsoluteStoredName(std::string_view name) {
  return hasDrive(name) || (!name.empty() && (name[0] == '/' || name[0] == '\\'));
}

std::string resolveStoredPath(std::string_view name) {
  std::string path(hasDrive(name) ? name.substr(2) : name);
  std::replace(path.begin(), path.end(), '\\', '/');

  std::string resolved = !path.empty() && path[0] == '/' ? "/" : "";
  bool matching = true;  // once a component matches nothing, the rest cannot exist either
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t slash = path.find('/', start);
    if (slash == std::string::npos) slash = path.size();
    std::string component = path.substr(start, slash - start);
    start = slash + 1;
    // Doubled and trailing slashes give empty components, which add nothing.
    if (component.empty()) continue;
    std::string next = resolved + component;
    if (matching && !exists(next) && component != "." && component != "..") {
      if (auto found = matchInDirectory(resolved, component)) {
        next = resolved + *found;
      } else {
        matching = false;
      }
    }
    resolved = next;
    if (slash < path.size()) resolved += '/';
  }
  return resolved;
}

std::string resolveWritePath(std::string_view name) {
  std::string path(hasDrive(name) ? name.substr(2) : name);
  std::replace(path.begin(), path.end(), '\\', '/');
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return path;
  // The slash stays with the folder part so that the two halves join: "PLOTS\NEW.HPG" beside a
  // folder "plots" gives "plots/NEW.HPG".
  return resolveStoredPath(std::string_view(path).substr(0, slash + 1)) + path.substr(slash + 1);
}

}  // namespace kenmo
