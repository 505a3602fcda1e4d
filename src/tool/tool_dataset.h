// Opening a dataset file for a kenmo-tool subcommand.
#pragma once

#include <string_view>

#include "shell/options.h"
#include "store/dataset.h"

namespace kenmo::tool {

// Reads the dataset at `path` into `ds` as File > Open does (messages go to the dataset's host),
// making its directory the one background names are relative to. False when it did not load.
bool openToolDataset(Dataset& ds, Options& options, std::string_view path);

}  // namespace kenmo::tool
