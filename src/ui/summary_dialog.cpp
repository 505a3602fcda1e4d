/*
 * Presents the dataset's figures on screen and on paper from the same source, summaryRows(). The
 * constructor fills the form once, while print() asks for the rows again and draws them with
 * drawSummary() at fixed columns. Paths go into a PathLabel, which keeps the full string and shows
 * as much of it as fits. The dialog holds references to the dataset, print settings and host, so
 * these must outlive it.
 */
#include "ui/summary_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/cp1252.h"
#include "store/summary.h"
#include "ui/dialog_controls.h"
#include "ui/draw/qt_print_job.h"
#include "ui/print_job.h"

namespace kenmo::ui {
namespace {

// A path wider than this is elided rather than widening the window past most screens.
constexpr int kWidestPath = 640;

QString text(const std::string& bytes) { return QString::fromStdString(cp1252ToUtf8(bytes)); }

// The rows whose values are file or directory paths.
bool isPathRow(const std::string& label) {
  // These labels must match those made by summaryRows() exactly; a path row that no longer matched
  // would lose its eliding and, when empty, turn into a heading.
  return label == "Dataset file" || label == "Default path" || label == "Current path";
}

}  // namespace

void drawSummary(Canvas& canvas, const std::vector<SummaryRow>& rows) {
  // The save and restore pair keeps the font and background mode from leaking into later drawing
  // on the canvas.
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

PathLabel::PathLabel(const QString& path, QWidget* parent) : QLabel(parent), path_(path) {
  setToolTip(path_);
  setTextInteractionFlags(Qt::TextSelectableByMouse);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  // Gives the label its first text before any resize event has arrived.
  elide(sizeHint().width());
}

// Measures the whole path, not the shown text, or the hint would shrink with every elision. With
// no margin, a path 200 wide asks for 204, and one 900 wide asks for 640.
QSize PathLabel::sizeHint() const {
  const int width = fontMetrics().horizontalAdvance(path_) + 2 * margin() + 4;
  return {std::min(width, kWidestPath), QLabel::sizeHint().height()};
}

// Room for about eight ellipses, so that a layout may squeeze the label far below the width of its
// path.
QSize PathLabel::minimumSizeHint() const {
  return {fontMetrics().horizontalAdvance("…") * 8, QLabel::minimumSizeHint().height()};
}

void PathLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  elide(width());
}

void PathLabel::elide(int room) {
  // Takes off the same margins and 4 pixels that sizeHint() adds, so a label given its full hint
  // shows the path uncut: 204 - 4 = 200.
  setText(fontMetrics().elidedText(path_, Qt::ElideMiddle, room - 2 * margin() - 4));
}

void PathLabel::contextMenuEvent(QContextMenuEvent* event) {
  // What is seen may be elided; copying gives the whole path.
  QMenu menu(this);
  menu.addAction("&Copy Path", [this] { QApplication::clipboard()->setText(path_); });
  menu.exec(event->globalPos());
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
  auto* layout = new QVBoxLayout(this);
  // The window takes the size its contents ask for, however long the paths are.
  layout->setSizeConstraint(QLayout::SetMinimumSize);
  form_ = new QFormLayout;
  form_->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
  form_->setLabelAlignment(Qt::AlignLeft);
  form_->setHorizontalSpacing(16);
  layout->addLayout(form_);
  layout->addStretch(1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  setControlId(buttons->button(QDialogButtonBox::Ok), 1);
  auto* printButton = buttons->addButton("&Print", QDialogButtonBox::ActionRole);
  setControlId(printButton, 106);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(printButton, &QPushButton::clicked, this, [this] { this->print(); });
  layout->addWidget(buttons);
  fill();
  // Opened at the size the contents ask for (a long path up to its widest), not a fraction of
  // the screen.
  resize(sizeHint());
}

bool SummaryDialog::print() {
  PrintJob job(print_, this, "KENMO", host_);
  // A job that did not start has no surface to draw on, so this test must come first.
  if (!job.started()) return false;
  drawSummary(job.job().surface(), summaryRows(dataset_, searchObjects_));
  return job.end();
}

void SummaryDialog::fill() {
  for (const SummaryRow& row : summaryRows(dataset_, searchObjects_)) {
    // An empty value marks a heading, except on path rows: a path may be empty and still keeps its
    // label and field.
    if (row.value.empty() && !isPathRow(row.label)) {
      auto* heading = new QLabel(text(row.label));
      QFont bold = heading->font();
      bold.setBold(true);
      heading->setFont(bold);
      form_->addRow(heading);
      continue;
    }
    QLabel* value = nullptr;
    if (isPathRow(row.label)) {
      value = new PathLabel(text(row.value));
    } else {
      value = new QLabel(text(row.value));
      value->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    form_->addRow(text(row.label), value);
  }
}

}  // namespace kenmo::ui
