/*
 * Creates the application once; a call that finds one already there returns without touching it.
 */
#include "gui_app.h"

#include <QGuiApplication>
#include <cstdlib>

namespace kenmo::testing {

void ensureGuiApplication() {
  if (QGuiApplication::instance()) return;
  // The last argument 0 keeps a platform already chosen in the environment.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Static, because QGuiApplication keeps a reference to argc and uses argv for its whole life.
  static int argc = 1;
  static char name[] = "qtdraw_tests";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

}  // namespace kenmo::testing
