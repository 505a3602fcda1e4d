// Fuzzes the Write loader and layout, then draws every item of what it laid out.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/recording.h"
#include "render/write_document.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kenmo::RecordingCanvas screen;
  kenmo::Extents extents;
  int error = 0;
  std::unique_ptr<kenmo::WriteDocument> document =
      kenmo::loadWriteDocumentBytes(screen, {data, size}, extents, error);
  if (document) {
    kenmo::drawWriteDocument(*document, screen, kenmo::Rect{0, 0, 640, 480}, -5, -28);
    kenmo::drawWriteDocument(*document, screen,
                             kenmo::Rect{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX}, 0, 0);
    (void)kenmo::dumpWriteLayout(*document);
  }
  return 0;
}
