// Feeds arbitrary bytes to the binary dataset reader: every input must end in a result, never a
// crash, an out-of-range access or a hang.
#include <cstddef>
#include <cstdint>
#include <span>

#include "files/binary_dataset_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kenmo::Dataset ds;
  // Falsified capacities ask for huge blocks; this keeps them within the fuzzer's memory.
  ds.allocationLimit = 64 << 20;
  kenmo::Options options;
  kenmo::readBinaryDatasetBytes(ds, options, std::span(data, size));
  return 0;
}
