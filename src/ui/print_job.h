// Printing from the program: the print settings kept for the run (Print Setup changes them and
// every print job starts from them), and the print job with its "PRINT" cancel box, from the print
// dialog to the last page.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>
#include <string>

#include "platform/host.h"

class QLabel;
class QPrinter;

namespace kenmo {
class PdfPrintDevice;
class QtPrintJob;
}  // namespace kenmo

namespace kenmo::ui {

// The program's one printer record: cleared at start-up, released at shut-down.
class PrintSettings {
 public:
  PrintSettings();
  ~PrintSettings();
  PrintSettings(const PrintSettings&) = delete;
  PrintSettings& operator=(const PrintSettings&) = delete;

  QPrinter& printer() { return *printer_; }
  // Print Setup: the page set-up dialog on these settings, owned by the window with the focus;
  // what is chosen stays in effect for later print jobs.
  void setup();

 private:
  std::unique_ptr<QPrinter> printer_;
};

// The modeless "PRINT" box (caption "Printing"): where the job goes, the page being printed and
// Cancel, which sets the cancel flag and closes the box. It has no Close command of its own, and
// keeps its owner from input while it is open.
class PrintCancelBox : public QDialog {
 public:
  PrintCancelBox(const QString& device, const QString& port, QWidget* owner);
  bool cancelled() const { return cancelled_; }
  // The line "Page N", as pages finish.
  void showPage(int page);
  QString text() const;
  QString pageText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* text_ = nullptr;
  QLabel* page_ = nullptr;
  bool cancelled_ = false;
};

// One print job: the print dialog on the settings (no selection or page range), the cancel box
// and an abort procedure that lets the program's events through between pages. A job printed to a
// PDF file is made in memory and written when it ends.
class PrintJob {
 public:
  // Runs the print dialog; started() is false when it was cancelled or the printer could not be
  // drawn on.
  PrintJob(PrintSettings& settings, QWidget* owner, const QString& documentName, Host& host);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  bool started() const;
  QtPrintJob& job() { return *job_; }
  // Ends the document and closes the box; false when the user cancelled (the printed part stays
  // printed) or the PDF file could not be written (message 6).
  bool end();

 private:
  Host& host_;
  std::unique_ptr<PdfPrintDevice> pdf_;
  std::string pdfPath_;
  std::unique_ptr<QtPrintJob> job_;
  std::unique_ptr<PrintCancelBox> box_;
};

}  // namespace kenmo::ui
