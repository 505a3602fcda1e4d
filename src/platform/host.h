// The one interface through which the core reaches the user and the windows.
//
// The core never shows anything itself: it names a message number or asks a question, and the
// host (Qt windows in kenmo, stderr in kenmo-tool, a script in tests) decides how that looks.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kenmo {

// The kinds of box the program shows besides plain messages; each fixes its buttons.
enum class BoxKind {
  Confirmation,  // "KENMO : Warning", OK and Cancel
  Question,      // "KENMO : Prompt", Yes and No
  SaveQuestion,  // "KENMO : Prompt" or "KENMO : Warning", Yes, No and Cancel
  MultipleEdit,  // "Confirm Multiple Edit", OK and Cancel
};

enum class Answer { Ok, Cancel, Yes, No };

class Host {
 public:
  virtual ~Host() = default;

  // Shows message `number` from the message table (text and title by the class rule).
  virtual void reportMessage(int number) = 0;

  // Shows message `number` about the file `path`, so that the user learns which file it was.
  // Hosts that cannot show the name show the message alone.
  virtual void reportFileMessage(int number, std::string_view path) {
    reportMessageDetail(number, "(" + std::string(path) + ")");
  }
  // Shows message `number` with `detail` (a file name and the system's reason) after its text.
  // Hosts that keep only the number may leave the default.
  virtual void reportMessageDetail(int number, std::string_view /*detail*/) {
    reportMessage(number);
  }

  // Shows an error box whose text is not in the message table (texts formatted with a number,
  // such as an image module's own error). Hosts that show nothing may leave it empty.
  virtual void reportText(std::string_view /*title*/, std::string_view /*text*/) {}

  // Asks a question in a box of the given kind and returns the button chosen.
  virtual Answer ask(BoxKind kind, std::string_view title, std::string_view text) = 0;

  // True when the user has asked a long operation to stop (Escape held).
  virtual bool stopRequested() { return false; }

  // Shows or clears the hourglass over the program's windows.
  virtual void setWaitCursor(bool /*busy*/) {}

  // Shows how far a long file read has got (`done` of `total` bytes); false when the user has
  // asked it to stop. endProgress follows the last call, however the read ended.
  virtual bool reportProgress(std::int64_t /*done*/, std::int64_t /*total*/) { return true; }
  virtual void endProgress() {}
};

}  // namespace kenmo
