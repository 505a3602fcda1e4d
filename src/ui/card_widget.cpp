/*
 * Shows one card and turns Qt events into calls on the card browser, which does the work and calls
 * back through the CardWindow methods to have the window repainted or its controls updated. The
 * card record holds the state; buttons, scroll bars and title are copied from it. destroy() clears
 * card_ while the widget lives on until the event loop deletes it, so handlers test card_ before
 * using it. The browser works in client coordinates, which start top_ pixels down the widget,
 * below the menu bar; top_ stays 0 on a browse card.
 */
#include "ui/card_widget.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QScopedValueRollback>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

#include "ui/draw/qt_canvas.h"
#include "shell/update_menu.h"
#include "ui/entry_list.h"
#include "ui/menu_builder.h"

namespace kenmo::ui {
namespace {

// An owner-drawn toolbar button: its face is drawn by the card browser's toolbar code.
class CardToolButton : public QAbstractButton {
 public:
  CardToolButton(const CardToolbarButton& state, QWidget* parent)
      : QAbstractButton(parent), state_(state) {
    // Clicking a button must not take the keyboard away from the card, whose keyPressEvent handles
    // the keys.
    setFocusPolicy(Qt::NoFocus);
  }
  void setState(const CardToolbarButton& state) {
    state_ = state;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QtCanvas canvas(painter);
    // Drawn from a copy, because the recorded rectangle places the button in the card while this
    // painter starts at the button's own corner. The face also looks pressed while the mouse holds
    // the button down, whatever the record says.
    CardToolbarButton face = state_;
    face.rect = Rect{0, 0, width(), height()};
    face.pressed = state_.pressed || isDown();
    face.enabled = isEnabled();
    drawToolbarButton(canvas, face);
  }

