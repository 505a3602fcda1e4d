// Writing a changed dataset for a kenmo-tool subcommand, and the figures it prints of what changed.
#pragma once

#include <string_view>

#include "editing/edit_changes.h"
#include "shell/options.h"
#include "store/dataset.h"

namespace kenmo::tool {

// Writes `ds`, read from `input`, to `out` as `kenmo-tool save` does (backup rule, relative
// background names rebased when OUT lies in another directory). True when written.
bool writeToolOutput(Dataset& ds, const Options& options, std::string_view input,
                     std::string_view out);

// Prints "objects changed N", "objects deleted N", "pairs changed N", "pairs fused N" and
// "values changed N" on stdout, one a line.
void printChanges(const EditChanges& changes);

}  // namespace kenmo::tool
