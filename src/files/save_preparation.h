// What a save does to the dataset before it is compacted and written.
#pragma once

#include "store/dataset.h"

namespace kenmo {

// The search reset a save starts with: search depth 0, the search list rebuilt from every object
// (walked in ascending ID, each cell put in front, so the list runs in descending ID), every
// pair level above 1 lowered to 1, and the search window told to refill. Reports message 7 and
// keeps the objects listed so far when list cells run out.
void resetSearchForSave(Dataset& ds);

// Stores every object's background name relative to the default path, in upper case. A name
// whose new form cannot be stored keeps its old one.
void storeBackgroundNamesRelative(Dataset& ds);

}  // namespace kenmo
