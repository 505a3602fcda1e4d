// Entering a hot spot read from a text index or older binary file into its frame.
#pragma once

#include <cstdint>
#include <string_view>

#include "store/dataset.h"

namespace kenmo {

// Where a spot's texts were read: the text index file marks styles and separates the action
// text by a blank; the older binary file stores both texts as they are.
enum class SpotTextSource { TextIndex, OlderBinary };

// Appends `spot` to `frame` with its texts stored in the heap. For a direct link (action 1) read
// with `idOffset` above 0 the object ID at the start of the action text is raised by the offset.
// From a text index file, a text beginning "^" sets textStyle2 to 1 and one beginning "%" sets
// it to 3, the character being dropped, and an action text not shifted loses one leading blank.
// False, with message 7 reported, when memory runs out.
bool appendReadHotSpot(Dataset& ds, ForegroundEntry& frame, HotSpot spot, std::string_view text,
                       std::string_view actionText, std::int32_t idOffset, SpotTextSource source);

// `actionText` with the object ID at its start raised by `idOffset`; unchanged when it does not
// start with a number.
std::string shiftLinkTarget(std::string_view actionText, std::int32_t idOffset);

}  // namespace kenmo
