#include "store/compaction.h"

namespace kenmo {

void compact(Dataset& /*ds*/) {}

}  // namespace kenmo
