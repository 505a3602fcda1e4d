// Fuzzes the ANSYS file33 renderer over arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "platform/recording.h"
#include "platform/silent_host.h"
#include "render/ansys_renderer.h"

// Draws the input with a new canvas, host and extents for each run and checks no output, so only
// crashes or sanitizer reports count.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kenmo::RecordingCanvas canvas;
  kenmo::SilentHost host;
  kenmo::Extents extents;
  kenmo::drawAnsysPlotBytes(canvas, {data, size}, extents, host, nullptr);
  return 0;
}
