/*
 * Keeps the search window's menu as a constant array in display order and returns a read-only span
 * of it that stays valid throughout the run.
 */
#include "shell/search_menu.h"

#include <array>

namespace kenmo {
namespace {

constexpr MenuEntry item(int id, std::string_view text) {
  return {MenuRow::Command, id, text, false};
}

constexpr std::array kSearchMenu = std::to_array<MenuEntry>({
    item(kCmdFilter, "&Filter.."),
    item(kCmdQuery, "&Query.."),
    item(kCmdUndo, "&Undo"),
    item(kCmdReset, "&Reset"),
    item(kCmdHide, "&Hide"),
});

}  // namespace

std::span<const MenuEntry> searchMenu() {
  return kSearchMenu;
}

}  // namespace kenmo
