/*
 * Loads one image file as a recorded drawing, with the route chosen by the background code. The
 * shorter overload forwards to the longer one and drops the raster. The longer one runs
 * refuseIrregularFile before any loader, then tries the bitmap filter, vector filter and metafile
 * codes, and hands what is left to the raster loader if its class is raster. Settings arrive as an
 * argument, so readImageSettings has to run first.
 */
#include "images/image_background.h"

#include <memory>

#include "images/filter_background.h"
#include "images/metafile_loader.h"
#include "images/raster_loader.h"
#include "platform/regular_file.h"
#include "shell/settings.h"

namespace kenmo {
namespace {

constexpr int kNoDrawing = 15;  // "Cannot display background - insufficient memory."

constexpr BackgroundCode code(BackgroundType type) {
  return static_cast<BackgroundCode>(type);
}

}  // namespace

ImageSettings readImageSettings(const ProfileFile& ini) {
  ImageSettings s;
  s.maxBits = readIntSetting(ini, kOptionsSection, "MaxBits");
  s.dither = readStringSetting(ini, kOptionsSection, "Dither");
  s.useIsvbFilters = readIntSetting(ini, kOptionsSection, "UseISVBFilters");
  s.maxImagePixels = readIntSetting(ini, kOptionsSection, "MaxImagePixels");
  if (s.maxImagePixels < 1) s.maxImagePixels = kDefaultMaxImagePixels;
  return s;
}

int loadImageRecording(Host& host, const std::string& path, BackgroundCode c,
                       const ImageSettings& settings, Recording& recording, Extents& extents) {
  std::shared_ptr<const Dib> raster;
  return loadImageRecording(host, path, c, settings, recording, extents, raster);
}

int loadImageRecording(Host& host, const std::string& path, BackgroundCode c,
                       const ImageSettings& settings, Recording& recording, Extents& extents,
                       std::shared_ptr<const Dib>& raster) {
  // Cleared before the first return, so a failed load or a metafile leaves the caller with null
  // and not with the raster of an earlier load.
  raster.reset();
  if (refuseIrregularFile(host, path)) return 0;
  if (c == code(BackgroundType::MiscBitmap)) {
    BackgroundCode type = c;
    std::shared_ptr<const Dib> bitmap;
    LogicalPalette palette;
    if (!DrawFilterBackground(host, settings, path, type, extents, bitmap, palette)) return 0;
    RecordingCanvas canvas;
    canvas.drawDib(Rect{0, 0, bitmap->width, bitmap->height}, bitmap);
    recording = canvas.take();
    // The move comes last because the drawing above still reads the bitmap's width and height.
    raster = std::move(bitmap);
    return 1;
  }
  if (c == code(BackgroundType::MiscVector)) {
    BackgroundCode type = c;
    return DrawFilterBackground(host, settings.useIsvbFilters, path, type, extents);
  }
  if (c == code(BackgroundType::WindowsMetafile)) {
    if (LoadMetafileBackground(recording, path, extents)) return 1;
    host.reportMessage(kNoDrawing);
    return 0;
  }
  // A code that is neither handled above nor of the raster class ends here with 0 and no message
  // from this function.
  if (backgroundClass(c) != kClassRaster) return 0;
  std::shared_ptr<const Dib> bitmap;
  LogicalPalette palette;
  if (!LoadRasterBackground(host, path, extents, bitmap, palette, c, settings.maxBits,
                            settings.dither, settings.maxImagePixels)) {
    return 0;
  }
  RecordingCanvas canvas;
  // The loader may succeed without giving a bitmap; the result is then 1 with nothing drawn and a
  // null raster.
  if (bitmap) canvas.drawDib(Rect{0, 0, bitmap->width, bitmap->height}, bitmap);
  recording = canvas.take();
  raster = std::move(bitmap);
  return 1;
}

}  // namespace kenmo
