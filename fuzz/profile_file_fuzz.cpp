// libFuzzer target: KENMO.INI as written by hand or damaged, read as at start-up and rewritten.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/profile_file.h"
#include "scratch_directory.h"
#include "shell/recent_files.h"
#include "shell/settings.h"

namespace {

// Longer inputs are cut: every key read scans the whole file again.
constexpr std::size_t kMaxInput = 1024;

// The profile functions work on named files only: one file in a folder of this process, which
// goes with the process, and the file itself after each input.
struct ScratchFile {
  ~ScratchFile() {
    std::error_code ec;
    std::filesystem::remove(path, ec);
  }
  std::string path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static kenmo::fuzzing::ScratchDirectory scratch("kenmo-ini-fuzz-");
  if (scratch.path().empty()) return 0;
  size = std::min(size, kMaxInput);
  const ScratchFile file{(scratch.path() / "KENMO.INI").string()};
  const std::string& path = file.path;
  if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  kenmo::ProfileFile ini(path);
  // Every key of the table, as text (the options record reads the same keys as integers).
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
