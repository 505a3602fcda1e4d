// Window tests need one QApplication for the whole test program.
#pragma once

#include <QApplication>

namespace kenmo::testing {

// The program's application object, created on first use (offscreen in ctest).
inline QApplication& testApplication() {
  static int argc = 1;
  static char name[] = "ui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace kenmo::testing
