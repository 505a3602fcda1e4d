// Choosing, creating and measuring the temporary directory the installer is copied into.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kenmo::setup {

// The environment values the choice depends on (nullopt or empty when unset).
struct TempEnvironment {
  std::optional<std::string> temp;          // TEMP
  std::optional<std::string> tmp;           // TMP
  std::optional<std::string> xdgCacheHome;  // XDG_CACHE_HOME
  std::optional<std::string> home;          // HOME
  std::optional<std::string> tmpdir = {};   // TMPDIR (only for the fallback)
};
// The values of this process; HOME unset falls back to the user's entry in the password file.
TempEnvironment tempEnvironmentFromProcess();

// The directory asked for: TEMP, else TMP, else the default for this system, which stands where
// the old drive's TEMP folder stood: "RUVEVIDAZAD" in the user's cache directory
// ($XDG_CACHE_HOME when absolute, else $HOME/.cache; /tmp when no home is known). Unlike a
// folder in the shared /tmp, the default lies among the user's own files, so no other user can
// place a program there to be started. A relative value is taken from the current directory;
// the result has no trailing '/'.
std::string requestedTempDirectory(const TempEnvironment& env);

// Where a private folder is made when the requested one cannot be: $TMPDIR when absolute, else
// "/tmp".
std::string fallbackTempParent(const TempEnvironment& env);

struct PreparedTemp {
  std::string directory;  // ends in '/'; empty when no folder could be had at all
  bool fellBack = false;  // the requested folder could not be used
};

// The directory to use for `requested`: the directory itself, created with mode 0700 (missing
// parents too) when it does not exist; when that fails, a fresh private folder made with
// mkdtemp under `fallbackParent`. Never a shared place such as the root of a file system, where
// the copies would be open to others and the installer started from there.
PreparedTemp prepareTempDirectory(const std::string& requested, const std::string& fallbackParent);

// Bytes free for an unprivileged user on the file system of `directory`; nullopt when unknown.
std::optional<std::uint64_t> freeSpace(const std::string& directory);

}  // namespace kenmo::setup
