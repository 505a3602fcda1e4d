// Feeds arbitrary bytes to the older binary dataset reader (into an empty dataset and into one
// already holding an object) and writes each result back as text.
#include <cstddef>
#include <cstdint>

#include "files/prototype_binary_reader.h"
#include "files/text_index_writer.h"
#include "store/objects.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  kenmo::Dataset empty;
  kenmo::readPrototypeDatasetBytes(empty, bytes);
  kenmo::formatAsciiDataset(empty);

  kenmo::Dataset loaded;
  kenmo::createObject(loaded, 3, 0, "", 0, "loaded", 0);
  loaded.maxObjectId = 3;
  kenmo::readPrototypeDatasetBytes(loaded, bytes);
  kenmo::formatAsciiDataset(loaded);
  return 0;
}
