// The loader's error box: a beep, then the text under the error caption with an OK button.
#pragma once

#include <string>

namespace kenmo::setup {

void showErrorBox(const std::string& caption, const std::string& text);

}  // namespace kenmo::setup
