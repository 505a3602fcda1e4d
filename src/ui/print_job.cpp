/*
 * Runs a print job with a cancel box beside it. PrintJob asks for the printer, chooses the paint
 * device, opens the job and shows the box. Through keepGoing the job lets events in, learns
 * whether Cancel was clicked and updates the page number. end() finishes the job, hides the box
 * and saves the PDF if one was made. The printer belongs to PrintSettings, so its settings carry
 * over from one job to the next.
 */
#include "ui/print_job.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/dialog_controls.h"
#include "ui/draw/pdf_print_device.h"
#include "ui/draw/qt_print_job.h"

namespace kenmo::ui {
namespace {

constexpr int kCannotWrite = 6;

// Lets the program's events through while a job prints, as the old abort procedure did, so that
// the cancel box can be clicked.
void letEventsThrough() {
  QApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace

PrintSettings::PrintSettings() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

PrintSettings::~PrintSettings() = default;

void PrintSettings::setup() {
  // The dialog works on the held printer itself, so accepted changes reach the next PrintJob
  // without being copied.
  QPageSetupDialog dialog(printer_.get(), QApplication::activeWindow());
  dialog.setWindowTitle("Print Setup");
  dialog.exec();
}

PrintCancelBox::PrintCancelBox(const QString& device, const QString& port, QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName("PRINT");
  setWindowTitle("Printing");
  auto* layout = new QVBoxLayout(this);
  text_ = new QLabel(QString("Now printing\nto %1 on %2").arg(device, port));
  text_->setAlignment(Qt::AlignCenter);
  page_ = new QLabel;
  page_->setAlignment(Qt::AlignCenter);
  auto* cancel = new QPushButton("Cancel");
  setControlId(cancel, 2);
  layout->addWidget(text_);
  layout->addWidget(page_);
  layout->addWidget(cancel, 0, Qt::AlignCenter);
  // The box is hidden, not destroyed, because keepGoing still has to read the flag to stop the
  // job.
  connect(cancel, &QPushButton::clicked, this, [this] {
    cancelled_ = true;
    hide();  // the owner takes input again
  });
  showPage(1);
  // Modeless: the job goes on drawing; only the owner is kept from input.
  setWindowModality(Qt::WindowModal);
}

void PrintCancelBox::showPage(int page) {
  page_->setText(QString("Page %1").arg(page));
}

QString PrintCancelBox::text() const {
  return text_->text();
}
QString PrintCancelBox::pageText() const {
  return page_->text();
}

void PrintCancelBox::closeEvent(QCloseEvent* event) {
  // The box has no Close command; only Cancel or the end of the job closes it.
  if (isVisible() && !cancelled_) event->ignore();
}

void PrintCancelBox::keyPressEvent(QKeyEvent* event) {
  // QDialog answers Escape with reject(), which would hide the box and leave cancelled_ false
  // while the job went on. Clicking the button instead makes Escape the same as Cancel.
  if (event->key() == Qt::Key_Escape) {
    findControl<QPushButton>(this, 2)->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

PrintJob::PrintJob(PrintSettings& settings, QWidget* owner, const QString& documentName, Host& host)
    : host_(host) {
  QPrinter& printer = settings.printer();
  QPrintDialog dialog(&printer, owner);
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize |
                    QAbstractPrintDialog::PrintCollateCopies);
  // Each early return leaves job_ null, which started() reports as false: the dialog was
  // cancelled, a PDF has no file name, or the job did not start on its device.
  if (dialog.exec() != QDialog::Accepted) return;

  printer.setDocName(documentName);
  QPagedPaintDevice* device = &printer;
  QString name = printer.printerName();
  QString port = printer.outputFileName().isEmpty() ? QString("default") : printer.outputFileName();
  if (printer.outputFormat() == QPrinter::PdfFormat) {
    // A PDF is made in memory and written in one piece when the job ends.
    if (printer.outputFileName().isEmpty()) return;
    pdf_ =
        std::make_unique<PdfPrintDevice>(printer.pageLayout(), printer.resolution(), documentName);
    pdfPath_ = printer.outputFileName().toStdString();
    device = &pdf_->device();
    if (name.isEmpty()) name = "PDF";
  }
  job_ = std::make_unique<QtPrintJob>(*device);
  if (!job_->started()) {
    job_.reset();
    return;
  }
  box_ = std::make_unique<PrintCancelBox>(name, port, owner);
  box_->show();
  letEventsThrough();
  // Events are handled before the flag is read, so a click already waiting stops the job at this
  // call. The lambda holds this, so the PrintJob must stay at its address while the job runs.
  job_->keepGoing = [this](int nextPage) {
    letEventsThrough();
    if (box_->cancelled()) return false;
    box_->showPage(nextPage);
    return true;
  };
}

PrintJob::~PrintJob() = default;

bool PrintJob::started() const {
  return job_ != nullptr;
}

bool PrintJob::end() {
  // A job that never started has no box_ either, so this test must come first. It also makes a
  // second call return false, since job_ is reset below.
  if (!job_) return false;
  bool completed = job_->finish();
  if (box_->isVisible()) box_->hide();
  if (pdf_) {
    std::string error;
    if (!pdf_->save(pdfPath_, error)) {
      host_.reportMessage(kCannotWrite);
      completed = false;
    }
  }
  job_.reset();
  return completed;
}

}  // namespace kenmo::ui
