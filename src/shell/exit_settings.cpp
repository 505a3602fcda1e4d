/*
 * Saves settings at closing, comparing the running options with a fresh read of the file, so no
 * changed flag has to be kept. The question to the user comes after the other checks, so it
 * appears only when an answer can lead to a write.
 */
#include "shell/exit_settings.h"

#include "shell/message_table.h"
#include "shell/recent_files.h"
#include "shell/settings.h"

namespace kenmo {

bool optionsDifferFromFile(const ProfileFile& ini, const Options& o) {
  Options f = readOptions(ini);
  // An option missing from this comparison does not cause a save by itself, even if writeOptions
  // lists it.
  return o.caseSensitive != f.caseSensitive || o.showBackground != f.showBackground ||
         o.showForeground != f.showForeground || o.showSecondaries != f.showSecondaries ||
         o.confirmMultiple != f.confirmMultiple || o.defaultFont != f.defaultFont ||
         o.defaultLayout != f.defaultLayout || o.defaultAColors != f.defaultAColors;
}

void writeOptions(ProfileFile& ini, const Options& o) {
  const std::pair<std::string_view, int> values[] = {
      {"Case", o.caseSensitive},         {"ShowBackground", o.showBackground},
      {"ShowForeground", o.showForeground}, {"ShowSecondaries", o.showSecondaries},
      {"ConfirmMultiple", o.confirmMultiple}, {"DefaultFont", o.defaultFont},
      {"DefaultLayout", o.defaultLayout},   {"DefaultAColors", o.defaultAColors},
      {"DefaultWidth", o.defaultWidth},     {"DefaultHeight", o.defaultHeight},
  };
  for (const auto& [key, value] : values) ini.writeInt(kOptionsSection, key, value);
}

void saveSettingsAtExit(ProfileFile& ini, const Options& options,
                        const std::vector<std::string>& recentMenuTexts, Host& host) {
  // This comes before the checks, since each of them may return early.
  writeRecentFiles(ini, recentMenuTexts);
  if (!optionsDifferFromFile(ini, options)) return;
  // Zero turns off the save along with the question; changed options are then dropped.
  if (readIntSetting(ini, kOptionsSection, "ConfigSavePrompt") == 0) return;
  if (host.ask(BoxKind::Question, kPromptTitle, kConfigSaveQuestion) != Answer::Yes) return;
  writeOptions(ini, options);
}

}  // namespace kenmo
