/*
 * Builds a two-object dataset in memory and hands it to the binary writer, so that tool tests have
 * a known file to read. A zero id or a failed link ends the && chain before anything is written.
 */
#include "objects_dataset_fixture.h"

#include "files/binary_dataset_writer.h"
#include "store/attributes.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/records.h"

namespace kenmo::testing {
namespace {

bool givePair(Dataset& ds, std::int32_t obj, const char* name, const char* value) {
  std::int32_t n = findOrCreateName(ds, name, true, false);
  std::int32_t v = findOrCreateValue(ds, value, true, false);
  std::int32_t pair = findPair(ds, n, v);
  // findPair gives 0 when the pair is not there yet; a known name and value pair is linked again
  // instead of being created twice.
  if (pair == 0) pair = createPair(ds, n, v, 0, true);
  return pair != 0 && linkObjectPair(ds, obj, pair) == 1;
}

}  // namespace

bool writeObjectsDataset(const std::string& path) {
  Dataset ds;
  std::int32_t valve = createObject(ds, 12, 0, "PLOTS\\VALVE.HPG", 257, "Valve", 0);
  std::int32_t pump = createObject(ds, 3, 1, "PLOTS\\PUMP.HPG", 257, "Pump", 0);
  ds.maxObjectId = 12;
  if (!appendForeground(ds, 1, storeString(ds, "FRAME1.FGD"))) return false;
  ds.maxForegroundNumber = 1;
  return valve && pump && givePair(ds, valve, "colour", "red") &&
         givePair(ds, valve, "size", "small") && givePair(ds, pump, "colour", "blue") &&
         writeBinaryDataset(ds, Options{}, path) == 1;
}

}  // namespace kenmo::testing
