// A PDF print device made in memory: the pages of a print job go into a buffer, and the finished
// document is written to its file in one piece (writeOutputFile), whether the job came from the
// print dialog's PDF output or from kenmo-tool.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPdfWriter>
#include <memory>
#include <string>

namespace kenmo {

// The resolution of PDF pages printed by the tool: a laser printer's 300 dots per inch.
inline constexpr int kPdfPrintResolution = 300;

class PdfPrintDevice {
 public:
  // Pages laid out by `layout` (paper, orientation, margins) at `resolution` pixels per inch.
  PdfPrintDevice(const QPageLayout& layout, int resolution, const QString& title);
  QPdfWriter& device() { return *writer_; }
  // Writes the document to `path`; false with the system's reason in `error`. Call after the
  // job's painter has ended.
  bool save(const std::string& path, std::string& error);

 private:
  QByteArray bytes_;
  QBuffer buffer_;
  std::unique_ptr<QPdfWriter> writer_;
};

// Portrait pages of A4 or, with `letter`, US Letter, without margins of their own.
QPageLayout pdfPrintLayout(bool letter);

}  // namespace kenmo
