// Builds Qt menus from a menu table and reports each command by its number.
#pragma once

#include <QMenuBar>
#include <functional>
#include <map>
#include <span>

#include "shell/main_menu.h"

class QAction;

namespace kenmo::ui {

// Fills `bar` from `entries`; every command sends its number to `dispatch`. Returns the actions
// by command number; `firstPopup` receives the first submenu (where the recent files go).
std::map<int, QAction*> buildMenuBar(QMenuBar* bar, std::span<const MenuEntry> entries,
                                     const std::function<void(int)>& dispatch,
                                     QMenu** firstPopup = nullptr);

}  // namespace kenmo::ui
