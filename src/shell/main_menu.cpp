/*
 * Describes the main menu as one flat constant table and gives read access to it. Nesting is
 * expressed by row order alone: a popup row opens a level and the matching end row closes it.
 * Keyboard shortcuts are in a second table that refers to commands by ID.
 */
#include "shell/main_menu.h"

#include <array>

namespace kenmo {
namespace {

// Only command rows carry an ID; popups, ends and separators have 0.
constexpr MenuEntry popup(std::string_view text) { return {MenuRow::Popup, 0, text, false}; }
constexpr MenuEntry end() { return {MenuRow::End, 0, "", false}; }
constexpr MenuEntry separator() { return {MenuRow::Separator, 0, "", false}; }
constexpr MenuEntry item(int id, std::string_view text) {
  return {MenuRow::Command, id, text, false};
}
// Differs from item only in the last flag, which is true here.
constexpr MenuEntry toggle(int id, std::string_view text) {
  return {MenuRow::Command, id, text, true};
}

// Every popup needs its own end row, or the rows after it land in the wrong level. The two end
// rows in a run close Attributes and then Edit. Search and Blackboard stand between popups and so
// are commands on the top level. In the texts "&" marks the access key and a tab separates the
// shortcut, which is display text only.
constexpr std::array kMainMenu = std::to_array<MenuEntry>({
    popup("&File"),
    item(100, "&Open...\tCtrl+O"),
    item(101, "&Append..."),
    item(102, "&Clear"),
    item(103, "&Restart"),
    separator(),
    item(104, "&Save\tCtrl+S"),
    item(105, "Sa&ve As..."),
    separator(),
    item(106, "&Print...\tCtrl+P"),
    item(107, "Prin&t Setup..."),
    item(108, "&Export...\tCtrl+E"),
    separator(),
    item(109, "Summary &Information..."),
    separator(),
    item(110, "E&xit"),
    end(),

    item(200, "&Search.."),

    popup("&Edit"),
    item(399, "&Undo\tCtrl+Z"),
    separator(),
    item(300, "&Single Edit...\tF2"),
    separator(),
    popup("&Objects"),
    item(305, "&Delete..."),
    item(317, "Set &Starter..."),
    end(),
    popup("&Foregrounds"),
    item(321, "&Load..."),
    item(322, "&Clear..."),
    item(309, "&Delete..."),
    end(),
    popup("&Backgrounds"),
    item(323, "&Load..."),
    item(324, "&Clear..."),
    end(),
    popup("&Attributes"),
    item(314, "&Add..."),
    item(315, "&Remove..."),
    item(319, "Edit &Name..."),
    item(326, "Edit &Value..."),
    item(327, "&Secondary..."),
    item(316, "&Use as Description..."),
    item(318, "Delete All S&pares"),
    end(),
    end(),

    item(400, "&Blackboard.."),

    popup("&Options"),
    toggle(401, "&Case Sensitive Search"),
    toggle(402, "Show &Backgrounds"),
    toggle(403, "Show &Foregrounds"),
    toggle(404, "Show &Secondary Entries"),
    toggle(405, "Confirm &Multiple Edits"),
    toggle(407, "Image &Filters"),
    separator(),
    item(406, "&Text Defaults..."),
    end(),

    popup("&Help"),
    item(500, "&Contents"),
    item(501, "&Search for Help On..."),
    item(502, "&How to Use Help"),
    separator(),
    item(503, "&About..."),
    end(),
});

// The IDs are repeated by hand from the menu, as with Ctrl+O and 100, so a renumbered command has
// to be changed in both tables.
constexpr std::array kMainAccelerators = std::to_array<Accelerator>({
    {"Ctrl+O", 100}, {"Ctrl+S", 104}, {"Ctrl+P", 106}, {"Ctrl+E", 108}, {"F2", 301},
});

}  // namespace

// The span refers to a constant with static storage, so it stays valid for the whole run.
std::span<const MenuEntry> mainMenu() { return kMainMenu; }

std::span<const Accelerator> mainAccelerators() { return kMainAccelerators; }

std::string_view mainMenuText(int id) {
  for (const MenuEntry& e : kMainMenu) {
    // The row test matters for ID 0, which would otherwise match the first popup and return
    // "&File". The text comes back with its "&" and shortcut part.
    if (e.row == MenuRow::Command && e.id == id) return e.text;
  }
  // An unknown ID gives an empty view.
  return {};
}

}  // namespace kenmo
