// kenmo-tool settings: every known KENMO.INI key with its effective value.
#include <cstdio>

#include "platform/profile_file.h"
#include "shell/settings.h"
#include "tool/tool_command.h"

namespace kenmo::tool {
namespace {

// Declared ahead because kSettings stores this function's address, while its body needs kSettings
// to print the usage text.
int runSettings(std::span<char* const> args);

const ToolCommand kSettings{"settings",
                            "print every KENMO.INI key with its effective value",
                            "settings\n\nPrints Section/Key=value for every key, defaults filled in.\n"
                            "The file is $KENMO_INI, else $XDG_CONFIG_HOME/kenmo/KENMO.INI.",
                            runSettings};
// Runs during static initialisation, so the command is registered before main looks it up.
const ToolCommandRegistration kRegistration{kSettings};

int runSettings(std::span<char* const> args) {
  // The command takes no arguments, so even one is a usage error and nothing is printed to stdout.
  if (!args.empty()) return printUsage(kSettings, true);
  ProfileFile ini(ProfileFile::defaultPath());
  for (const SettingKey& key : settingKeys()) {
    std::string value = readSettingText(ini, key);
    // Section and key are printed by explicit length and so need no terminating zero.
    std::printf("%.*s/%.*s=%s\n", static_cast<int>(key.section.size()), key.section.data(),
                static_cast<int>(key.key.size()), key.key.data(), value.c_str());
  }
  return kExitOk;
}

}  // namespace
}  // namespace kenmo::tool
