// Dialog controls addressed by their number, as the dialog logic refers to them
// (1 OK, 2 Cancel, 700/701 text fields, 702 lists, ...).
#pragma once

#include <QWidget>

namespace kenmo::ui {

// Registers `control` under `id` within its dialog.
inline void setControlId(QWidget* control, int id) { control->setProperty("controlId", id); }

// The control registered under `id` among `dialog`'s descendants, or nullptr.
template <typename T = QWidget>
T* findControl(const QWidget* dialog, int id) {
  for (T* w : dialog->findChildren<T*>()) {
    if (w->property("controlId").toInt() == id) return w;
  }
  return nullptr;
}

}  // namespace kenmo::ui
