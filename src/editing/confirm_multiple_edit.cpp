/*
 * Puts a yes-or-no gate before a bulk change; the wait cursor comes on only when the box was shown
 * and answered OK.
 */
#include "editing/confirm_multiple_edit.h"

#include <string>

namespace kenmo {

bool confirmMultipleEdit(Host& host, const Options& options, std::string_view text) {
  if (options.confirmMultiple == 0) return true;
  std::string question = std::string(text) + "\nOK to continue ?";
  if (host.ask(BoxKind::MultipleEdit, "Confirm Multiple Edit", question) != Answer::Ok) return false;
  host.setWaitCursor(true);
  return true;
}

}  // namespace kenmo
