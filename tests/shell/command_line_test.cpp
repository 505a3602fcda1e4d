/*
 * Checks that a command line argument becomes a full dataset path, that the menu and accelerator
 * tables hold the expected commands, that the system information lines keep their layout, and that
 * dialog filter lists split into label and pattern pairs. The tests share no state: each compares
 * returned values with literals.
 */
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include "shell/main_menu.h"
#include "shell/system_info.h"

namespace kenmo {
namespace {

TEST(CommandLine, DatasetPathFromTheArgument) {
  struct Case {
    const char* name;
    const char* argument;
    const char* expected;
  };
  // A dot counts as an extension only among the last four characters. In "plot.hp" it is third
  // from the end, so the name stays; in "v1.2data" it is sixth from the end, so .duv is added.
  const Case cases[] = {
      {"bare_name_gets_directory_and_extension", "report", "/home/Ann/Data/report.duv"},
      {"case_kept", "Sub/REPORT.DUV", "/home/Ann/Data/Sub/REPORT.DUV"},
      {"absolute_kept", "/srv/Sets/a.duv", "/srv/Sets/a.duv"},
      {"drive_kept", "C:\\SETS\\A", "C:\\SETS\\A.duv"},
      {"dot_in_last_four_keeps_extension", "plot.hp", "/home/Ann/Data/plot.hp"},
      {"dot_earlier_gets_extension", "v1.2data", "/home/Ann/Data/v1.2data.duv"},
      {"too_short", "r", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(datasetPathFromCommandLine(c.argument, "/home/Ann/Data"), c.expected) << c.name;
}

TEST(MainMenu, CommandsAndAcceleratorsMatchTheResource) {
  EXPECT_EQ(mainMenuText(100), "&Open...\tCtrl+O");
  EXPECT_EQ(mainMenuText(300), "&Single Edit...\tF2");
  EXPECT_EQ(mainMenuText(999), "");
  int popups = 0, ends = 0, toggles = 0;
  for (const MenuEntry& e : mainMenu()) {
    popups += e.row == MenuRow::Popup;
    ends += e.row == MenuRow::End;
    toggles += e.checkable;
  }
  // Each popup row needs an end row to close it, so the two counts must agree.
  EXPECT_EQ(popups, ends);
  EXPECT_EQ(toggles, 6);
  ASSERT_EQ(mainAccelerators().size(), 5u);
  EXPECT_EQ(mainAccelerators().back().id, 301);
}

TEST(SystemInfo, LinesFollowTheAboutBoxLayout) {
  SystemInfoLines info = readSystemInfo();
  EXPECT_EQ(info.memory.rfind("Memory:             ", 0), 0u);
  // The amount in the middle depends on the machine, so only the fixed label and the
  // eight-character ending are compared.
  EXPECT_EQ(info.memory.substr(info.memory.size() - 8), " kB Free");
  EXPECT_EQ(info.resources.rfind("System Resources:     ", 0), 0u);
  EXPECT_EQ(info.resources.substr(info.resources.size() - 7), " % Free");
  EXPECT_FALSE(info.processor.empty());
}

}  // namespace
}  // namespace kenmo

#include "shell/file_dialog_kinds.h"

namespace kenmo {
namespace {

TEST(FileDialogKinds, FilterListsSplitAtTheirLastCharacter) {
  auto open = splitFilterList(fileDialogSpec(FileDialogKind::Open).filters);
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[0], (std::pair<std::string, std::string>{"KENMO data files", "*.duv"}));
  EXPECT_EQ(open[1].second, "*.cdf");
  EXPECT_EQ(splitFilterList(fileDialogSpec(FileDialogKind::ExportAs).filters)[0].second,
            "*.cdf *.csv");
  // An empty list has no last character to split at and must give no entries.
  EXPECT_TRUE(splitFilterList("").empty());
  EXPECT_EQ(fileDialogSpec(FileDialogKind::SaveAs).title, "Save As");
  EXPECT_TRUE(fileDialogSpec(FileDialogKind::SaveAs).save);
}

}  // namespace
}  // namespace kenmo
