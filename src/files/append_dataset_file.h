// File > Append once the file is chosen and readable: what it does to the open dataset.
#pragma once

#include <string>
#include <string_view>

#include "shell/options.h"
#include "store/dataset.h"

namespace kenmo {

// Reads the dataset file at `path` (chosen in `newDirectory`) into `ds` as an Append: the
// background names already loaded, relative to the directory they came from (ds.defaultPath),
// are first rebased so that they still reach their files from `newDirectory`, which then
// becomes the directory relative names refer to; the incoming names are relative to it already.
// On success the dataset is marked modified; its path and starter object stay. Returns the
// reader's result (1 appended); on anything else what was merged is incomplete and the caller
// clears the dataset.
int appendDatasetFromDirectory(Dataset& ds, Options& options, const std::string& path,
                               std::string_view newDirectory);

}  // namespace kenmo
