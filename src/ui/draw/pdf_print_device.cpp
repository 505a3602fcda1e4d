/*
 * Collects a PDF in memory and writes it to a file in one go. The constructor opens the buffer
 * before the writer is attached to it; the job then paints on device(), and save() hands over the
 * finished bytes.
 */
#include "ui/draw/pdf_print_device.h"

#include <QMarginsF>
#include <QPageSize>
#include <string_view>

#include "shell/export_output_file.h"

namespace kenmo {

PdfPrintDevice::PdfPrintDevice(const QPageLayout& layout, int resolution, const QString& title)
    : buffer_(&bytes_) {
  buffer_.open(QIODevice::WriteOnly);
  writer_ = std::make_unique<QPdfWriter>(&buffer_);
  writer_->setResolution(resolution);
  writer_->setPageLayout(layout);
  writer_->setTitle(title);
  writer_->setCreator("KENMO");
}

bool PdfPrintDevice::save(const std::string& path, std::string& error) {
  // Ends writing before bytes_ is read; nothing can be painted into the document after this.
  buffer_.close();
  return writeOutputFile(
      path, std::string_view(bytes_.constData(), static_cast<std::size_t>(bytes_.size())), error);
}

QPageLayout pdfPrintLayout(bool letter) {
  return QPageLayout(QPageSize(letter ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(0, 0, 0, 0));
}

}  // namespace kenmo
