// The "Summary Information" window (template STATS): the dataset's figures as a two-column form
// of labels and values that grows with them, with OK (1) and Print (106), which prints the same
// figures.
#pragma once

#include <QDialog>
#include <QLabel>
#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/host.h"
#include "store/dataset.h"
#include "store/summary.h"

class QFormLayout;

namespace kenmo::ui {

class PrintSettings;

// Draws the figures on `canvas` in its logical units (drawSummary): the sans-serif font 15 units
// high, labels and values at their columns, on a transparent background.
void drawSummary(Canvas& canvas, const std::vector<SummaryRow>& rows);

// A path shown in one line: elided in the middle when it does not fit, the whole path as its
// tool tip and in what it copies.
class PathLabel : public QLabel {
 public:
  explicit PathLabel(const QString& path, QWidget* parent = nullptr);
  const QString& path() const { return path_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void elide(int room);
  QString path_;
};

class SummaryDialog : public QDialog {
 public:
  // `searchObjects` is the number of entries the search window lists.
  SummaryDialog(const Dataset& dataset, std::int64_t searchObjects, PrintSettings& print,
                Host& host, QWidget* parent = nullptr);

  QFormLayout* form() const { return form_; }
  // Print: a print job titled "KENMO" at 100 logical units per inch with the figures on it;
  // false when it was cancelled or failed.
  bool print();

 private:
  void fill();

  const Dataset& dataset_;
  std::int64_t searchObjects_;
  PrintSettings& print_;
  Host& host_;
  QFormLayout* form_ = nullptr;
};

}  // namespace kenmo::ui
