// Opening a dataset file: recognition, dispatch to its reader, and the messages for the result.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "files/dataset_file_result.h"
#include "shell/options.h"
#include "store/dataset.h"

namespace kenmo {

// The target of the cards' Menu button, chosen by description (the INI key Toolbar/MenuObject).
struct MenuObjectChoice {
  std::string description;  // empty: the choice is left as it is
  std::int32_t id = 0;      // ID of the first object, in slot order, with that description; 0 none
};

// Recognises the file at `path` and reads it into `ds` (cleared, or holding the dataset an
// Append adds to), tracing the load when tracing is on. A name whose extension is neither ".duv"
// nor ".cdf" gets message 25 and result 0; an unrecognised first line message 25 and -1. Result 0
// of a reader is reported as message 8, -2 as message 11. Returns the reader's result (1 loaded);
// the caller clears the dataset on anything else and brings the Options menu marks up to date.
int openDatasetFile(Dataset& ds, Options& options, std::string_view path,
                    MenuObjectChoice* menuObject = nullptr);

// The same for File > Append: the file's objects are added to the open dataset `ds`, whatever
// it holds (a binary file is merged, never loaded over it).
int appendDatasetFile(Dataset& ds, Options& options, std::string_view path);

// ID of the first live object, in slot order, whose description is exactly `description`; 0 none.
std::int32_t findObjectByDescription(const Dataset& ds, std::string_view description);

}  // namespace kenmo
