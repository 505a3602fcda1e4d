// A card's window ("CardWClass"): a top-level window owned by the main window, with the
// owner-drawn toolbar buttons, the scroll bars and the card area painted by the card browser.
// It shows what the card record holds and hands its events to the browser.
#pragma once

#include <QWidget>
#include <map>
#include <optional>
#include <string>

#include "cards/card_browser.h"
#include "cards/card_window.h"

class QAction;
class QMenuBar;
class QMouseEvent;
class QScrollBar;
class QAbstractButton;

namespace kenmo::ui {

inline constexpr const char* kCardWindowClass = "CardWClass";

class CardWidget : public QWidget, public CardWindow {
 public:
  CardWidget(CardBrowser& browser, Card& card, QWidget* owner);
  ~CardWidget() override;

  Card* card() const { return card_; }
  // The toolbar button of `command`, or nullptr (for tests and help).
  QAbstractButton* button(int command) const;
  QScrollBar* verticalBar() const { return vertical_; }
  QScrollBar* horizontalBar() const { return horizontal_; }
  QMenuBar* menuBar() const { return menu_; }
  // The client rectangle: the window without its menu bar and scroll bars, in client coordinates.
  QRect clientRect() const;

  // CardWindow
  Size clientSize() const override;
  void invalidate(const Rect& area) override;
  void scroll(int dx, int dy, const Rect& area) override;
  void titleChanged() override;
  void buttonsChanged() override;
  void scrollBarsChanged() override;
  void showRubberBand(const std::optional<Rect>& rect) override;
  void showSpotTip(const std::string& text) override;
  void showRubberLine(const std::optional<Rect>& line) override;
  void focus() override;
  bool hasFocus() const override;
  bool isIconic() const override;
  void restore() override;
  bool isMaximized() const override;
  void setEnabled(bool enabled) override;
  void setCursor(CardCursor cursor) override;
  void captureMouse(bool capture) override;
  CardScreenPlacement placement() const override;
  void copyAreaToClipboard(const Rect& area, const std::optional<LogicalPalette>& palette) override;
  bool defersPaintMessages() const override { return true; }
  void destroy() override;

 protected:
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void makeButtons();
  void syncSnapMarks();
  // Card client coordinates of a mouse event, and widget coordinates of a client rectangle: the
  // single-edit card's menu bar lies above its client area.
  Point clientPoint(const QMouseEvent* event) const;
  QRect toWidget(const Rect& r) const;
  void layoutScrollBars();
  void scrollAction(QScrollBar* bar, int action);

  CardBrowser& browser_;
  Card* card_;
  std::vector<std::pair<int, QAbstractButton*>> buttons_;
  QScrollBar* vertical_ = nullptr;
  QScrollBar* horizontal_ = nullptr;
  std::optional<Rect> rubberBand_;
  std::optional<Rect> rubberLine_;
  QMenuBar* menu_ = nullptr;
  std::map<int, QAction*> menuActions_;
  int top_ = 0;
  bool relayingOut_ = false;
  std::string tip_;
};

}  // namespace kenmo::ui
