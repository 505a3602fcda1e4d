// The About dialog (121): version, machine description and the help hint.
#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace kenmo::ui {

class AboutDialog : public QDialog {
 public:
  explicit AboutDialog(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Fills controls 1019..1022 with the current figures.
  void refreshFigures();

  QTimer* refresh_;
};

}  // namespace kenmo::ui
