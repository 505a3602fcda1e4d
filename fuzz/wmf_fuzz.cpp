// libFuzzer target: the metafile loader (placeable header, records) over arbitrary bytes, and
// the replay of what it recorded.
#include <cstddef>
#include <cstdint>
#include <string>

#include "images/metafile_loader.h"
#include "platform/recording.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kenmo::Recording recording;
  kenmo::Extents extents;
  if (kenmo::loadMetafileBytes(recording, {data, size}, extents)) {
    std::string dump;
    recording.replay(*kenmo::dumpCanvas(dump));
  }
  return 0;
}
