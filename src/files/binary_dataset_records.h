// Encoding and decoding of the binary file's fixed-size records (layouts in
// binary_dataset_format.h). Callers hand in a block already checked to hold the record at `at`.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "store/dataset.h"

namespace kenmo::binary_dataset {

using InBytes = std::span<const std::uint8_t>;
using OutBytes = std::span<std::uint8_t>;

// Assembling the value byte by byte makes the result independent of the host's byte order and of
// alignment, which matters because several 4-byte fields below start at offsets such as 2, 6 and
// 10. Bytes 6A 00 give 0x6A + 0 = 106.
inline std::uint16_t loadU16(InBytes b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
inline std::uint32_t loadU32(InBytes b, std::size_t at) {
  // Each byte is widened to 32 unsigned bits before its shift. Left as it is, it would promote to
  // signed int, and a top byte of 0x80 or more shifted by 24 would reach the sign bit. loadU16
  // needs no such cast, since its largest result, 65535, fits an int.
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
// The unsigned pattern is reinterpreted modulo 2^16, so bytes FE FF load as 65534 and come back as
// -2.
inline std::int16_t loadI16(InBytes b, std::size_t at) {
  return static_cast<std::int16_t>(loadU16(b, at));
}
inline std::int32_t loadI32(InBytes b, std::size_t at) {
  return static_cast<std::int32_t>(loadU32(b, at));
}

inline void storeU16(OutBytes b, std::size_t at, std::uint16_t v) {
  // The cast keeps only the low 8 bits; the shifts below bring each higher byte down into that
  // position.
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
inline void storeU32(OutBytes b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
  b[at + 2] = static_cast<std::uint8_t>(v >> 16);
  b[at + 3] = static_cast<std::uint8_t>(v >> 24);
}
inline void storeI16(OutBytes b, std::size_t at, std::int16_t v) {
  storeU16(b, at, static_cast<std::uint16_t>(v));
}
inline void storeI32(OutBytes b, std::size_t at, std::int32_t v) {
  storeU32(b, at, static_cast<std::uint32_t>(v));
}

// The decode and encode overloads are chosen by record type, which lets the table templates of the
// reader and writer handle every table with one loop. Values are copied here unjudged; readTable
// rejects a bad kind, growStep, count or capacity before it uses them.
inline void decode(InBytes b, std::size_t at, TableHeader& h) {
  h.kind = loadI16(b, at);
  h.handle = loadU16(b, at + 2);
  h.count = loadI32(b, at + 4);
  h.growStep = loadI32(b, at + 8);
  h.capacity = loadI32(b, at + 12);
}
inline void encode(const TableHeader& h, OutBytes b, std::size_t at) {
  storeI16(b, at, h.kind);
  storeU16(b, at + 2, h.handle);
  storeI32(b, at + 4, h.count);
  storeI32(b, at + 8, h.growStep);
  storeI32(b, at + 12, h.capacity);
}

inline void decode(InBytes b, std::size_t at, Att& r) {
  r.text = loadI32(b, at);
  r.pairs = loadI32(b, at + 4);
}
inline void encode(const Att& r, OutBytes b, std::size_t at) {
  storeI32(b, at, r.text);
  storeI32(b, at + 4, r.pairs);
}

inline void decode(InBytes b, std::size_t at, Pair& r) {
  r.name = loadI32(b, at);
  r.value = loadI32(b, at + 4);
  // This 2-byte field pushes objects to offset 10, so the record is packed and has to go field by
  // field rather than as a copied struct.
  r.level = loadI16(b, at + 8);
  r.objects = loadI32(b, at + 10);
  r.reserved = loadI16(b, at + 14);
}
inline void encode(const Pair& r, OutBytes b, std::size_t at) {
  storeI32(b, at, r.name);
  storeI32(b, at + 4, r.value);
  storeI16(b, at + 8, r.level);
  storeI32(b, at + 10, r.objects);
  storeI16(b, at + 14, r.reserved);
}

inline void decode(InBytes b, std::size_t at, Obj& r) {
  r.id = loadI32(b, at);
  r.foreground = loadI16(b, at + 4);
  r.background = loadI32(b, at + 6);
  r.backgroundType = loadI16(b, at + 10);
  r.description = loadI32(b, at + 12);
  r.pairs = loadI32(b, at + 16);
  r.slotMask = loadU32(b, at + 20);
}
inline void encode(const Obj& r, OutBytes b, std::size_t at) {
  storeI32(b, at, r.id);
  storeI16(b, at + 4, r.foreground);
  storeI32(b, at + 6, r.background);
  storeI16(b, at + 10, r.backgroundType);
  storeI32(b, at + 12, r.description);
  storeI32(b, at + 16, r.pairs);
  storeU32(b, at + 20, r.slotMask);
}

inline void decode(InBytes b, std::size_t at, ListNode& r) {
  r.item = loadI32(b, at);
  r.next = loadI32(b, at + 4);
}
inline void encode(const ListNode& r, OutBytes b, std::size_t at) {
  storeI32(b, at, r.item);
  storeI32(b, at + 4, r.next);
}

inline void decode(InBytes b, std::size_t at, TreeNode& r) {
  r.balance = loadI16(b, at);
  r.key = loadI32(b, at + 2);
  r.left = loadI32(b, at + 6);
  r.right = loadI32(b, at + 10);
  // Carried by both directions, so the last two of the 16 bytes survive a decode followed by an
  // encode.
  r.reserved = loadI16(b, at + 14);
}
inline void encode(const TreeNode& r, OutBytes b, std::size_t at) {
  storeI16(b, at, r.balance);
  storeI32(b, at + 2, r.key);
  storeI32(b, at + 6, r.left);
  storeI32(b, at + 10, r.right);
  storeI16(b, at + 14, r.reserved);
}

// Lets the character heap pass through the same table templates as the record tables, one byte per
// slot.
inline void decode(InBytes b, std::size_t at, std::uint8_t& r) { r = b[at]; }
inline void encode(std::uint8_t r, OutBytes b, std::size_t at) { b[at] = r; }

inline void decode(InBytes b, std::size_t at, HotSpot& r) {
  r.appearance = loadI16(b, at);
  r.spotData = loadI16(b, at + 2);
  r.action = loadI16(b, at + 4);
  // The bit pattern is moved, not the number converted: bytes 00 00 80 3F load as 0x3F800000,
  // which is 1.0f.
  r.x1 = std::bit_cast<float>(loadU32(b, at + 6));
  r.y1 = std::bit_cast<float>(loadU32(b, at + 10));
  r.x2 = std::bit_cast<float>(loadU32(b, at + 14));
  r.y2 = std::bit_cast<float>(loadU32(b, at + 18));
  // The first 22 bytes end just before this field, so the repeat covers appearance to y2 only; the
  // texts and styles come from the full record alone.
  r.text = loadI32(b, at + 22);
  r.actionText = loadI32(b, at + 26);
  r.textStyle1 = loadI16(b, at + 30);
  r.textStyle2 = loadI16(b, at + 32);
  r.textStyle3 = loadI16(b, at + 34);
}
// Offsets must mirror the decode above, and the fields before text must stay within the first 22
// bytes, because the writer repeats that prefix by cutting it from this output.
inline void encode(const HotSpot& r, OutBytes b, std::size_t at) {
  storeI16(b, at, r.appearance);
  storeI16(b, at + 2, r.spotData);
  storeI16(b, at + 4, r.action);
  storeU32(b, at + 6, std::bit_cast<std::uint32_t>(r.x1));
  storeU32(b, at + 10, std::bit_cast<std::uint32_t>(r.y1));
  storeU32(b, at + 14, std::bit_cast<std::uint32_t>(r.x2));
  storeU32(b, at + 18, std::bit_cast<std::uint32_t>(r.y2));
  storeI32(b, at + 22, r.text);
  storeI32(b, at + 26, r.actionText);
  storeI16(b, at + 30, r.textStyle1);
  storeI16(b, at + 32, r.textStyle2);
  storeI16(b, at + 34, r.textStyle3);
}

}  // namespace kenmo::binary_dataset
