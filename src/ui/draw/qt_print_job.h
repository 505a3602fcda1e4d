// A print job on a paged Qt device (a printer, or a PDF writer): the painter and the QtCanvas on
// it, set to 100 logical units per inch, page ends with the abort procedure asked between pages,
// and the page geometry the printed text lines are laid out by.
#pragma once

#include <QPagedPaintDevice>
#include <QPainter>
#include <functional>
#include <memory>

#include "platform/canvas.h"
#include "shell/export_choices.h"
#include "shell/export_print_sink.h"
#include "store/dataset.h"

namespace kenmo {

class QtCanvas;

class QtPrintJob {
 public:
  // Begins the document on `device`, which must outlive the job; see started().
  explicit QtPrintJob(QPagedPaintDevice& device);
  ~QtPrintJob();
  QtPrintJob(const QtPrintJob&) = delete;
  QtPrintJob& operator=(const QtPrintJob&) = delete;

  // False when the device could not be painted on (no printer, a file that cannot be made).
  bool started() const { return canvas_ != nullptr; }
  // The drawing surface: isotropic, 100 logical units to the inch across and down.
  Canvas& surface();
  // The export's page on this device: its printable pixels and vertical resolution.
  PrintPage exportPage() const;

  // Ends the page and begins the next, unless the abort procedure says to stop: then no page is
  // begun, the job counts as cancelled and false is returned.
  bool newPage();
  // The number of the page being drawn, from 1.
  int page() const { return page_; }
  bool cancelled() const { return cancelled_; }

  // Ends the last page and the document, asking the abort procedure once more. True when the job
  // was neither cancelled nor failed; what was printed stays printed either way.
  bool finish();

  // The abort procedure: after each finished page, with the number of the next one; false
  // cancels the rest of the job.
  std::function<bool(int nextPage)> keepGoing;

 private:
  bool askToGoOn();

  QPagedPaintDevice& device_;
  QPainter painter_;
  std::unique_ptr<QtCanvas> canvas_;
  int page_ = 1;
  bool cancelled_ = false;
  bool finished_ = false;
};

// Prints the export `choices` selects on the job's pages, lines laid out as PrintTextLines does
// (device units, the print font, page breaks). 1 when every line was printed, 0 when the job was
// cancelled or memory ran out.
int printExportObjects(Dataset& ds, const ExportChoices& choices, QtPrintJob& job);

}  // namespace kenmo
