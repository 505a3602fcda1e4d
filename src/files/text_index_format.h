// The text index file: the plain-text form of a whole dataset, one record per line.
//
// Lines end in CR LF (a reader also takes LF); numbers are decimal; fields are separated by
// commas (files/field_syntax.h). Four sections, in order:
//
//   "Starter card %d"                 the starter object's ID, 0 = none
//   "%3d,%2d,%d,%s,%s"                per object, ascending ID: ID, frame number (0 none),
//                                     background type, background name (relative, upper case,
//                                     may be empty), description (the rest of the line)
//   "-999"
//   name,value,ID,ID,...              per pair slot (spares too): name and value quoted when
//                                     they contain a comma; at most 31 IDs, then continuation
//                                     lines "+ID,ID,..." of up to 32 IDs each
//   "-999"
//   "# %d %s"                         per frame: number and file name, then per hot spot
//   "%d %d %d %f %f %f %f %d %d %d {text}[ actionText]"
//                                     appearance, spotData, action, x1, y1, x2, y2 (six
//                                     decimals), textStyle1..3, the text, the action text
//   "-1"                              ends the frame's spots
//   "# 0" and "-999"                  end the file
//
// Quirks: object and pair lines beginning with "#" are comments and empty lines are skipped; a
// line beginning "-9" ends its section. A spot text beginning "^" or "%" sets textStyle2 to 1 or
// 3. IDs are written whole, even above 32767.
#pragma once

#include <string_view>

namespace kenmo::text_index {

inline constexpr std::string_view kHeader = "Starter card ";
inline constexpr std::string_view kSectionEnd = "-999";
inline constexpr std::string_view kFrameEnd = "-1";
inline constexpr int kFirstLineIds = 31;
inline constexpr int kContinuationIds = 32;

}  // namespace kenmo::text_index
