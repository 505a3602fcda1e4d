/*
 * Runs one painter over a paged device from construction to finish(), with cancelled_ carrying a
 * refusal or a failed page break through to the final result. Dropping canvas_ in finish() also
 * makes started() false, so surface() may be used only between a successful start and finish().
 */
#include "ui/draw/qt_print_job.h"

#include "shell/export_objects.h"
#include "ui/draw/qt_canvas.h"

namespace kenmo {

QtPrintJob::QtPrintJob(QPagedPaintDevice& device) : device_(device) {
  if (!painter_.begin(&device_)) return;
  canvas_ = std::make_unique<QtCanvas>(painter_);
  // At 600 dots per inch, 100 logical units span 600 device pixels, so 50 units come to 300.
  const int perInch = device_.logicalDpiX();
  canvas_->setMapMode(MapMode::Isotropic);
  canvas_->setWindowExt(Size{100, 100});
  canvas_->setViewportExt(Size{perInch, perInch});
}

QtPrintJob::~QtPrintJob() {
  if (started() && !finished_) {
    canvas_.reset();
    painter_.end();
  }
}

Canvas& QtPrintJob::surface() {
  return *canvas_;
}

PrintPage QtPrintJob::exportPage() const {
  return printPage(device_.width(), device_.height(), device_.logicalDpiY());
}

// An unset keepGoing never cancels, and once cancelled the procedure is not asked again.
bool QtPrintJob::askToGoOn() {
  if (!cancelled_ && keepGoing && !keepGoing(page_ + 1)) cancelled_ = true;
  return !cancelled_;
}

bool QtPrintJob::newPage() {
  if (!started() || finished_ || !askToGoOn()) return false;
  if (!device_.newPage()) {
    cancelled_ = true;
    return false;
  }
  ++page_;
  return true;
}

bool QtPrintJob::finish() {
  if (!started() || finished_) return false;
  askToGoOn();
  finished_ = true;
  canvas_.reset();
  const bool ended = painter_.end();
  return ended && !cancelled_;
}

int printExportObjects(Dataset& ds, const ExportChoices& choices, QtPrintJob& job) {
  if (!job.started()) return 0;
  ExportPrintSink sink(job.surface(), job.exportPage(), [&job] { return job.newPage(); });
  return exportObjects(ds, choices, sink);
}

}  // namespace kenmo
