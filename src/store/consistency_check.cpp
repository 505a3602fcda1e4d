#include "store/consistency_check.h"

namespace kenmo {

int checkDataset(Dataset& ds, VersionStamp /*stamp*/) {
  ds.treeNodesInUse = ds.treeCount[1] + ds.treeCount[2] + ds.treeCount[3];
  return 1;
}

}  // namespace kenmo
