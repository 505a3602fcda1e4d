#include "files/save_preparation.h"

#include <string>

#include "shell/dataset_paths.h"
#include "store/records.h"

namespace kenmo {

void storeBackgroundNamesRelative(Dataset& ds) {
  for (std::int32_t i = 1; i <= ds.objs.header.count; ++i) {
    if (ds.objs[i].background == 0) continue;
    const std::string name(heapString(ds, ds.objs[i].background));
    const std::string stored = makeDatasetRelative(ds.defaultPath, name);
    if (stored == name) continue;
    // Stored first and freed after, so a heap that cannot grow loses nothing.
    std::int32_t offset = storeString(ds, stored);
    if (offset == 0) continue;
    freeString(ds, ds.objs[i].background);
    ds.objs[i].background = offset;
  }
}

}  // namespace kenmo
