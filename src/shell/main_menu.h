// The main window's menu "MainMenu" as data: every item with its command number, text, shortcut
// and check mark. The UI builds its menus from this table and dispatches commands by number.
#pragma once

#include <span>
#include <string_view>

namespace kenmo {

enum class MenuRow {
  Popup,      // opens a submenu titled `text`; rows up to the matching End belong to it
  End,        // closes the innermost open Popup
  Command,    // an item sending `id`
  Separator,
};

struct MenuEntry {
  MenuRow row;
  int id;                     // command number (Command rows)
  std::string_view text;  // '&' before the mnemonic, "\t" before the shortcut shown
  bool checkable;         // an option toggle, checked in the resource
};

// A key of the accelerator table "MainAcc", translated for the main window wherever the focus is.
struct Accelerator {
  std::string_view key;  // e.g. "Ctrl+O"
  int id;
};

// Command numbers the shell itself handles.
enum MainCommand : int {
  kCmdOpen = 100,
  kCmdAppend = 101,
  kCmdClear = 102,
  kCmdRestart = 103,
  kCmdSave = 104,
  kCmdSaveAs = 105,
  kCmdPrint = 106,
  kCmdPrintSetup = 107,
  kCmdExport = 108,
  kCmdSummary = 109,
  kCmdExit = 110,
  kCmdRecentFirst = 111,  // 111..114: the recent files
  kCmdRecentLast = 114,
  kCmdSearch = 200,
  kCmdSingleEdit = 300,
  kCmdEditSelected = 301,
  kCmdDeleteObjects = 305,
  kCmdDeleteForegrounds = 309,
  kCmdAddPair = 314,
  kCmdRemovePairs = 315,
  kCmdUseAsDescription = 316,
  kCmdSetStarter = 317,
  kCmdDeleteSpares = 318,
  kCmdEditName = 319,
  kCmdLoadForegrounds = 321,
  kCmdClearForegrounds = 322,
  kCmdLoadBackgrounds = 323,
  kCmdClearBackgrounds = 324,
  kCmdEditValue = 326,
  kCmdSecondaryNames = 327,
  kCmdUndoEdit = 399,  // takes back the last multi-object edit, rename or merge
  kCmdBlackboard = 400,
  kCmdCase = 401,
  kCmdShowBackgrounds = 402,
  kCmdShowForegrounds = 403,
  kCmdShowSecondaries = 404,
  kCmdConfirmMultiple = 405,
  kCmdTextDefaults = 406,
  kCmdImageFilters = 407,  // the "UseISVBFilters" setting, switched from the menu
  kCmdHelpContents = 500,
  kCmdHelpSearch = 501,
  kCmdHelpOnHelp = 502,
  kCmdAbout = 503,
};

// "MainMenu" in order (the recent files are added to the first popup at run time).
std::span<const MenuEntry> mainMenu();

// "MainAcc": Ctrl+O, Ctrl+S, Ctrl+P, Ctrl+E and F2 (which sends 301, not the menu's 300).
std::span<const Accelerator> mainAccelerators();

// The menu text of a command ("" for an unknown number).
std::string_view mainMenuText(int id);

// The About item's text, set at start-up: "&About KENMO...".
inline constexpr std::string_view kAboutMenuText = "&About KENMO...";

}  // namespace kenmo
