#include "ui/summary_dialog.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/cp1252.h"
#include "store/summary.h"
#include "ui/dialog_controls.h"

namespace kenmo::ui {

SummaryDialog::SummaryDialog(const Dataset& dataset, std::int64_t searchObjects, QWidget* parent)
    : QDialog(parent), dataset_(dataset), searchObjects_(searchObjects) {
  setWindowTitle("Summary Information");
  setMinimumSize(460, 340);
  auto* layout = new QVBoxLayout(this);
  layout->addStretch(1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  setControlId(buttons->button(QDialogButtonBox::Ok), 1);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
}

void SummaryDialog::paintEvent(QPaintEvent* event) {
  QDialog::paintEvent(event);
  QPainter painter(this);
  QFont font("Sans Serif");
  font.setPixelSize(kSummaryFontHeight);
  painter.setFont(font);
  for (const SummaryRow& row : summaryRows(dataset_, searchObjects_)) {
    int baseline = row.y + painter.fontMetrics().ascent();
    painter.drawText(kSummaryLabelX, baseline, QString::fromStdString(cp1252ToUtf8(row.label)));
    painter.drawText(kSummaryValueX, baseline, QString::fromStdString(cp1252ToUtf8(row.value)));
  }
}

}  // namespace kenmo::ui
