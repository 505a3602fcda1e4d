// Fuzzes the plain-text renderer over arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "platform/recording.h"
#include "platform/silent_host.h"
#include "render/text_document_renderer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built anew for each input, so no drawing carries over to the next.
  kenmo::RecordingCanvas canvas;
  kenmo::SilentHost host;
  kenmo::Extents extents;
  // Empty input goes through too; an input fails by crashing, hanging or a sanitizer report.
  kenmo::drawTextDocumentBytes(canvas, {data, size}, extents, host);
  return 0;
}
