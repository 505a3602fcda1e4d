// The search window's menu "SearchMenu" and its command numbers, as data for the UI to build and
// dispatch by number.
#pragma once

#include <span>

#include "shell/main_menu.h"

namespace kenmo {

// Commands of the search window (menu items and controls).
enum SearchCommand : int {
  kCmdFilter = 201,
  kCmdUndo = 202,
  kCmdReset = 203,
  kCmdQuery = 204,
  kCmdHide = 205,
  kCmdShowObject = 206,     // push button
  kCmdInNewCard = 207,      // check box
  kCtlSearchEntries = 702,  // the list of objects
};

// "SearchMenu" in order: Filter, Query, Undo, Reset and Hide, all on the menu bar itself.
std::span<const MenuEntry> searchMenu();

}  // namespace kenmo
