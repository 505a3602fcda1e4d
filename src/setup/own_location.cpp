#include "setup/own_location.h"

#include <unistd.h>

#include <array>

namespace kenmo::setup {

std::optional<OwnLocation> ownLocation() {
  std::array<char, 4096> buffer{};
  ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= buffer.size() || buffer[0] != '/') {
    return std::nullopt;
  }
  return splitOwnPath(std::string(buffer.data(), static_cast<std::size_t>(n)));
}

OwnLocation splitOwnPath(const std::string& path) {
  std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace kenmo::setup
