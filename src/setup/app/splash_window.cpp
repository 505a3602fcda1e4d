#include "setup/app/splash_window.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QVBoxLayout>

#include "setup/app/qt_text.h"

namespace kenmo::setup {
namespace {

QColor toColor(const Rgb& c) {
  return QColor(c.r, c.g, c.b);
}

}  // namespace

SplashWindow::SplashWindow(const std::string& text, const SplashStyle& style)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint) {
  // The title of the old, never visible main window; this is the loader's only window here.
  setWindowTitle(QStringLiteral("VEDOVOVAVUZIDA"));
  QPalette back = palette();
  back.setColor(QPalette::Window, toColor(style.brush));
  setPalette(back);
  setAutoFillBackground(true);

  auto* label = new QLabel(toQString(text), this);
  QFont font(QStringLiteral("Times New Roman"), 18);
  font.setStyleHint(QFont::Serif);
  label->setFont(font);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignCenter);
  // The text background lies behind the line only; the brush fills the rest of the window.
  QPalette line = label->palette();
  line.setColor(QPalette::WindowText, toColor(style.text));
  line.setColor(QPalette::Window, toColor(style.background));
  label->setPalette(line);
  label->setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 16, 24, 16);
  layout->addWidget(label, 0, Qt::AlignCenter);
  adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    move(area.center() - rect().center());
  }
}

}  // namespace kenmo::setup
