// Options > Image Filters: the UseISVBFilters setting switched from the menu.
#include <gtest/gtest.h>

#include <QAction>

#include "scripted_host.h"
#include "shell/main_menu.h"
#include "temp_dir.h"
#include "ui/main_window.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

TEST(ImageFiltersOption, ChecksFromTheSettingAndWritesItAtOnce) {
  kenmo::testing::testApplication();
  struct Row {
    const char* name;
    const char* ini;
    bool checked;
  };
  const Row rows[] = {
      {"off_by_default", "", false},
      {"on_when_set", "[Options]\nUseISVBFilters=1\n", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row gets its own directory, so the setting written by one row cannot reach the next.
    kenmo::testing::TempDir dir;
    kenmo::testing::ScriptedHost host;
    std::string iniPath = dir.write("KENMO.INI", row.ini);
    MainWindow w(host, ProfileFile(iniPath), "");
    QAction* item = w.action(kCmdImageFilters);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), "Image &Filters");
    EXPECT_TRUE(item->isCheckable());
    EXPECT_TRUE(item->isEnabled());
    EXPECT_EQ(item->isChecked(), row.checked);

    // The first dispatch flips the starting state and the second restores it: the unset row stores
    // 1 and then 0, the set row 0 and then 1.
    w.dispatch(kCmdImageFilters);
    EXPECT_EQ(item->isChecked(), !row.checked);
    // A new ProfileFile reads the setting by path while the window is still open, so the value
    // must already be on disk. The fallback -1 keeps a missing key apart from a stored 0.
    EXPECT_EQ(ProfileFile(iniPath).readInt("Options", "UseISVBFilters", -1), row.checked ? 0 : 1);
    w.dispatch(kCmdImageFilters);
    EXPECT_EQ(ProfileFile(iniPath).readInt("Options", "UseISVBFilters", -1), row.checked ? 1 : 0);
    EXPECT_TRUE(host.messages.empty());
  }
}

}  // namespace
}  // namespace kenmo::ui
