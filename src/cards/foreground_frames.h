// Foreground frames as update mode handles them: the scratch frame loaded as a deep copy of a
// stored one, and stored back into the dataset's frame list (replacing, adding or removing).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/dataset.h"

namespace kenmo {

// Frees the texts of every spot of `frame` and empties its spot list.
void freeSpotList(Dataset& ds, ForegroundEntry& frame);
// Frees the frame's spots and name; the frame becomes blank (number 0, no name).
void freeFrame(Dataset& ds, ForegroundEntry& frame);
// Appends to `to` a copy of each spot of `from`, with new copies of both texts.
bool copySpots(Dataset& ds, const ForegroundEntry& from, ForegroundEntry& to);

// The scratch frame becomes a copy of frame `number` (number, name, spots), or blank when the
// number is 0 or below, or names no frame (message 21). Returns the number loaded or 0.
std::int16_t loadScratchFrame(Dataset& ds, ForegroundEntry& scratch, std::int16_t number);

enum class StoreMode { Remove = 0, Replace = 1, Add = 2 };

// Stores the scratch frame as frame `number` (Replace; a number not stored adds it), as a new
// frame numbered after the highest (Add: the scratch frame and object take the new number), or
// removes frame `number` (Remove: every object using it, the scratch object too, loses it).
// Returns false only when Remove finds no such frame.
bool storeForeground(Dataset& ds, ForegroundEntry& scratch, Obj& scratchObject,
                     std::int16_t number, StoreMode mode);

// The entries of the Load and Delete Foreground dialogs: "%4d : name" per stored frame.
std::vector<std::string> foregroundEntries(const Dataset& ds);

}  // namespace kenmo
