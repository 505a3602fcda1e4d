// libFuzzer target: KENMO.INI as written by hand or damaged, read as at start-up and rewritten.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/profile_file.h"
#include "shell/recent_files.h"
#include "shell/settings.h"

namespace {

// One scratch file for the whole run; the profile functions work on named files only.
const std::string& scratchPath() {
  static const std::string path = [] {
    std::string name = "/tmp/kenmo-ini-fuzz-XXXXXX";
    int fd = mkstemp(name.data());
    if (fd >= 0) close(fd);
    return name;
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& path = scratchPath();
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  kenmo::ProfileFile ini(path);
  kenmo::readOptions(ini);
  kenmo::readRecentFiles(ini);
  for (const kenmo::SettingKey& key : kenmo::settingKeys()) kenmo::readSettingText(ini, key);
  ini.readKeys("Blackboard Pairs", 1000);
  ini.readString("Blackboard Pairs", "Name", "", 8);

  // A write must leave the key readable whatever the file held around it.
  if (!ini.writeString("Options", "Case", "0")) return 0;
  if (ini.readInt("Options", "Case", 1) != 0) __builtin_trap();
  ini.deleteSection("Blackboard Pairs");
  return 0;
}
