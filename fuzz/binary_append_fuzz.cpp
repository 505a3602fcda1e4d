// Appends arbitrary bytes, as the tagged fields of a binary dataset file, to a small open dataset;
// then runs the text writer over whatever was merged. Inputs are cut to kMaxInput bytes, room
// for a small dataset with every table and frames (see the small seed).
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "files/binary_append.h"
#include "files/text_index_writer.h"
#include "store/attributes.h"
#include "store/objects.h"
#include "store/pairs.h"

namespace {
constexpr std::size_t kMaxInput = 4096;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  size = std::min(size, kMaxInput);
  kenmo::Dataset ds;
  const std::int32_t obj = kenmo::createObject(ds, 1, 0, "A.BMP", 769, "open", 0);
  ds.maxObjectId = 1;
  kenmo::createPair(ds, kenmo::findOrCreateName(ds, "Material", true, false),
                    kenmo::findOrCreateValue(ds, "Steel", true, false), obj, true);
  kenmo::appendBinaryDataset(ds, {data, size});
  kenmo::formatAsciiDataset(ds);
  return 0;
}
