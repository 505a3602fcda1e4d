// The "Summary Information" window (template STATS): the dataset's figures, redrawn on every paint.
#pragma once

#include <QDialog>

#include "store/dataset.h"

namespace kenmo::ui {

class SummaryDialog : public QDialog {
 public:
  SummaryDialog(const Dataset& dataset, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Dataset& dataset_;
};

}  // namespace kenmo::ui
