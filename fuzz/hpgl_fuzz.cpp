// libFuzzer target for the HP-GL renderer: any bytes, recorded and replayed into the text dump.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/recording.h"
#include "platform/silent_host.h"
#include "render/hpgl_renderer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kenmo::SilentHost host;
  kenmo::RecordingCanvas canvas;
  kenmo::Extents extents{0, 0, 8079, 5520};
  kenmo::drawHpglBytes(canvas, {data, size}, extents, host);
  kenmo::Recording recording = canvas.take();
  if (recording.size() < 10000) {
    std::string dump = recording.dump();
    (void)dump;
  }
  return 0;
}
