// The binary file's single-value tags and the fields they carry, in the order the writer emits
// them. The reader looks a tag up here; tags 1, 9, 13, 14, 23 and 0 have payloads of their own.
#pragma once

#include <cstdint>
#include <span>

#include "files/binary_dataset_format.h"
#include "shell/options.h"
#include "store/dataset.h"

namespace kenmo::binary_dataset {

struct DatasetField {
  Tag tag;
  std::int32_t Dataset::*field;  // i32 payload
};

struct OptionField {
  Tag tag;
  std::int16_t Options::*field;  // i16 payload
};

inline constexpr DatasetField kDatasetFields[] = {
    {kTagTreeNodesInUse, &Dataset::treeNodesInUse},
    {kTagListNodesInUse, &Dataset::listNodesInUse},
    {kTagMaxObjectId, &Dataset::maxObjectId},
    {kTagMaxForegroundNumber, &Dataset::maxForegroundNumber},
    {kTagSearchCount, &Dataset::searchCount},
    {kTagSearchList, &Dataset::searchList},
    {kTagBlackboard, &Dataset::blackboard},
    {kTagPrimaryNames, &Dataset::primaryNames},
    {kTagReservedObjects, &Dataset::reservedObjects},
    {kTagStarterObject, &Dataset::starterObject},
};

// ShowSecondaries (22) is written before ConfirmMultiple (21).
inline constexpr OptionField kOptionFields[] = {
    {kTagCase, &Options::caseSensitive},
    {kTagShowBackground, &Options::showBackground},
    {kTagShowForeground, &Options::showForeground},
    {kTagDefaultLayout, &Options::defaultLayout},
    {kTagDefaultFont, &Options::defaultFont},
    {kTagDefaultAColors, &Options::defaultAColors},
    {kTagShowSecondaries, &Options::showSecondaries},
    {kTagConfirmMultiple, &Options::confirmMultiple},
};

}  // namespace kenmo::binary_dataset
