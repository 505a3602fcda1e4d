// The options record: the settings the main window keeps while the program runs, read once at
// start-up from KENMO.INI and written back only at exit.
#pragma once

#include <cstdint>

namespace kenmo {

struct Options {
  std::int16_t caseSensitive = 1;    // "Case"
  std::int16_t trace = 0;            // "Trace"
  std::int16_t showBackground = 1;   // "ShowBackground"
  std::int16_t showForeground = 1;   // "ShowForeground"
  std::int16_t showSecondaries = 1;  // "ShowSecondaries"
  std::int16_t confirmMultiple = 1;  // "ConfirmMultiple"
  std::int16_t defaultFont = 528;    // "DefaultFont"
  std::int16_t defaultLayout = 37;   // "DefaultLayout"
  std::int16_t defaultAColors = 259; // "DefaultAColors"
  std::int16_t defaultWidth = 510;   // "DefaultWidth"
  std::int16_t defaultHeight = 455;  // "DefaultHeight"

  friend bool operator==(const Options&, const Options&) = default;
};

}  // namespace kenmo
