// The version both programs print for --version; the build takes it from the project's version.
#pragma once

#include <string_view>

namespace kenmo {

#ifndef KENMO_VERSION
#define KENMO_VERSION "0"
#endif

inline constexpr std::string_view kProgramVersion = KENMO_VERSION;

}  // namespace kenmo
