// Fuzzes the setup loader's SETUPINF.INF reader: any text, looked up for the keys the loader asks
// for, must give a value within the asked length or nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "setup/profile_reader.h"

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
  return 0;
}
