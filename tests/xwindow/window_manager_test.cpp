// Window placement and stacking under a real X server with a window manager (run by
// run_under_xvfb.sh): frames, maximising and raising are the window manager's here, which the
// offscreen platform of the other window tests does not have.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "scripted_host.h"
#include "temp_dir.h"
#include "ui/card_widget.h"
#include "ui/main_window.h"
#include "ui/search_window.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

// Delivers events until `done` holds or `ms` milliseconds have passed; returns `done()`.
bool waitFor(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < ms) {
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(10);
  }
  return done();
}

// Lets the window manager's answers arrive.
void settle(int ms = 400) { waitFor([] { return false; }, ms); }

// The root window's client windows, bottom first, as the window manager stacks them.
std::vector<WId> stackingOrder() {
  QProcess xprop;
  xprop.start("xprop", {"-root", "-notype", "_NET_CLIENT_LIST_STACKING"});
  xprop.waitForFinished();
  const QString out = QString::fromLocal8Bit(xprop.readAllStandardOutput());
  std::vector<WId> ids;
  for (const QString& part : out.section('#', 1).split(',', Qt::SkipEmptyParts))
    ids.push_back(part.trimmed().toULongLong(nullptr, 16));
  return ids;
}

std::ptrdiff_t stackIndex(const std::vector<WId>& order, const QWidget& w) {
  auto it = std::find(order.begin(), order.end(), w.winId());
  return it == order.end() ? -1 : it - order.begin();
}

// A point of `main`'s client area below its menu bar that no other window covers (null if none).
QPoint uncoveredPoint(const QMainWindow& main) {
  for (int y = main.height() - 20; y > main.menuBar()->height() + 20; y -= 20) {
    for (int x = 20; x < main.width() - 20; x += 20) {
      const QPoint p = main.mapToGlobal(QPoint(x, y));
      bool covered = false;
      for (QWidget* top : QApplication::topLevelWidgets())
        covered = covered || (top != &main && top->isVisible() && top->frameGeometry().contains(p));
      if (!covered) return p;
    }
  }
  return {};
}

// True when the window manager has `w` iconified (ICCCM WM_STATE 3).
bool isIconic(const QWidget& w) {
  QProcess xprop;
  xprop.start("xprop", {"-id", QString::number(w.winId()), "WM_STATE"});
  xprop.waitForFinished();
  return QString::fromLocal8Bit(xprop.readAllStandardOutput()).contains("Iconic");
}

// Pixels of `a` and `b` (same size) that differ.
int differingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height() + 1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += (a.pixel(x, y) & 0xffffff) != (b.pixel(x, y) & 0xffffff);
  return n;
}

TEST(UnderAWindowManager, TheSearchWindowSitsBelowTheMenuBarAndStaysAboveTheMainWindow) {
  kenmo::testing::testApplication();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");
  kenmo::testing::TempDir dir;
  kenmo::testing::ScriptedHost host;
  const std::string demo = dir.write("demo.duv", kenmo::testing::TempDir::read(KENMO_DEMO_DATASET));
  MainWindow w(host, ProfileFile(dir.file("KENMO.INI")), demo);
  w.start();
  SearchWindow* search = w.searchWindow();
  ASSERT_NE(search, nullptr);
  const QRect screen = w.screen()->availableGeometry();
  ASSERT_TRUE(waitFor([&] {
    return w.isMaximized() && w.frameGeometry().width() >= screen.width() - 2 &&
           search->isVisible() && search->frameGeometry().height() > search->height();
  })) << "the window manager did not maximise and frame the windows";
  settle();

  QMenuBar* bar = w.menuBar();
  const QRect menu(bar->mapToGlobal(QPoint(0, 0)), bar->size());
  const QRect frame = search->frameGeometry();
  EXPECT_GT(frame.top(), w.frameGeometry().top());  // a frame with a title bar of its own
  EXPECT_FALSE(frame.intersects(menu)) << "search frame top " << frame.top() << ", menu bar "
                                       << menu.top() << ".." << menu.bottom();
  EXPECT_NEAR(frame.left(), 4, 2);  // the left edge kept (a border pixel is the theme's)

  // What the screen shows of the menu bar is the whole menu bar.
  QImage shot = w.screen()->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
  if (const char* path = std::getenv("KENMO_SCREENSHOT")) shot.save(path);
  const QImage own = bar->grab().toImage().convertToFormat(QImage::Format_RGB32);
  EXPECT_LT(differingPixels(shot.copy(menu), own.scaled(menu.size())), menu.width())
      << "the menu bar is covered on the screen";

  // A click into the main window raises it, but not over the window it owns.
  const QPoint inside = uncoveredPoint(w);
  ASSERT_FALSE(inside.isNull()) << "every part of the main window is covered";
  ASSERT_EQ(QProcess::execute("xdotool", {"mousemove", QString::number(inside.x()),
                                          QString::number(inside.y()), "click", "1"}),
            0);
  settle();
  const auto order = stackingOrder();
  ASSERT_GE(stackIndex(order, w), 0);
  EXPECT_GT(stackIndex(order, *search), stackIndex(order, w));
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top != &w && top->isVisible() && top->objectName() == kCardWindowClass) {
      EXPECT_GT(stackIndex(order, *top), stackIndex(order, w)) << "a card sank below";
    }
  }

  // Minimised with the main window, and back with it.
  ASSERT_EQ(QProcess::execute("xdotool", {"windowminimize", "--sync", QString::number(w.winId())}), 0);
  EXPECT_TRUE(waitFor([&] { return isIconic(*search); })) << "the search window stayed up";
  // As a task bar does: the window manager is asked to activate the main window.
  ASSERT_EQ(QProcess::execute("xdotool", {"windowactivate", QString::number(w.winId())}), 0);
  EXPECT_TRUE(waitFor([&] { return !isIconic(w); })) << "the main window stayed down";
  EXPECT_TRUE(waitFor([&] { return !isIconic(*search); })) << "the search window stayed down";
  w.close();
}

}  // namespace
}  // namespace kenmo::ui
