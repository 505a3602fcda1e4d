// Feeds arbitrary bytes to the comma-delimited import and writes the result back as text.
#include <cstddef>
#include <cstdint>

#include "files/cdf_import.h"
#include "files/text_index_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kenmo::Dataset ds;
  kenmo::importCdfBytes(ds, {data, size});
  kenmo::formatAsciiDataset(ds);
  return 0;
}
