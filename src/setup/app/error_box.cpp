#include "setup/app/error_box.h"

#include <QApplication>
#include <QMessageBox>

#include "setup/app/qt_text.h"

namespace kenmo::setup {

void showErrorBox(const std::string& caption, const std::string& text) {
  QApplication::beep();
  QMessageBox box(QMessageBox::NoIcon, toQString(caption), toQString(text), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace kenmo::setup
