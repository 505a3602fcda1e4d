// A card's window ("CardWClass"): a top-level window owned by the main window, with the
// owner-drawn toolbar buttons, the scroll bars and the card area painted by the card browser.
// It shows what the card record holds and hands its events to the browser.
#pragma once

#include <QWidget>
#include <optional>
#include <string>

#include "cards/card_browser.h"
#include "cards/card_window.h"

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
  // The client rectangle: the window without its scroll bars.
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
  void destroy() override;

 protected:
  bool focusNextPrevChild(bool next) override;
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
  void layoutScrollBars();
  void scrollAction(QScrollBar* bar, int action);

  CardBrowser& browser_;
  Card* card_;
  std::vector<std::pair<int, QAbstractButton*>> buttons_;
  QScrollBar* vertical_ = nullptr;
  QScrollBar* horizontal_ = nullptr;
  std::optional<Rect> rubberBand_;
  bool relayingOut_ = false;
  std::string tip_;
};

}  // namespace kenmo::ui
