// Feeds arbitrary bytes to the text index reader, first into an empty dataset and then into one
// already holding objects and a frame (the offset paths), and writes each result back as text.
// Inputs are cut to kMaxInput bytes, which hold every section (see the small seed): reading
// costs more than linear time in the size, and a long input would slow the run for no new paths.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "files/text_index_reader.h"
#include "files/text_index_writer.h"
#include "store/objects.h"
#include "store/records.h"

namespace {
constexpr std::size_t kMaxInput = 1024;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, std::min(size, kMaxInput));
  kenmo::Dataset empty;
  kenmo::readAsciiDatasetBytes(empty, bytes);
  kenmo::formatAsciiDataset(empty);

  kenmo::Dataset loaded;
  kenmo::createObject(loaded, 7, 1, "A.HPG", 259, "loaded", 0);
  loaded.maxObjectId = 7;
  kenmo::appendForeground(loaded, 1, kenmo::storeString(loaded, "F"));
  loaded.maxForegroundNumber = 1;
  kenmo::readAsciiDatasetBytes(loaded, bytes);
  kenmo::formatAsciiDataset(loaded);
  return 0;
}
