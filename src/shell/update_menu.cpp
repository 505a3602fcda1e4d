/*
 * Keeps the single-edit card's menu as a flat constant array and returns a read-only span of it.
 * Submenus are marked by rows, not by nesting: each popup row needs an end row after its items, or
 * the rows that follow would fall into that submenu.
 */
#include "shell/update_menu.h"

#include <array>

namespace kenmo {
namespace {

constexpr MenuEntry popup(std::string_view text) { return {MenuRow::Popup, 0, text, false}; }
constexpr MenuEntry end() { return {MenuRow::End, 0, {}, false}; }
constexpr MenuEntry item(int id, std::string_view text, bool checkable = false) {
  return {MenuRow::Command, id, text, checkable};
}

// The snap rows use plain numbers, and the number less 330 must equal the text without its '&':
// 345 goes with "1&5".
constexpr std::array kUpdateMenu = std::to_array<MenuEntry>({
    popup("&Object"),
    item(kCmdObjectLoad, "&Load..."),
    item(kCmdObjectClear, "&Clear"),
    item(kCmdObjectSave, "&Save..."),
    end(),
    popup("&Foreground"),
    item(kCmdForegroundLoad, "&Load..."),
    item(kCmdForegroundClear, "&Clear"),
    item(kCmdForegroundSave, "&Save..."),
    end(),
    popup("&Background"),
    item(kCmdBackgroundLoad, "&Load..."),
    item(kCmdBackgroundClear, "&Clear"),
    item(kCmdBackgroundEdit, "&Edit"),
    item(kCmdBackgroundType, "&Type..."),
    end(),
    item(kCmdAttributes, "&Attributes.."),
    popup("&Snap"),
    item(331, "&1", true),
    item(335, "&5", true),
    item(340, "1&0", true),
    item(345, "1&5", true),
    item(350, "&20", true),
    item(355, "2&5", true),
    end(),
});

}  // namespace

std::span<const MenuEntry> updateMenu() { return kUpdateMenu; }

}  // namespace kenmo
