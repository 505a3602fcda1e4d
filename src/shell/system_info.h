// The four lines of the About box that describe the machine.
#pragma once

#include <string>

namespace kenmo {

struct SystemInfoLines {
  std::string mode;       // the operating system and machine
  std::string memory;     // "Memory:             %10ld kB Free"
  std::string resources;  // "System Resources:     %6d %% Free" (file handles left to the program)
  std::string processor;  // the processor model and its number of cores
};

SystemInfoLines readSystemInfo();

}  // namespace kenmo
