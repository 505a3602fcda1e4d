// The setup loader: shows a splash, prepares the temporary directory, copies the installer and
// its files there and starts it, then ends without waiting for it.
//
// With SETUP_BATCH=1 no window is shown: the splash is skipped and an error box becomes one line
// "caption: text" on stderr, followed by the same exit. What the loader did on its own account
// (a temporary directory other than the one asked for) is traced as "setup: ..." lines on stderr.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "setup/app/error_box.h"
#include "setup/app/splash_window.h"
#include "setup/name_rules.h"
#include "setup/own_location.h"
#include "setup/preparation.h"
#include "setup/setup_texts.h"

namespace kenmo::setup {
namespace {

// An error ends the loader with a failure status, so that scripted installs can tell.
constexpr int kExitStarted = 0;
constexpr int kExitError = 1;
constexpr int kStartupEventRounds = 10;

bool batchMode() {
  const char* value = std::getenv("SETUP_BATCH");
  return value != nullptr && std::strcmp(value, "1") == 0;
}

class Loader {
 public:
  explicit Loader(bool batch) : batch_(batch), own_(ownLocation()) {
    if (own_) settings_ = readSetupInf(own_->directory);
  }

  int run(int argc, char** argv) {
    if (batch_) return finish(prepare([] {}));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("RUVEVIDAZAD"));
    SplashWindow splash(settings_.texts[kSplashText], splashStyle(settings_.texts));
    splash.show();
    for (int i = 0; i < kStartupEventRounds; ++i) QApplication::processEvents();
    PreparationResult result = prepare([] { QApplication::processEvents(); });
    if (result.started) splash.close();
    return finish(result);
  }

 private:
  PreparationResult prepare(std::function<void()> letMessagesThrough) const {
    if (!own_) {
      return {false, settings_.texts[kCannotFind] + " " + installerName(""), false};
    }
    PreparationInput input;
    input.sourceDirectory = own_->directory;
    input.ownFileName = own_->fileName;
    input.userFiles = settings_.userFiles;
    input.environment = tempEnvironmentFromProcess();
    input.letMessagesThrough = std::move(letMessagesThrough);
    input.trace = [](const std::string& line) {
      std::fprintf(stderr, "setup: %s\n", line.c_str());
    };
    return prepareInstall(input, settings_.texts);
  }

  int finish(const PreparationResult& result) const {
    if (result.started) return kExitStarted;
    const std::string& caption = settings_.texts[kErrorCaption];
    if (batch_) {
      std::string line = caption + ": " + result.error + "\n";
      std::fwrite(line.data(), 1, line.size(), stderr);
    } else {
      if (result.beepFirst) QApplication::beep();
      showErrorBox(caption, result.error);
    }
    return kExitError;
  }

  bool batch_;
  std::optional<OwnLocation> own_;
  SetupSettings settings_;
};

}  // namespace
}  // namespace kenmo::setup

int main(int argc, char** argv) {
  return kenmo::setup::Loader(kenmo::setup::batchMode()).run(argc, argv);
}
