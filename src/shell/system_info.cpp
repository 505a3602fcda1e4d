/*
 * Gathers the About box's machine details from uname, /proc and the standard library.
 * readSystemInfo gets the memory, resource and processor figures from one helper each and formats
 * them. The helpers return a fallback when a source cannot be read, while the mode line stays
 * empty if uname fails.
 */
#include "shell/system_info.h"

#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

namespace kenmo {
namespace {

long availableKilobytes() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  long value = 0;
  std::string unit;
  // Reads name, number and unit as triples. Lines without a unit would put it out of step, but
  // MemAvailable comes before those.
  while (in >> key >> value >> unit) {
    if (key == "MemAvailable:") return value;
  }
  return 0;
}

// Open-file slots are the one per-process resource that runs out like the old system heaps did.
int freeHandlePercent() {
  rlimit limit{};
  // An unknown or unlimited limit counts as wholly free, and a zero limit is kept away from the
  // division below.
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == 0 ||
      limit.rlim_cur == RLIM_INFINITY)
    return 100;
  std::error_code ec;
  long used = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd", ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    ++used;
  long total = static_cast<long>(limit.rlim_cur);
  // With a limit of 1024 and 24 entries counted this gives 97, rounded down. The minimum prevents
  // a negative result when more files are open than the limit allows.
  return static_cast<int>(100 * (total - std::min(used, total)) / total);
}

std::string processorModel() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("model name", 0) == 0) {
      auto colon = line.find(':');
      if (colon != std::string::npos && colon + 2 <= line.size()) return line.substr(colon + 2);
    }
  }
  utsname u{};
  return uname(&u) == 0 ? u.machine : "Unknown processor";
}

}  // namespace

SystemInfoLines readSystemInfo() {
  SystemInfoLines lines;
  utsname u{};
  if (uname(&u) == 0)
    lines.mode = std::string(u.sysname) + " " + u.release + "   (" + u.machine + ")";
  char buffer[96];
  std::snprintf(buffer, sizeof buffer, "Memory:             %10ld kB Free", availableKilobytes());
  lines.memory = buffer;
  std::snprintf(buffer, sizeof buffer, "System Resources:     %6d %% Free", freeHandlePercent());
  lines.resources = buffer;
  unsigned cores = std::thread::hardware_concurrency();
  // hardware_concurrency returns 0 when the count is unknown; the cores are then left out.
  lines.processor = processorModel() + (cores ? ", " + std::to_string(cores) + " cores" : "");
  return lines;
}

}  // namespace kenmo
