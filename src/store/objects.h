// Creating, committing and deleting objects, and the questions on an object's own fields.
#pragma once

#include <cstdint>
#include <string_view>

#include "store/dataset.h"

namespace kenmo {

// Makes an object (description cleaned, message 94 when something was replaced) and puts it in
// the objects tree; `id` 0 takes maxObjectId + 1. An ID already present leaves the new object
// outside the tree. `pairs` becomes the object's list (freed if the object cannot be made).
// 0 with message 10 or 7 when memory runs out.
std::int32_t createObject(Dataset& ds, std::int32_t id, std::int16_t foreground,
                          std::string_view background, std::int16_t backgroundType,
                          std::string_view description, std::int32_t pairs);

// Turns the working object `obj` of a single edit into a dataset object: a new object with its
// fields and a copy of its pairs, put at the front of the search list and of each pair's objects
// (the pair's level becomes the search depth + 1). 1 on success, 0 when memory runs out.
int commitObjectCopy(Dataset& ds, std::int32_t obj);

// Deletes the object with ID `id`: its cards are closed, it leaves its pairs (a pair left without
// objects becomes spare) and the search list, and its record goes. 0 when no object has the ID.
int deleteObjectById(Dataset& ds, std::int32_t id);

// Which field objectsWhere compares.
enum ObjectField : int {
  kForegroundField = 1,   // "_foreground": the text as a decimal frame number
  kBackgroundField = 2,   // "_background": the file name, exactly
  kDescriptionField = 3,  // "_description": the description, exactly
};

// A new list of the objects whose field matches `text`, in descending ID order (0 when none,
// or with message 7 when memory runs out). Empty names and descriptions never match.
std::int32_t objectsWhere(Dataset& ds, int kind, std::string_view text);

}  // namespace kenmo
