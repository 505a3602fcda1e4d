// The "Summary Information" window (template STATS): the dataset's figures, redrawn on every
// paint, with OK (1) and Print (106), which prints the same figures.
#pragma once

#include <QDialog>
#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/host.h"
#include "store/dataset.h"
#include "store/summary.h"

namespace kenmo::ui {

class PrintSettings;

// Draws the figures on `canvas` in its logical units (drawSummary): the sans-serif font 15 units
// high, labels and values at their columns, on a transparent background.
void drawSummary(Canvas& canvas, const std::vector<SummaryRow>& rows);

class SummaryDialog : public QDialog {
 public:
  // `searchObjects` is the number of entries the search window lists.
  SummaryDialog(const Dataset& dataset, std::int64_t searchObjects, PrintSettings& print,
                Host& host, QWidget* parent = nullptr);

  // Print: a print job titled "KENMO" at 100 logical units per inch with the figures on it;
  // false when it was cancelled or failed.
  bool print();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Dataset& dataset_;
  std::int64_t searchObjects_;
  PrintSettings& print_;
  Host& host_;
};

}  // namespace kenmo::ui
