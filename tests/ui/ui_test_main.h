// Window tests need one QApplication for the whole test program, and a way to answer the modal
// dialogs that the code under test opens and waits on.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>
#include <type_traits>

namespace kenmo::testing {

// The program's application object, created on first use (offscreen in ctest).
inline QApplication& testApplication() {
  static int argc = 1;
  static char name[] = "ui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

// Runs `drive` on the next modal window of type W once it is open (polling every 10 ms), so a
// test can call code that blocks in exec().
template <typename W = QWidget>
void onNextModal(std::type_identity_t<std::function<void(W*)>> drive) {
  QTimer::singleShot(10, [drive] {
    auto* window = qobject_cast<W*>(QApplication::activeModalWidget());
    if (!window) return onNextModal<W>(drive);
    drive(window);
  });
}

}  // namespace kenmo::testing
