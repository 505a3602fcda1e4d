// The splash: one centred line of text in an 18-point serif face, shown while the loader works.
#pragma once

#include <QWidget>
#include <string>

#include "setup/setup_texts.h"

namespace kenmo::setup {

class SplashWindow : public QWidget {
 public:
  // `text` over the brush colour of `style`, in its text colour on its text background; the
  // window is centred on the screen.
  SplashWindow(const std::string& text, const SplashStyle& style);
};

}  // namespace kenmo::setup
