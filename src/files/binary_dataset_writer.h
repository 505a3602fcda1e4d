// Writing the open dataset as a binary dataset file (layout in binary_dataset_format.h).
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "shell/options.h"
#include "store/dataset.h"

namespace kenmo {

// Offers a pending single edit to be saved or discarded; false when the user cancelled, which
// stops the save. Empty when no single-edit card is open.
using SettlePendingEdit = std::function<bool()>;

// The file's bytes for the dataset as it stands (no reset, no compaction), with the display
// options of `options`.
std::vector<std::uint8_t> encodeBinaryDataset(const Dataset& ds, const Options& options);

// Saves the dataset to `path`: settles a pending single edit, moves an existing file to its
// ".bak" name, resets the search list, stores background names relative to the default path in
// upper case, compacts, and writes. Returns 1 when written, 2 when there was nothing to save
// (message 84; the backup has already been made), 0 when the edit was not settled or the file
// could not be created or written (the backup stays in place).
int writeBinaryDataset(Dataset& ds, const Options& options, std::string_view path,
                       const SettlePendingEdit& settlePendingEdit = {});

}  // namespace kenmo
