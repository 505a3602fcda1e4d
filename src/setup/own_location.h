// Where the loader's own file lies: its directory is the source directory of the distribution.
#pragma once

#include <optional>
#include <string>

namespace kenmo::setup {

struct OwnLocation {
  std::string directory;  // without a trailing '/' ("/" for the root)
  std::string fileName;
};

// The loader's file as the kernel started it (links resolved); nullopt when it cannot be told.
std::optional<OwnLocation> ownLocation();

// Splits an absolute file path into its directory and name.
OwnLocation splitOwnPath(const std::string& path);

}  // namespace kenmo::setup
