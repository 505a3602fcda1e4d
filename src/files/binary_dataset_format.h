// The binary dataset file: its magic, tags and the byte layout of every stored record.
//
// All integers little-endian, two's complement; f32 is an IEEE single.
//
//   offset  size  content
//   0       10    "BOSKAT900" and a zero byte (not examined beyond the recogniser's 7 characters)
//   10      ...   tagged fields: one tag byte, then its payload; tag 0 ends the file
//
//   tag  payload                    meaning
//   9    i16 32, i16 106            version stamp (suffix character, version) for the check
//   13   table block                six times (Atts, Pairs, Objs, Lists, Trees, Chars): the
//                                   16-byte header, then, when count != 0, slots 0..count
//   14   foreground block           i16 frame count; per frame i16 number, i32 fileName,
//                                   2 unused bytes, i16 spot count; per spot the 36-byte record
//                                   followed by its first 22 bytes again
//   1    4 x (i32 root, i32 count)  trees 1..4 (root 4 always 0; count 4 = pairs)
//   2    i32                        tree nodes in use
//   3    i32                        list nodes in use
//   4    i32                        highest object ID
//   5    i32                        highest foreground number
//   6    i32                        search count
//   7    i32                        search list head
//   8    i32                        blackboard head
//   10   i32                        primary names head
//   11   i32                        reserved object list head
//   12   i32                        starter object (Obj index)
//   15-22 i16 each                  options Case, ShowBackground, ShowForeground, DefaultLayout,
//                                   DefaultFont, DefaultAColors, ConfirmMultiple (21),
//                                   ShowSecondaries (22)
//   23   i16, i16                   DefaultWidth, DefaultHeight: written, skipped on reading
//   0    none                       end of file
//
// Trailer: after the end tag, where every reader of the format stops, this program writes 8
// more bytes: "KCRC" and the u32 CRC-32C of every byte before the trailer. Older files end at
// the end tag; a reader that finds exactly 8 bytes after it, or a well-formed trailer at the
// very end of the file, checks them (a mismatch means damage); other bytes after the end tag
// are ignored as they always were.
//
// Table header (16): +0 i16 kind, +2 u16 handle (meaningless on disk), +4 i32 count,
//   +8 i32 growStep, +12 i32 capacity.
// Att (8):       +0 i32 text, +4 i32 pairs.
// Pair (16):     +0 i32 name, +4 i32 value, +8 i16 level, +10 i32 objects, +14 i16 reserved.
// Obj (24):      +0 i32 id, +4 i16 foreground, +6 i32 background, +10 i16 backgroundType,
//                +12 i32 description, +16 i32 pairs, +20 u32 slotMask.
// ListNode (8):  +0 i32 item, +4 i32 next.
// TreeNode (16): +0 i16 balance, +2 i32 key, +6 i32 left, +10 i32 right, +14 i16 reserved.
// Chars (1):     the heap bytes; byte 0 is 0 and every string ends with a 0 byte.
// HotSpot (36):  +0 i16 appearance, +2 i16 spotData, +4 i16 action, +6 f32 x1, +10 f32 y1,
//                +14 f32 x2, +18 f32 y2, +22 i32 text, +26 i32 actionText, +30 i16 textStyle1,
//                +32 i16 textStyle2, +34 i16 textStyle3.
//
// Quirks: the writer emits the tags in the order 9, 13, 14, 1-8, 10-12, 15-20, 22, 21, 23, 0;
// a reader takes them in any order and skips an unknown tag byte (it has no payload). The
// 22-byte repeat of each hot spot is read over the start of the same record, so it wins.
#pragma once

#include <cstdint>
#include <string_view>

namespace kenmo::binary_dataset {

inline constexpr std::string_view kMagic{"BOSKAT900\0", 10};

// The version stamp this program writes.
inline constexpr std::int16_t kWrittenSuffix = 32;
inline constexpr std::int16_t kWrittenVersion = 106;

enum Tag : std::uint8_t {
  kTagEnd = 0,
  kTagTrees = 1,
  kTagTreeNodesInUse = 2,
  kTagListNodesInUse = 3,
  kTagMaxObjectId = 4,
  kTagMaxForegroundNumber = 5,
  kTagSearchCount = 6,
  kTagSearchList = 7,
  kTagBlackboard = 8,
  kTagVersion = 9,
  kTagPrimaryNames = 10,
  kTagReservedObjects = 11,
  kTagStarterObject = 12,
  kTagTables = 13,
  kTagForegrounds = 14,
  kTagCase = 15,
  kTagShowBackground = 16,
  kTagShowForeground = 17,
  kTagDefaultLayout = 18,
  kTagDefaultFont = 19,
  kTagDefaultAColors = 20,
  kTagConfirmMultiple = 21,
  kTagShowSecondaries = 22,
  kTagCardSize = 23,
};

inline constexpr std::string_view kTrailerMarker{"KCRC", 4};
inline constexpr int kTrailerBytes = 8;

inline constexpr int kTableHeaderBytes = 16;
inline constexpr int kForegroundEntryBytes = 8;
inline constexpr int kHotSpotBytes = 36;
inline constexpr int kHotSpotRepeatBytes = 22;

}  // namespace kenmo::binary_dataset
