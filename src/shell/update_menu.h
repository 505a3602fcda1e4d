// The single-edit card's menu "UpdateMenu" and its command numbers, as data for the UI to build
// and dispatch by number.
#pragma once

#include <span>

#include "shell/main_menu.h"

namespace kenmo {

enum UpdateCommand : int {
  kCmdObjectLoad = 302,
  kCmdObjectClear = 303,
  kCmdObjectSave = 304,
  kCmdForegroundLoad = 306,
  kCmdForegroundClear = 307,
  kCmdForegroundSave = 308,
  kCmdBackgroundLoad = 310,
  kCmdBackgroundClear = 311,
  kCmdBackgroundEdit = 312,
  kCmdAttributes = 313,
  kCmdBackgroundType = 320,
  kCmdSnapFirst = 331,  // 331, 335, 340, 345, 350, 355: snap size = command - 330
  kCmdSnapLast = 355,
};

// "UpdateMenu": Object, Foreground, Background, Attributes and Snap.
std::span<const MenuEntry> updateMenu();

}  // namespace kenmo
