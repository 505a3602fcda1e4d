// A renamed attribute name followed into the hot spots of every foreground frame, so that their
// labels and queries keep naming it.
#pragma once

#include <string_view>

#include "store/dataset.h"

namespace kenmo {

// In each hot spot's text and action text the first occurrence of `oldName` becomes `newName`.
// In the action text (a query) the new name is put between double quotes when it holds a space,
// the old one did not and the occurrence is not already preceded by a double quote. An empty old
// or new name changes nothing. Returns the number of texts changed.
int renameInSpotTexts(Dataset& ds, std::string_view oldName, std::string_view newName);

}  // namespace kenmo
