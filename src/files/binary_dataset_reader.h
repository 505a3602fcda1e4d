// Reading the binary dataset file (layout in binary_dataset_format.h) into the open dataset.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "files/dataset_file_result.h"
#include "shell/options.h"
#include "store/dataset.h"

namespace kenmo {

// Reads the file at `path` into `ds` (a cleared dataset for DatasetLoad::Replace; for
// DatasetLoad::Append the file is merged into the open one) and runs the consistency check,
// which reports message 46 when it fails.
// The file's display options replace those in `options`; its card size does not. Returns 1 when
// the end tag was read, 0 when memory ran out or the file ended without its end tag, -1 when the
// file cannot be opened, -2 when it is malformed (short, or a table header that cannot describe
// its block). Messages 8 and 11 are the dispatcher's; what was read stays for the caller to clear.
int readBinaryDataset(Dataset& ds, Options& options, std::string_view path,
                      DatasetLoad mode = DatasetLoad::Replace);

// The same over the file's whole content, already in memory.
int readBinaryDatasetBytes(Dataset& ds, Options& options, std::span<const std::uint8_t> file,
                           DatasetLoad mode = DatasetLoad::Replace);

}  // namespace kenmo
