/*
 * Builds the About box once in the constructor with its figure labels empty, then fills them when
 * the box is shown. Showing reads the figures at once and starts a timer that reads them again
 * every two seconds. The labels are not kept as members: refreshFigures finds them by control id,
 * so the ids given in the constructor and those looked up there must stay the same.
 */
#include "ui/about_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include "shell/system_info.h"
#include "ui/dialog_controls.h"

namespace kenmo::ui {
namespace {

constexpr const char* kVersion = "1.06";
constexpr const char* kHelpHint =
    "For general help press F1. For help with a specific command use Shift+F1 and then select "
    "the command.";

// The layout is already installed on the dialog, so adding the label makes the dialog its owner;
// callers must not delete the result.
QLabel* addLabel(QLayout* layout, int id, const QString& text) {
  auto* label = new QLabel(text);
  setControlId(label, id);
  layout->addWidget(label);
  return label;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent), refresh_(new QTimer(this)) {
  setWindowTitle("About KENMO");
  setModal(true);
  auto* layout = new QVBoxLayout(this);

  auto* header = new QHBoxLayout;
  auto* icon = new QLabel;
  icon->setPixmap(style()->standardIcon(QStyle::SP_DesktopIcon).pixmap(32, 32));
  setControlId(icon, 113);
  header->addWidget(icon);
  auto* title = new QLabel("<b>KENMO</b>");
  header->addWidget(title, 1);
  auto* version = new QLabel("v");
  setControlId(version, 1028);
  version->setText(version->text() + kVersion);
  header->addWidget(version);
  auto* icon2 = new QLabel;
  icon2->setPixmap(style()->standardIcon(QStyle::SP_FileDialogInfoView).pixmap(32, 32));
  setControlId(icon2, 114);
  header->addWidget(icon2);
  layout->addLayout(header);

  // Four empty labels, 1019 to 1022, stacked in the order refreshFigures fills them.
  for (int id = 1019; id <= 1022; ++id) {
    QLabel* figure = addLabel(layout, id, "");
    figure->setFont(QFont("Monospace"));
  }
  auto* hint = addLabel(layout, 0, kHelpHint);
  hint->setWordWrap(true);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  setControlId(ok, 1);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  layout->addWidget(buttons);
  ok->setDefault(true);
  ok->setFocus();

  // The figures change while the box is open; they are read afresh as the old box did on paint.
  connect(refresh_, &QTimer::timeout, this, &AboutDialog::refreshFigures);
}

void AboutDialog::showEvent(QShowEvent* event) {
  refreshFigures();
  // The timer first fires after 2000 ms, hence the direct read before it. Showing the box again
  // restarts the same timer.
  refresh_->start(2000);
  QDialog::showEvent(event);
}

void AboutDialog::refreshFigures() {
  // One reading serves all four labels, so they describe the same moment.
  SystemInfoLines info = readSystemInfo();
  findControl<QLabel>(this, 1019)->setText(QString::fromStdString(info.mode));
  findControl<QLabel>(this, 1020)->setText(QString::fromStdString(info.memory));
  findControl<QLabel>(this, 1021)->setText(QString::fromStdString(info.resources));
  findControl<QLabel>(this, 1022)->setText(QString::fromStdString(info.processor));
}

}  // namespace kenmo::ui
