/*
 * Turns a flat table of rows into nested Qt menus in one pass, using a stack of open submenus to
 * give each row its parent: a Popup row pushes, an End row pops, and an empty stack means the bar
 * itself.
 */
#include "ui/menu_builder.h"

#include <QAction>
#include <QMenu>
#include <vector>

namespace kenmo::ui {

std::map<int, QAction*> buildMenuBar(QMenuBar* bar, std::span<const MenuEntry> entries,
                                     const std::function<void(int)>& dispatch,
                                     QMenu** firstPopup) {
  std::map<int, QAction*> actions;
  std::vector<QMenu*> open;  // the submenus being filled, innermost last
  for (const MenuEntry& e : entries) {
    QString text = QString::fromUtf8(e.text.data(), static_cast<qsizetype>(e.text.size()));
    switch (e.row) {
      case MenuRow::Popup: {
        QMenu* menu = open.empty() ? bar->addMenu(text) : open.back()->addMenu(text);
        // The null test keeps a later top-level popup from replacing the first, so the caller's
        // pointer must start as null.
        if (open.empty() && firstPopup && !*firstPopup) *firstPopup = menu;
        open.push_back(menu);
        break;
      }
      case MenuRow::End:
        if (!open.empty()) open.pop_back();
        break;
      case MenuRow::Separator:
        if (!open.empty()) open.back()->addSeparator();
        break;
      case MenuRow::Command: {
        QAction* action = open.empty() ? bar->addAction(text) : open.back()->addAction(text);
        action->setCheckable(e.checkable);
        action->setChecked(e.checkable);
        action->setProperty("commandId", e.id);
        int id = e.id;
        // Copies of dispatch and id are captured because the signal fires after this function has
        // returned.
        QObject::connect(action, &QAction::triggered, bar, [dispatch, id] { dispatch(id); });
        actions[id] = action;
        break;
      }
    }
  }
  return actions;
}

}  // namespace kenmo::ui
