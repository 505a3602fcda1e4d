#include "setup/app/splash_window.h"

#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QVBoxLayout>

#include "setup/app/qt_text.h"

namespace kenmo::setup {
namespace {

QColor toColor(const Rgb& c) { return QColor(c.r, c.g, c.b); }

}  // namespace

SplashWindow::SplashWindow(const std::string& text, const SplashStyle& style)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      label_(new QLabel(toQString(text), this)) {
  // The title of the old, never visible main window; this is the loader's only window here.
  setWindowTitle(QStringLiteral("VEDOVOVAVUZIDA"));
  QPalette back = palette();
  back.setColor(QPalette::Window, toColor(style.brush));
  setPalette(back);
  setAutoFillBackground(true);

  QFont font(QStringLiteral("Times New Roman"), 18);
  font.setStyleHint(QFont::Serif);
  label_->setFont(font);
  label_->setTextFormat(Qt::PlainText);
  label_->setAlignment(Qt::AlignCenter);
  // The text background lies behind the line only; the brush fills the rest of the window.
  QPalette line = label_->palette();
  line.setColor(QPalette::WindowText, toColor(style.text));
  line.setColor(QPalette::Window, toColor(style.background));
  label_->setPalette(line);
  label_->setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(24, 16, 24, 16);
  layout->addWidget(label_, 0, Qt::AlignCenter);
  adjustSize();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect area = screen->availableGeometry();
    move(area.center() - rect().center());
  }
}

}  // namespace kenmo::setup
