// Writing the open dataset as a text index file (layout in text_index_format.h).
#pragma once

#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "store/dataset.h"

namespace kenmo {

// The file's text for the dataset. Background names are first stored relative to the default
// path in upper case, as a save does; nothing else changes (no compaction, no backup, the
// modified flag stays).
std::string formatAsciiDataset(Dataset& ds);

// Writes formatAsciiDataset to `path` (a file-system path) through a SafeFileWriter on `fs`
// (no backup). 1 when written; 0 when it could not be, after message 6 with the file and the
// reason, the old file staying as it was.
int writeAsciiDataset(Dataset& ds, std::string_view path, FileSystem& fs = systemFileSystem());

}  // namespace kenmo
