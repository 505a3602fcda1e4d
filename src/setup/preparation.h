// The loader's work: find the installer, choose the temporary directory, copy the installer and
// its files there (expanding compressed ones) and start it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "setup/setup_texts.h"
#include "setup/temp_directory.h"

namespace kenmo::setup {

inline constexpr std::uint64_t kMinimumFreeSpace = 250000;
inline constexpr const char* kCtl3dName = "CTL3DV2.DLL";

struct PreparationInput {
  std::string sourceDirectory;  // without a trailing '/'
  std::string ownFileName;
  std::vector<std::string> userFiles;  // patterns from SETUPINF.INF
  TempEnvironment environment;
  // Called wherever the work lets pending window events through.
  std::function<void()> letMessagesThrough = [] {};
  std::function<std::optional<std::uint64_t>(const std::string&)> freeSpace = setup::freeSpace;
  // Told, one line each, of what the loader did that the user did not ask for.
  std::function<void(const std::string&)> trace = [](const std::string&) {};
};

struct PreparationResult {
  bool started = false;
  std::string error;       // the error box's text when !started
  bool beepFirst = false;  // the error is announced by a beep of its own before the box
};

// Runs the preparation to its end: the installer started, or the first error (nothing copied
// is removed then).
PreparationResult prepareInstall(const PreparationInput& input, const SetupTexts& texts);

}  // namespace kenmo::setup
