// What a save does to the dataset before it is compacted and written.
#pragma once

#include "store/dataset.h"

namespace kenmo {

// Stores every object's background name relative to the default path, in upper case. A name
// whose new form cannot be stored keeps its old one.
void storeBackgroundNamesRelative(Dataset& ds);

}  // namespace kenmo