 private:
  CardToolbarButton state_;
};

// right and bottom lie just outside the rectangle: {10, 20, 110, 60} becomes 100 wide and 40 high.
QRect toQRect(const Rect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

Qt::CursorShape cursorShape(CardCursor cursor) {
  switch (cursor) {
    case CardCursor::Busy:
      return Qt::WaitCursor;
    case CardCursor::Cross:
      return Qt::CrossCursor;
    case CardCursor::Help:
      return Qt::WhatsThisCursor;
    case CardCursor::Hand:
      return Qt::PointingHandCursor;
    case CardCursor::Delete:
      return Qt::ForbiddenCursor;
    case CardCursor::Arrow:
      break;
  }
  return Qt::ArrowCursor;
}

}  // namespace

CardWidget::CardWidget(CardBrowser& browser, Card& card, QWidget* owner)
    // Owned by the main window like a dialog, so that the window manager keeps the card above it
    // and minimises it with it; the buttons are those of a plain window.
    : QWidget(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      browser_(browser),
      card_(&card) {
  setObjectName(kCardWindowClass);
  // Qt no longer clears the background before painting, so paintEvent has to fill the client area
  // itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, Qt reports moves only while a button is held down, and the browser would not
  // see the pointer pass over the card.
  setMouseTracking(true);
  setMinimumSize(120, 60);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
  vertical_ = new QScrollBar(Qt::Vertical, this);
  horizontal_ = new QScrollBar(Qt::Horizontal, this);
  for (QScrollBar* bar : {vertical_, horizontal_}) {
    bar->setRange(0, 100);
    // With tracking off, dragging the thumb leaves the bar's value alone; the view moves on
    // sliderReleased, and the other steps arrive through actionTriggered.
    bar->setTracking(false);
    bar->hide();
    connect(bar, &QScrollBar::actionTriggered, this, [this, bar](int action) { scrollAction(bar, action); });
    connect(bar, &QScrollBar::sliderReleased, this, [this, bar] {
      if (!card_) return;
      if (bar == vertical_) browser_.scrollVertically(*card_, ScrollCode::Thumb, bar->sliderPosition());
      else browser_.scrollHorizontally(*card_, ScrollCode::Thumb, bar->sliderPosition());
    });
  }
  if (!card.isBrowse()) {
    // The single-edit card's menu "UpdateMenu" sits above its client area.
    menu_ = new QMenuBar(this);
    menuActions_ = buildMenuBar(menu_, updateMenu(), [this](int id) {
      if (card_) browser_.command(*card_, id);
    });
    // Must be known before makeButtons runs, since toWidget adds it to each button's position.
    top_ = menu_->sizeHint().height();
    syncSnapMarks();
    // An open menu takes the keys itself, so F1 pressed there never reaches keyPressEvent; the
    // filter catches it.
    for (QMenu* menu : menu_->findChildren<QMenu*>()) menu->installEventFilter(this);
  }
  makeButtons();
}

// The command id carries the size: 330 + n is checked when the snap size is n. A browse card has
// no menu actions, so nothing happens there.
void CardWidget::syncSnapMarks() {
  for (auto& [id, action] : menuActions_)
    if (id >= kCmdSnapFirst && id <= kCmdSnapLast) action->setChecked(id - 330 == browser_.snapSize());
}

// The inverse of toWidget's shift: with a menu bar 22 high, widget y 50 is client y 28.
Point CardWidget::clientPoint(const QMouseEvent* event) const {
  QPoint p = event->position().toPoint();
  return {p.x(), p.y() - top_};
}

QRect CardWidget::toWidget(const Rect& r) const {
  return QRect(r.left, r.top + top_, r.right - r.left, r.bottom - r.top);
}

CardWidget::~CardWidget() = default;

// Runs once, from the constructor. Later changes of the record go through buttonsChanged, which
// updates visibility, enabling and face but not the position.
void CardWidget::makeButtons() {
  for (const CardToolbarButton& b : card_->buttons) {
    QAbstractButton* button = nullptr;
    if (b.textFace) {
      auto* push = new QPushButton("Close", this);
      push->setFocusPolicy(Qt::NoFocus);
      button = push;
    } else {
      button = new CardToolButton(b, this);
    }
    button->setGeometry(toWidget(b.rect));
    button->setProperty("commandId", b.command);
    button->setVisible(b.visible);
    button->setEnabled(b.enabled);
    // Copied so that the click handler does not depend on the card's button record.
    int command = b.command;
    connect(button, &QAbstractButton::clicked, this, [this, command] {
      if (card_) browser_.command(*card_, command);
    });
    buttons_.emplace_back(b.command, button);
  }
}

QAbstractButton* CardWidget::button(int command) const {
  for (const auto& [id, b] : buttons_)
    if (id == command) return b;
  return nullptr;
}

// A window of 400 by 300 with a menu bar of 22 and only a vertical bar 16 wide gives 384 by 278. A
// window too small for its bars gives 0, not a negative size.
QRect CardWidget::clientRect() const {
  int w = width() - (vertical_->isVisible() ? vertical_->width() : 0);
  int h = height() - top_ - (horizontal_->isVisible() ? horizontal_->height() : 0);
  return QRect(0, 0, std::max(w, 0), std::max(h, 0));
}

// When both bars show, each stops short of the corner they would share. At 400 by 300 with top_ 22
// and extent 16, the vertical bar is at x 384, y 22 with height 262, and the horizontal one at y
// 284 with width 384.
void CardWidget::layoutScrollBars() {
  int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  bool v = card_ && card_->vertical.shown;
  bool h = card_ && card_->horizontal.shown;
  if (menu_) menu_->setGeometry(0, 0, width(), top_);
  vertical_->setGeometry(width() - extent, top_, extent, height() - top_ - (h ? extent : 0));
  horizontal_->setGeometry(0, height() - extent, width() - (v ? extent : 0), extent);
  vertical_->setVisible(v);
  horizontal_->setVisible(h);
}

// --- CardWindow ----------------------------------------------------------------------------

Size CardWidget::clientSize() const {
  QRect r = clientRect();
  return {r.width(), r.height()};
}

void CardWidget::invalidate(const Rect& area) {
  // Clipped while still in client coordinates, then moved down below the menu bar.
  update(toQRect(area).intersected(clientRect()).translated(0, top_));
}

void CardWidget::scroll(int dx, int dy, const Rect& area) {
  // This overload moves only the pixels of the area; the child widgets, such as toolbar buttons
  // and scroll bars, stay where they are.
  QWidget::scroll(dx, dy, toQRect(area).intersected(clientRect()).translated(0, top_));
}

void CardWidget::titleChanged() {
  if (card_) setWindowTitle(fromCp1252(card_->title));
}

void CardWidget::buttonsChanged() {
  if (!card_) return;
  syncSnapMarks();
  for (const CardToolbarButton& b : card_->buttons) {
    QAbstractButton* button = this->button(b.command);
    if (!button) continue;
    button->setVisible(b.visible);
    button->setEnabled(b.enabled);
    // The text-faced Close button is a plain push button and has no face to update.
    if (auto* tool = dynamic_cast<CardToolButton*>(button)) tool->setState(b);
  }
}

void CardWidget::scrollBarsChanged() {
  if (!card_ || relayingOut_) return;
  // Showing a bar narrows the card, which may change what fits: once, not back and forth.
  QScopedValueRollback<bool> guard(relayingOut_, true);
  QRect before = clientRect();
  layoutScrollBars();
  for (auto [bar, state] : {std::pair{vertical_, card_->vertical}, std::pair{horizontal_, card_->horizontal}}) {
    // Moving a bar to the card's position must not be reported back as scrolling by the user.
    QSignalBlocker block(bar);
    bar->setValue(state.position);
    bar->setSliderPosition(state.position);
  }
  // The browser hears of a new size only when showing or hiding a bar really changed the client
  // area. Should it call back here meanwhile, relayingOut_ ends the nested call at once.
  if (clientRect() != before) {
    browser_.resized(*card_, false);
    update();
  }
}

// Nothing is drawn here: the old and new places are marked for repainting and paintEvent draws the
// band. A band dragged up or to the left has right below left, hence normalized(); the added
// margin covers the outline.
void CardWidget::showRubberBand(const std::optional<Rect>& rect) {
  QRect old = rubberBand_ ? toWidget(*rubberBand_).normalized().adjusted(-1, -1, 2, 2) : QRect();
  rubberBand_ = rect;
  QRect now = rubberBand_ ? toWidget(*rubberBand_).normalized().adjusted(-1, -1, 2, 2) : QRect();
  update(old.united(now));
}

// The rectangle holds the two end points. A level line has height 0, and the margin of 1 above and
// 2 below makes it 3 rows, so that it is repainted at all.
void CardWidget::showRubberLine(const std::optional<Rect>& line) {
  QRect old = rubberLine_ ? toWidget(*rubberLine_).normalized().adjusted(-1, -1, 2, 2) : QRect();
  rubberLine_ = line;
  QRect now = rubberLine_ ? toWidget(*rubberLine_).normalized().adjusted(-1, -1, 2, 2) : QRect();
  update(old.united(now));
}

void CardWidget::showSpotTip(const std::string& text) {
  // Repeating the same text leaves the tip alone instead of placing it anew at the pointer.
  if (text == tip_) return;
  tip_ = text;
  if (text.empty()) QToolTip::hideText();
  else QToolTip::showText(QCursor::pos(), fromCp1252(text), this);
}

void CardWidget::focus() {
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  QWidget::setFocus();
}

// Answers for the whole window being active, not for Qt's keyboard focus; changeEvent reports
// focus to the browser by the same test.
bool CardWidget::hasFocus() const { return isActiveWindow(); }
bool CardWidget::isIconic() const { return isMinimized(); }
void CardWidget::restore() { showNormal(); }
bool CardWidget::isMaximized() const { return QWidget::isMaximized(); }
void CardWidget::setEnabled(bool enabled) { QWidget::setEnabled(enabled); }
void CardWidget::setCursor(CardCursor cursor) { QWidget::setCursor(cursorShape(cursor)); }
// Qt keeps delivering a pressed button's moves to this window; nothing to grab.
void CardWidget::captureMouse(bool) {}

// Derives the frame parts from the outer and inner rectangles. With the frame's top at 50, the
// inner top at 80 and a bottom border of 4, frameHeight is 4 and captionHeight is 80 - 50 - 4 =
// 26.
CardScreenPlacement CardWidget::placement() const {
  CardScreenPlacement p;
  QRect frame = frameGeometry();
  QRect inner = geometry();
  p.windowOrigin = {frame.x(), frame.y()};
  p.frameWidth = inner.x() - frame.x();
  p.frameHeight = frame.bottom() - inner.bottom();
  p.captionHeight = inner.y() - frame.y() - p.frameHeight;
  p.menuHeight = top_;
  QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
  if (s) p.screen = {s->geometry().width(), s->geometry().height()};
  return p;
}

void CardWidget::copyAreaToClipboard(const Rect& area, const std::optional<LogicalPalette>& palette) {
  QRect r = toQRect(area).intersected(clientRect());
  if (r.isEmpty()) return;
  // grab() paints the widget afresh, so windows lying over the card do not appear in the picture.
  QImage image = grab(r.translated(0, top_)).toImage();
  if (palette && !palette->empty()) {
    QList<QRgb> table;
    for (const PaletteEntry& e : *palette) table.push_back(qRgb(e.red, e.green, e.blue));
    // With a palette the picture is reduced to 8-bit indices into exactly those colours; without
    // one it keeps its full colours.
    image = image.convertToFormat(QImage::Format_Indexed8, table, Qt::ThresholdDither);
  }
  QGuiApplication::clipboard()->setImage(image);
}

void CardWidget::destroy() {
  // Cleared first, because hiding can bring further events, which must no longer reach the browser
  // with this card. Deletion waits for the event loop, since the call may come from inside one of
  // this widget's own handlers.
  card_ = nullptr;
  hide();
  deleteLater();
}

// --- Events --------------------------------------------------------------------------------

bool CardWidget::eventFilter(QObject* watched, QEvent* event) {
  // F1 on an open menu of the card answers with the help topic of the highlighted command.
  auto* menu = qobject_cast<QMenu*>(watched);
  if (card_ && menu && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    QAction* active = menu->activeAction();
    // An entry that opens a submenu is no command, so F1 on it is left to Qt.
    if (key->key() == Qt::Key_F1 && !(key->modifiers() & Qt::ShiftModifier) && active &&
        !active->menu()) {
      int id = active->property("commandId").toInt();
      menu->close();
      // helpKey has to come before the command, so that the browser answers the command with help
      // instead of running it.
      browser_.helpKey(*card_, true);
      browser_.command(*card_, id);
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

// Tab moves between the card's spots, not between its buttons.
bool CardWidget::focusNextPrevChild(bool) { return false; }

void CardWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  QRect client = clientRect().translated(0, top_);
  // Keeps the card's drawing off the menu bar and the scroll bars.
  painter.setClipRegion(event->region().intersected(client));
  painter.fillRect(event->rect().intersected(client), Qt::white);
  if (!card_) return;
  // From here on drawing is in client coordinates, as the browser and the rubber shapes expect.
  painter.translate(0, top_);
  {
    QtCanvas canvas(painter);
    browser_.paint(*card_, canvas);
  }
  // A message box now would paint this card again inside its own paint: shown right after.
  CardBrowser* browser = &browser_;
  // Naming this widget as context cancels the call if the widget is deleted first.
  QTimer::singleShot(0, this, [browser] { browser->flushPaintMessages(); });
  if (rubberBand_ || rubberLine_) {
    // Leaves out the strip at the top of the card, so a band dragged up there does not cross the
    // toolbar.
    painter.setClipRect(QRect(0, kCardStripHeight, client.width(), client.height() - kCardStripHeight));
    // White combined by exclusive-or inverts what lies below, so the outline shows on both light
    // and dark parts of the card.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::NoBrush);
    if (rubberBand_) painter.drawRect(toQRect(*rubberBand_).normalized());
    if (rubberLine_)
      painter.drawLine(rubberLine_->left, rubberLine_->top, rubberLine_->right, rubberLine_->bottom);
  }
}

void CardWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The bars are placed first, because the browser may ask for the client size while handling the
  // resize.
  layoutScrollBars();
  if (card_) browser_.resized(*card_, isMinimized());
}

void CardWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (!card_) return;
  if (event->type() == QEvent::ActivationChange) {
    if (isActiveWindow()) browser_.focused(*card_);
    else browser_.deactivated(*card_);
  }
}

void CardWidget::closeEvent(QCloseEvent* event) {
  // Qt must not close the window by itself: the browser gets the close command and decides, and a
  // card that does go is taken down through destroy().
  event->ignore();
  if (card_) browser_.command(*card_, kCardClose);
}

void CardWidget::keyPressEvent(QKeyEvent* event) {
  if (!card_) return;
  if (event->key() == Qt::Key_F1) {
    browser_.helpKey(*card_, (event->modifiers() & Qt::ShiftModifier) != 0);
    return;
  }
  // Reached by every key but F1, which returned above, and before the key is acted on.
  browser_.otherKey();
  if (event->matches(QKeySequence::Undo) && !card_->isBrowse()) {
    browser_.undoSpotGesture();
    return;
  }
  if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) {
    browser_.focusNextSpot(*card_, event->key() == Qt::Key_Backtab);
    return;
  }
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    browser_.followFocusedSpot(*card_);
    return;
  }
  // The keyboard scrolls what the scroll bars scroll.
  struct KeyScroll {
    int key;
    bool vertical;
    ScrollCode code;
  };
  // The codes are shared by both directions: on the horizontal bar LineUp means left and LineDown
  // means right.
  static constexpr KeyScroll kKeys[] = {
      {Qt::Key_Up, true, ScrollCode::LineUp},       {Qt::Key_Down, true, ScrollCode::LineDown},
      {Qt::Key_PageUp, true, ScrollCode::PageUp},   {Qt::Key_PageDown, true, ScrollCode::PageDown},
      {Qt::Key_Home, true, ScrollCode::Top},        {Qt::Key_End, true, ScrollCode::Bottom},
      {Qt::Key_Left, false, ScrollCode::LineUp},    {Qt::Key_Right, false, ScrollCode::LineDown},
  };
  for (const KeyScroll& k : kKeys) {
    if (event->key() != k.key) continue;
    if (k.vertical && card_->vertical.shown) browser_.scrollVertically(*card_, k.code, 0);
    if (!k.vertical && card_->horizontal.shown) browser_.scrollHorizontally(*card_, k.code, 0);
    // The key is used up even when its bar is hidden, so it does not travel on to the owner
    // window.
    return;
  }
  QWidget::keyPressEvent(event);
}

// Only the left button's press is passed on, while mouseReleaseEvent reports releases of any
// button and flags the right one.
void CardWidget::mousePressEvent(QMouseEvent* event) {
  if (card_ && event->button() == Qt::LeftButton)
    browser_.mouseDown(*card_, clientPoint(event), (event->modifiers() & Qt::ShiftModifier) != 0);
}

void CardWidget::mouseMoveEvent(QMouseEvent* event) {
  if (card_) browser_.mouseMove(*card_, clientPoint(event));
}

void CardWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (card_)
    browser_.mouseUp(*card_, clientPoint(event), event->button() == Qt::RightButton);
}

