#include "ui/summary_dialog.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialog_controls.h"
#include "ui/draw/qt_canvas.h"
#include "ui/draw/qt_print_job.h"
#include "ui/print_job.h"

namespace kenmo::ui {

void drawSummary(Canvas& canvas, const std::vector<SummaryRow>& rows) {
  canvas.save();
  Font font;
  font.height = kSummaryFontHeight;
  font.pitchAndFamily = kVariablePitch | kFamilySwiss;
  canvas.selectFont(font);
  canvas.setBackgroundMode(BackgroundMode::Transparent);
  for (const SummaryRow& row : rows) {
    canvas.textOut(Point{kSummaryLabelX, row.y}, row.label);
    if (!row.value.empty()) canvas.textOut(Point{kSummaryValueX, row.y}, row.value);
  }
  canvas.restore();
}

SummaryDialog::SummaryDialog(const Dataset& dataset, std::int64_t searchObjects,
                             PrintSettings& print, Host& host, QWidget* parent)
    : QDialog(parent),
      dataset_(dataset),
      searchObjects_(searchObjects),
      print_(print),
      host_(host) {
  setObjectName("STATS");
  setWindowTitle("Summary Information");
  setMinimumSize(460, 340);
  auto* layout = new QVBoxLayout(this);
  layout->addStretch(1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  setControlId(buttons->button(QDialogButtonBox::Ok), 1);
  auto* printButton = buttons->addButton("&Print", QDialogButtonBox::ActionRole);
  setControlId(printButton, 106);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(printButton, &QPushButton::clicked, this, [this] { this->print(); });
  layout->addWidget(buttons);
}

bool SummaryDialog::print() {
  PrintJob job(print_, this, "KENMO", host_);
  if (!job.started()) return false;
  drawSummary(job.job().surface(), summaryRows(dataset_, searchObjects_));
  return job.end();
}

void SummaryDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  QtCanvas canvas(painter);
  drawSummary(canvas, summaryRows(dataset_, searchObjects_));
}

}  // namespace kenmo::ui
