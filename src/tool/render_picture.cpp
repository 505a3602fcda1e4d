/*
 * Turns drawing code or a palette image into a picture file. For drawings, encodePicture runs the
 * caller's paint function on a QImage, an SVG generator or a PDF writer, with the encoded bytes
 * collected in a memory buffer. Both public writers pass finished bytes to writeFileSafely, so a
 * picture that cannot be encoded leaves the output path untouched.
 */
#include "tool/render_picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

#include "images/palette_png_writer.h"
#include "ui/draw/qt_canvas.h"

namespace kenmo::tool {
namespace {

// Only s is folded, and only its ASCII letters, so lowerSuffix must already be lower case. "A.PNG"
// matches ".png" because 'P' (80) plus 32 is 'p' (112).
bool endsWithIgnoringCase(std::string_view s, std::string_view lowerSuffix) {
  if (s.size() < lowerSuffix.size()) return false;
  std::string_view tail = s.substr(s.size() - lowerSuffix.size());
  for (std::size_t i = 0; i < tail.size(); ++i) {
    char c = tail[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c) != lowerSuffix[i]) return false;
  }
  return true;
}

// Paints on an active painter: white ground, then the picture.
bool paintOn(QPainter& painter, std::int32_t width, std::int32_t height,
             const std::function<void(Canvas&)>& paint) {
  if (!painter.isActive()) return false;
  painter.fillRect(QRect(0, 0, width, height), Qt::white);
  QtCanvas canvas(painter);
  paint(canvas);
  return true;
}

// The picture's file bytes, painted in memory; false when Qt could not make them.
bool encodePicture(QBuffer& buffer, PictureFormat format, std::int32_t width,
                   std::int32_t height, const std::function<void(Canvas&)>& paint) {
  switch (format) {
    case PictureFormat::Png: {
      QImage image(width, height, QImage::Format_RGB32);
      // QImage is null for a zero or negative size or when its memory cannot be allocated.
      if (image.isNull()) return false;
      {
        // The inner scope ends the painter before the image is saved.
        QPainter painter(&image);
        if (!paintOn(painter, width, height, paint)) return false;
      }
      return image.save(&buffer, "PNG");
    }
    case PictureFormat::Svg: {
      QSvgGenerator svg;
      svg.setOutputDevice(&buffer);
      svg.setSize(QSize(width, height));
      svg.setViewBox(QRect(0, 0, width, height));
      QPainter painter;
      if (!painter.begin(&svg)) return false;
      bool ok = paintOn(painter, width, height, paint);
      // end() comes first so that it runs even when painting failed; it completes the document in
      // the buffer.
      return painter.end() && ok;
    }
    case PictureFormat::Pdf: {
      QPdfWriter pdf(&buffer);
      // At 72 dots per inch one painter unit is one point, so a 600 x 400 picture exactly fills a
      // page of 600 x 400 points.
      pdf.setResolution(72);
      pdf.setPageSize(QPageSize(QSizeF(width, height), QPageSize::Point));
      pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
      QPainter painter;
      if (!painter.begin(&pdf)) return false;
      bool ok = paintOn(painter, width, height, paint);
      return painter.end() && ok;
    }
  }
  return false;
}

}  // namespace

std::optional<PictureFormat> pictureFormatFor(std::string_view path) {
  if (endsWithIgnoringCase(path, ".png")) return PictureFormat::Png;
  if (endsWithIgnoringCase(path, ".svg")) return PictureFormat::Svg;
  if (endsWithIgnoringCase(path, ".pdf")) return PictureFormat::Pdf;
  return std::nullopt;
}

bool writePicture(const std::string& path, PictureFormat format, std::int32_t width,
                  std::int32_t height, const std::function<void(Canvas&)>& paint,
                  WriteFailure& failure, FileSystem& fs) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // Cleared before encoding, so a failure left from an earlier call is not taken for a write error
  // of this one.
  failure = {};
  if (!encodePicture(buffer, format, width, height, paint)) return false;
  buffer.close();
  // The span only borrows the bytes, which live until this call has returned.
  return writeFileSafely(
      path, std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size()))),
      failure, {}, fs);
}

bool writePalettePng(const std::string& path, const Dib& dib, WriteFailure& failure,
                     FileSystem& fs) {
  failure = {};
  std::optional<std::vector<std::uint8_t>> png = encodePalettePng(dib);
  if (!png) return false;
  return writeFileSafely(path, std::as_bytes(std::span(*png)), failure, {}, fs);
}

}  // namespace kenmo::tool