// Qt has already moved the slider by its own step when this runs, but takes over the value only
// afterwards. Putting the slider at the card's position therefore makes the bar end where the
// browser really scrolled to.
void CardWidget::scrollAction(QScrollBar* bar, int action) {
  if (!card_) return;
  ScrollCode code = ScrollCode::Ignored;
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: code = ScrollCode::LineUp; break;
    case QAbstractSlider::SliderSingleStepAdd: code = ScrollCode::LineDown; break;
    case QAbstractSlider::SliderPageStepSub: code = ScrollCode::PageUp; break;
    case QAbstractSlider::SliderPageStepAdd: code = ScrollCode::PageDown; break;
    case QAbstractSlider::SliderToMinimum: code = ScrollCode::Top; break;
    case QAbstractSlider::SliderToMaximum: code = ScrollCode::Bottom; break;
    default: return;  // dragging the thumb: the release moves the view
  }
  if (bar == vertical_) browser_.scrollVertically(*card_, code, 0);
  else browser_.scrollHorizontally(*card_, code, 0);
  // The scrolling call may have led to destroy(), which clears card_.
  if (!card_) return;
  // The slider follows the card, not its own step.
  bar->setSliderPosition(bar == vertical_ ? card_->vertical.position : card_->horizontal.position);
}

}  // namespace kenmo::ui
