// Writing a picture painted on a QtCanvas to a PNG, SVG or PDF file of a given pixel size, and a
// palette image at its own size to a palette PNG.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "platform/dib.h"
#include "platform/safe_file_writer.h"

namespace kenmo::tool {

enum class PictureFormat { Png, Svg, Pdf };

// The format an output name asks for by its ending (".png", ".svg", ".pdf", any case).
std::optional<PictureFormat> pictureFormatFor(std::string_view path);

// Paints a white width x height picture with `paint` in memory and writes it through a
// SafeFileWriter on `fs`, so that an existing file is replaced only by a complete picture.
// False when the picture could not be made (failure.step None) or written (failure filled in).
// A PDF page is width x height points. Needs a QGuiApplication.
bool writePicture(const std::string& path, PictureFormat format, std::int32_t width,
                  std::int32_t height, const std::function<void(Canvas&)>& paint,
                  WriteFailure& failure, FileSystem& fs = systemFileSystem());

// Writes a 1-, 4- or 8-bit DIB as a PNG of colour type 3 with the pixels writePicture would paint
// of it at its own size, in a fraction of the time; false as writePicture is.
bool writePalettePng(const std::string& path, const Dib& dib, WriteFailure& failure,
                     FileSystem& fs = systemFileSystem());

}  // namespace kenmo::tool
