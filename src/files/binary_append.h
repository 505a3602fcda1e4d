// Appending a binary dataset file to the open dataset (File > Append of a binary ".duv"): the
// file's records are renumbered past the live ones and merged, so that names, values and pairs
// that already exist absorb the incoming ones.
#pragma once

#include <cstdint>
#include <span>

#include "store/dataset.h"

namespace kenmo {

// Merges the binary file whose bytes after the 10-byte magic are `fields` into `ds`, which
// already holds strings. Incoming object IDs are raised by maxObjectId, frame numbers by
// maxForegroundNumber, and every index by the count of its table; the incoming search list,
// blackboard, primary names and reserved objects go to the ends of the live ones. The open
// dataset keeps its own trees, starter and display options. Runs the consistency check
// afterwards (message 46 when it fails). Returns 1 when the end tag was read, 0 when memory ran
// out or the end tag is missing, -2 when the file is short, -3 when the user stopped the merge
// (through the host's progress report; the check still runs); what was merged stays in place.
int appendBinaryDataset(Dataset& ds, std::span<const std::uint8_t> fields);

}  // namespace kenmo
