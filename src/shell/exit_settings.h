// What the program writes to KENMO.INI when it closes: the recent files always, the options
// record only when it differs from the file and the user agrees.
#pragma once

#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/profile_file.h"
#include "shell/options.h"

namespace kenmo {

inline constexpr std::string_view kConfigSaveQuestion =
    "Do you want to save changes to the configuration options ?";

// True when one of the eight options a user can change from the menus or the text defaults differs
// from the file (the card size alone never does).
bool optionsDifferFromFile(const ProfileFile& ini, const Options& options);

// Writes the ten options Case .. DefaultHeight as decimal numbers ("Trace" is never written).
void writeOptions(ProfileFile& ini, const Options& options);

// The exit-time save: recent files written, then the options if they changed, "ConfigSavePrompt"
// is not 0 and the user answers Yes to the question.
void saveSettingsAtExit(ProfileFile& ini, const Options& options,
                        const std::vector<std::string>& recentMenuTexts, Host& host);

}  // namespace kenmo
