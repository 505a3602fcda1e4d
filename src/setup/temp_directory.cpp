/*
 * Chooses the temporary folder, creates it and measures the space around it. The environment is
 * read once into a TempEnvironment, and both choosing functions work from that struct, so they can
 * be given other values as well. Their results fit the two parameters of prepareTempDirectory,
 * which tries the requested folder before making a private one.
 */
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

// Creates `path` and its missing parents, each with mode 0700 (less the umask). True when it
// ends up a directory.
bool makeDirectories(const fs::path& path) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) return true;
  // mkdir makes one level only, so parents come first. The recursion ends at an existing
  // directory, at the root or at the first part of a relative path.
  if (path.has_relative_path() && path.has_parent_path() && path.parent_path() != path &&
      !makeDirectories(path.parent_path())) {
    return false;
  }
  // The second look accepts a directory that something else created after the first test.
  return ::mkdir(path.c_str(), 0700) == 0 || fs::is_directory(path, ec);
}

}  // namespace

TempEnvironment tempEnvironmentFromProcess() {
  TempEnvironment env{fromEnvironment("TEMP"), fromEnvironment("TMP"),
                      fromEnvironment("XDG_CACHE_HOME"), fromEnvironment("HOME"),
                      fromEnvironment("TMPDIR")};
  if (!usable(env.home)) {
    // getpwuid returns storage that later calls may overwrite, so the name is copied into the
    // string.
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
  // Normalising works on the text alone: "/a/../tmp/" becomes "/tmp/", and the loop below drops
  // the last slash but keeps a bare "/".
  std::string path = ec ? chosen : absolute.lexically_normal().string();
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string fallbackTempParent(const TempEnvironment& env) {
  if (usable(env.tmpdir) && env.tmpdir->front() == '/') return *env.tmpdir;
  return "/tmp";
}

PreparedTemp prepareTempDirectory(const std::string& requested, const std::string& fallbackParent) {
  if (makeDirectories(fs::path(requested).lexically_normal())) return {withSlash(requested), false};
  std::string pattern = withSlash(fallbackParent) + kDefaultFolder + "-XXXXXX";
  // mkdtemp replaces the X's in place, so `pattern` holds the real name afterwards. It creates
  // only the last folder, so the parent must exist.
  if (::mkdtemp(pattern.data()) == nullptr) return {"", true};
  return {withSlash(pattern), true};
}

std::optional<std::uint64_t> freeSpace(const std::string& directory) {
  struct statvfs vfs;
  if (::statvfs(directory.c_str(), &vfs) != 0) return std::nullopt;
  // Widening before the multiplication keeps large disks from overflowing a narrower type.
  return static_cast<std::uint64_t>(vfs.f_bavail) * vfs.f_frsize;
}

}  // namespace kenmo::setup
