#include "setup/temp_directory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace kenmo::setup {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDefaultFolder = "RUVEVIDAZAD";

std::optional<std::string> fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

bool usable(const std::optional<std::string>& value) {
  return value && !value->empty();
}

std::string withSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

// The mount point holding `path`: from its nearest existing ancestor, the highest directory
// still on the same device. Bounded by the number of components.
std::string fileSystemRoot(const fs::path& path) {
  std::error_code ec;
  fs::path p = path;
  while (!fs::exists(p, ec) && p.has_relative_path()) p = p.parent_path();
  p = fs::weakly_canonical(p, ec);
  struct stat here;
  if (ec || ::stat(p.c_str(), &here) != 0) return "/";
  while (p.has_relative_path()) {
    struct stat up;
    if (::stat(p.parent_path().c_str(), &up) != 0 || up.st_dev != here.st_dev) break;
    p = p.parent_path();
  }
  return p.string();
}

}  // namespace

TempEnvironment tempEnvironmentFromProcess() {
  TempEnvironment env{fromEnvironment("TEMP"), fromEnvironment("TMP"),
                      fromEnvironment("XDG_CACHE_HOME"), fromEnvironment("HOME")};
  if (!usable(env.home)) {
    if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) env.home = user->pw_dir;
  }
  return env;
}

std::string requestedTempDirectory(const TempEnvironment& env) {
  std::string chosen;
  if (usable(env.temp)) {
    chosen = *env.temp;
  } else if (usable(env.tmp)) {
    chosen = *env.tmp;
  } else if (usable(env.xdgCacheHome) && env.xdgCacheHome->front() == '/') {
    chosen = withSlash(*env.xdgCacheHome) + kDefaultFolder;
  } else if (usable(env.home)) {
    chosen = withSlash(*env.home) + ".cache/" + kDefaultFolder;
  } else {
    chosen = std::string("/tmp/") + kDefaultFolder;
  }
  std::error_code ec;
  fs::path absolute = fs::absolute(chosen, ec);
  std::string path = ec ? chosen : absolute.lexically_normal().string();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string prepareTempDirectory(const std::string& requested) {
  std::error_code ec;
  if (fs::is_directory(requested, ec)) return withSlash(requested);
  if (fs::create_directories(requested, ec) && fs::is_directory(requested, ec)) {
    return withSlash(requested);
  }
  return withSlash(fileSystemRoot(requested));
}

std::optional<std::uint64_t> freeSpace(const std::string& directory) {
  struct statvfs vfs;
  if (::statvfs(directory.c_str(), &vfs) != 0) return std::nullopt;
  return static_cast<std::uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

}  // namespace kenmo::setup
