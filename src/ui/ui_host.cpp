#include "ui/ui_host.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QSpacerItem>
#include <QWidget>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/cp1252.h"
#include "shell/message_table.h"

namespace kenmo::ui {
namespace {

// Room for the window manager's buttons and margins beside a title.
constexpr int kTitleBarButtonsWidth = 140;

QString fromBytes(std::string_view bytes) {
  return QString::fromStdString(cp1252ToUtf8(bytes));
}

// The window a box belongs to: the active one, else the main window. Owned, the box stays above
// it under a window manager instead of sinking behind it.
QWidget* boxOwner() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && qobject_cast<QMainWindow*>(w)) return w;
  return nullptr;
}

// Wide enough that the window manager's title bar shows the whole title beside its buttons.
void fitTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (!grid) return;
  const QFontMetrics metrics(QApplication::font("QWorkspaceTitleBar"));
  const int width = metrics.horizontalAdvance(box.windowTitle()) + kTitleBarButtonsWidth;
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

// Shows a box owned by the active window and gives the keyboard focus back to whoever had it.
QMessageBox::StandardButton showBox(QMessageBox::Icon icon, std::string_view title,
                                    const QString& text, QMessageBox::StandardButtons buttons) {
  QPointer<QWidget> focus = QApplication::focusWidget();
  // The wait cursor must not stay over the box.
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  // On the heap and watched: should its owner be destroyed while it is open, the box goes with
  // it rather than being destroyed twice.
  QPointer<QMessageBox> box = new QMessageBox(icon, fromBytes(title), text, buttons, boxOwner());
  box->setWindowModality(Qt::ApplicationModal);
  fitTitle(*box);
  auto answer = static_cast<QMessageBox::StandardButton>(box->exec());
  delete box.data();
  if (focus) {
    // Its window first: focus given to a widget of an inactive window is not seen.
    focus->window()->activateWindow();
    focus->setFocus();
  }
  return answer;
}

QMessageBox::StandardButton showBox(QMessageBox::Icon icon, std::string_view title,
                                    std::string_view text, QMessageBox::StandardButtons buttons) {
  return showBox(icon, title, fromBytes(text), buttons);
}

// Notes Escape presses for stopRequested(). Presses a dialog takes for itself do not count, and
// the key still reaches its window.
class EscapeWatcher : public QObject {
 public:
  using QObject::QObject;
  bool takePress() { return std::exchange(pressed_, false); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && !QApplication::activeModalWidget())
      pressed_ = true;
    return QObject::eventFilter(watched, event);
  }

 private:
  bool pressed_ = false;
};

}  // namespace

void UiHost::reportMessage(int number) {
  showBox(QMessageBox::Warning, messageTitle(number), messageText(number), QMessageBox::Ok);
}

void UiHost::reportMessageDetail(int number, std::string_view detail) {
  // The detail names files as the system spells them (UTF-8), not in dataset bytes.
  showBox(QMessageBox::Warning, messageTitle(number),
          fromBytes(messageText(number)) + "\n\n" + QString::fromUtf8(detail.data(), detail.size()),
          QMessageBox::Ok);
}

void UiHost::reportText(std::string_view title, std::string_view text) {
  showBox(QMessageBox::Warning, title, text, QMessageBox::Ok);
}

Answer UiHost::ask(BoxKind kind, std::string_view title, std::string_view text) {
  switch (kind) {
    case BoxKind::Confirmation:
      return showBox(QMessageBox::Warning, title, text, QMessageBox::Ok | QMessageBox::Cancel) ==
                     QMessageBox::Ok
                 ? Answer::Ok
                 : Answer::Cancel;
    case BoxKind::MultipleEdit:
      return showBox(QMessageBox::Question, title, text, QMessageBox::Ok | QMessageBox::Cancel) ==
                     QMessageBox::Ok
                 ? Answer::Ok
                 : Answer::Cancel;
    case BoxKind::Question:
      return showBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No) ==
                     QMessageBox::Yes
                 ? Answer::Yes
                 : Answer::No;
    case BoxKind::SaveQuestion:
      switch (showBox(QMessageBox::Warning, title, text,
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes:
          return Answer::Yes;
        case QMessageBox::No:
          return Answer::No;
        default:
          return Answer::Cancel;
      }
  }
  return Answer::Cancel;
}

UiHost::UiHost() = default;
UiHost::~UiHost() = default;

bool UiHost::reportProgress(std::int64_t done, std::int64_t total) {
  constexpr int kSteps = 1000;
  if (!progress_) {
    progress_ = std::make_unique<QProgressDialog>(QStringLiteral("Reading the file..."),
                                                  QStringLiteral("Cancel"), 0, kSteps);
    progress_->setWindowTitle(QStringLiteral("KENMO"));
    progress_->setWindowModality(Qt::ApplicationModal);
    progress_->setMinimumDuration(500);
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
  }
  const std::int64_t step = total > 0 ? done * kSteps / total : 0;
  progress_->setValue(static_cast<int>(std::clamp<std::int64_t>(step, 0, kSteps)));
  // The dialog is modal: the events delivered here reach only it, so Cancel is seen.
  QCoreApplication::processEvents();
  return !progress_->wasCanceled();
}

void UiHost::endProgress() {
  progress_.reset();
}

bool UiHost::stopRequested() {
  // Long operations poll this; pending events are delivered so that an Escape press is seen.
  static EscapeWatcher* watcher = [] {
    auto* w = new EscapeWatcher(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(w);
    return w;
  }();
  QCoreApplication::processEvents();
  return watcher->takePress();
}

void UiHost::setWaitCursor(bool busy) {
  if (busy) {
    stopRequested();  // a press from before the operation must not stop it
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  } else {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  }
}

}  // namespace kenmo::ui
