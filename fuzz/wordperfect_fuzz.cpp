// Fuzzes the WordPerfect renderer over arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "platform/recording.h"
#include "platform/silent_host.h"
#include "render/wordperfect_renderer.h"

// Each input gets its own canvases, host and extents, so nothing built here carries over to the
// next run; the drawing's outcome is ignored.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kenmo::RecordingCanvas canvas;
  kenmo::SilentHost host;
  kenmo::Extents extents;
  kenmo::RecordingCanvas screen;
  kenmo::drawWordPerfectDocumentBytes(canvas, screen, {data, size}, extents, host, nullptr);
  return 0;
}
