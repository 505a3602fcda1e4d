/*
 * Runs an export through a print job on a PDF device and saves the file only once the job has
 * finished successfully.
 */
#include "tool/export_print.h"

#include <cstdio>

#include "tool/tool_command.h"
#include "tool/tool_gui.h"
#include "ui/draw/pdf_print_device.h"
#include "ui/draw/qt_print_job.h"

namespace kenmo::tool {

int printExportToPdf(Dataset& ds, const ExportChoices& choices, const std::string& path,
                     bool letter) {
  // Constructed first and so destroyed last, since the Qt printing objects below depend on it.
  ToolGuiApplication app;
  PdfPrintDevice pdf(pdfPrintLayout(letter), kPdfPrintResolution, "KENMO");
  bool printed = false;
  {
    QtPrintJob job(pdf.device());
    if (!job.started()) {
      std::fprintf(stderr, "export: cannot print to %s\n", path.c_str());
      return kExitFailure;
    }
    printed = printExportObjects(ds, choices, job) == 1;
    // finish() stands on the left so that it runs even when printing failed; && would otherwise
    // skip it.
    printed = job.finish() && printed;
  }
  if (!printed) return kExitFailure;
  std::string error;
  if (!pdf.save(path, error)) {
    std::fprintf(stderr, "export: cannot write %s: %s\n", path.c_str(), error.c_str());
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace kenmo::tool
