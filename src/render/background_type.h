// Background type codes: the 16-bit code stored with each object's background file, its class in
// the high byte, the names of the file-type dialog and the index order of that dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/profile_file.h"

namespace kenmo {

using BackgroundCode = std::int16_t;

// The stored codes. 0 means no usable typed file (also written back after a failed load).
enum class BackgroundType : BackgroundCode {
  None = 0,
  S7kDos = 0x0101,
  S7kUnix = 0x0102,
  Hpgl = 0x0103,
  AnsysFile33 = 0x0104,
  AsciiText = 0x0201,
  WordPerfect = 0x0202,
  WindowsWrite = 0x0203,
  WindowsBitmap = 0x0301,
  MiscBitmap = 0x0302,
  Pcx = 0x0303,
  Targa = 0x0304,
  Tiff = 0x0305,
  Gif = 0x0306,
  Program = 0x0401,
  MiscVector = 0x1101,
  WindowsMetafile = 0x1102,
};

// Classes (high byte of a code).
inline constexpr int kClassPlot = 0x01;
inline constexpr int kClassDocument = 0x02;
inline constexpr int kClassRaster = 0x03;
inline constexpr int kClassProgram = 0x04;
inline constexpr int kClassMetafileVector = 0x11;

inline int backgroundClass(BackgroundCode code) {
  return (static_cast<std::uint16_t>(code) >> 8) & 0xFF;
}
// Plots and metafile kinds: zoomed, fitted with extents.
inline bool isVectorBackground(BackgroundCode code) {
  return (backgroundClass(code) & 0x0F) == 1;
}

inline constexpr int kFileTypeCount = 16;  // dialog indices 1..16; 0 is "none"

// The code of a dialog index 0..16 (0 for anything else).
BackgroundCode codeOfTypeIndex(int index);
// The dialog index of a code (0 when the code is not one of the sixteen).
int typeIndexOfCode(BackgroundCode code);
// The name shown in the file-type dialog for index 1..16 ("" otherwise).
std::string_view typeIndexName(int index);
// The index whose name is exactly `name`, or 0.
int typeIndexOfName(std::string_view name);

// The two KENMO.INI switches ("Options") that hide some types from the user.
struct TypeSwitches {
  int undocumented = 0;    // "Undocumented": both Autotrol formats and ANSYS
  int useIsvbFilters = 0;  // "UseISVBFilters": miscellaneous vector and bitmap
};

// True when index 1..16 is offered to the user under `switches`.
bool typeIndexListed(int index, const TypeSwitches& switches);

// The two switches as KENMO.INI holds them (integers, default 0).
TypeSwitches readTypeSwitches(const ProfileFile& ini);

}  // namespace kenmo
