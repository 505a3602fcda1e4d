// The Edit menu's commands over many objects at once: each takes the dataset and the chosen
// objects (Obj indices, as the object dialogs return them) and either counts what it would change
// (EditMode::Count, for the confirmation text) or changes it and says what changed.
//
// Invalid or repeated indices in a choice are skipped. Nothing here asks the user anything: the
// windows and kenmo-tool ask first and then call with EditMode::Apply.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "editing/edit_changes.h"
#include "store/dataset.h"

namespace kenmo {

enum class EditMode { Count, Apply };

// True while the search list is small enough for the commands that choose objects from it;
// otherwise message 92 is reported.
bool objectChoiceAllowed(Dataset& ds);

// The pair name = value, with the name, value and pair made when absent (a new pair is spare);
// 0 when the texts are empty or memory runs out (message 10 then). New texts mark the dataset
// modified.
std::int32_t findOrMakePair(Dataset& ds, std::string_view name, std::string_view value);

// Gives every chosen object that lacks it the pair, appended to the object's pairs; the pair's
// level becomes the search depth + 1.
EditChanges addPairToObjects(Dataset& ds, std::int32_t pair, const std::vector<std::int32_t>& objs,
                             EditMode mode);

// Takes each pair from the chosen objects that hold it; a pair left without objects is spare.
EditChanges removePairsFromObjects(Dataset& ds, const std::vector<std::int32_t>& pairs,
                                   const std::vector<std::int32_t>& objs, EditMode mode);

// Each chosen object's description becomes the value of its first pair of name `name`; objects
// without one keep theirs.
EditChanges useAsDescription(Dataset& ds, std::int32_t name, const std::vector<std::int32_t>& objs,
                             EditMode mode);

// Every chosen object gets foreground frame `number` (0 takes the foreground away).
EditChanges setForegrounds(Dataset& ds, std::int16_t number, const std::vector<std::int32_t>& objs,
                           EditMode mode);

// Every chosen object gets the background file `name` of type `type`; an empty name takes the
// background away (type 0).
EditChanges setBackgrounds(Dataset& ds, std::string_view name, std::int16_t type,
                           const std::vector<std::int32_t>& objs, EditMode mode);

// Deletes the chosen objects, last first: their cards close, they leave their pairs (which may
// become spare), the search list, the reserved list and the objects tree; the starter goes with
// its object. The figures count the objects and the distinct pairs they held.
EditChanges deleteObjects(Dataset& ds, const std::vector<std::int32_t>& objs, EditMode mode);

// The starter object (0 for none). The dataset is not marked modified.
void setStarter(Dataset& ds, std::int32_t obj);

// Replaces the primary names list by `primary` (name Att indices, or -1, -2, -3 for the
// foreground, background and description pseudo-names) in the order given; an empty list means
// no distinction.
void setPrimaryNames(Dataset& ds, const std::vector<std::int32_t>& primary);

// Deletes every spare pair and then every name and value left without pairs. Counting gives the
// spare pairs.
EditChanges deleteAllSpares(Dataset& ds, EditMode mode);

}  // namespace kenmo
