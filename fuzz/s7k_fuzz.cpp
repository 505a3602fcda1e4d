// Fuzzes the Autotrol S7000 renderer in both forms (the first byte picks the form) over arbitrary
// bytes.
#include <cstddef>
#include <cstdint>

#include "platform/recording.h"
#include "platform/silent_host.h"
#include "render/s7k_renderer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kenmo::RecordingCanvas canvas;
  kenmo::SilentHost host;
  if (size == 0) return 0;
  kenmo::Extents extents{10000, 10000, 0, 0};
  kenmo::drawS7kPlotBytes(canvas, {data + 1, size - 1}, extents, (data[0] & 1) != 0, host);
  return 0;
}
