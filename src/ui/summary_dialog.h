// The "Summary Information" window (template STATS): the dataset's figures, redrawn on every paint.
#pragma once

#include <QDialog>
#include <cstdint>

#include "store/dataset.h"

namespace kenmo::ui {

class SummaryDialog : public QDialog {
 public:
  // `searchObjects` is the number of entries the search window lists.
  SummaryDialog(const Dataset& dataset, std::int64_t searchObjects, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Dataset& dataset_;
  std::int64_t searchObjects_;
};

}  // namespace kenmo::ui
