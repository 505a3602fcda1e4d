// Writing the open dataset as a binary dataset file (layout in binary_dataset_format.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "platform/file_system.h"
#include "shell/options.h"
#include "store/dataset.h"

namespace kenmo {

// Offers a pending single edit to be saved or discarded; false when the user cancelled, which
// stops the save. Empty when no single-edit card is open.
using SettlePendingEdit = std::function<bool()>;

// The file's bytes for the dataset as it stands (no reset, no compaction), with the display
// options of `options`, the checksum trailer included.
std::vector<std::uint8_t> encodeBinaryDataset(const Dataset& ds, const Options& options);

// Saves the dataset to `path`: settles a pending single edit, resets the search list, stores
// background names relative to the default path in upper case, compacts, and writes through a
// SafeFileWriter on `fs`, keeping an existing file under its ".bak" name. Returns 1 when
// written, 2 when there was nothing to save (message 84; the old file stays as it was), 0 when
// the edit was not settled or the file could not be written (message 6 with the file and the
// reason; the old file stays as it was, and no backup replaces an earlier one).
int writeBinaryDataset(Dataset& ds, const Options& options, std::string_view path,
                       const SettlePendingEdit& settlePendingEdit = {},
                       FileSystem& fs = systemFileSystem());

}  // namespace kenmo
