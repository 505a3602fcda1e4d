// A small dataset file for the tests of kenmo-tool info, save and objects.
#pragma once

#include <string>

namespace kenmo::testing {

// Writes, with the binary writer, a dataset of two objects made in this order:
//   ID 12 "Valve", background "PLOTS\VALVE.HPG" (type 257), pairs colour = red then size = small;
//   ID 3 "Pump", foreground 1, background "PLOTS\PUMP.HPG" (type 257), pair colour = blue;
// and one foreground frame. Returns false when it could not be written.
bool writeObjectsDataset(const std::string& path);

}  // namespace kenmo::testing
