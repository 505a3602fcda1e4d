// Fuzzes the setup loader's SETUPINF.INF reader: any text, looked up for the keys the loader asks
// for, must give a value within the asked length or nothing; the settings taken from it keep the
// texts, the user-file list and the splash brush within their limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "setup/name_rules.h"
#include "setup/profile_reader.h"
#include "setup/setup_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string content(data, data + size);
  constexpr struct {
    std::string_view section, key;
    std::size_t maxChars;
  } kLookups[] = {{"SETUP", "#1", 40}, {"setup", "#9", 255}, {"USER-FILES", "FILES", 0},
                  {"", "", 5},          {"SETUP", "", 1},    {"USER-FILES", "files", 512}};
  for (const auto& l : kLookups) {
    auto value = kenmo::setup::profileString(content, l.section, l.key, l.maxChars);
    if (value && value->size() > l.maxChars) std::abort();
  }

  namespace setup = kenmo::setup;
  const setup::SetupSettings settings = setup::settingsFromProfile(content);
  for (int n = 1; n <= static_cast<int>(setup::kTextCount); ++n) {
    if (settings.texts[n].size() > setup::kMaxTextLength) std::abort();
  }
  if (settings.userFiles.size() > setup::kMaxUserFiles) std::abort();
  for (const std::string& name : settings.userFiles) {
    if (name.empty() || name.size() > setup::kUserFileNameLength) std::abort();
  }
  setup::splashStyle(settings.texts);
  return 0;
}
