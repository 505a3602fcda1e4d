/*
 * Finds where one printer escape sequence ends and whether it switches to HP-GL/2 or back to PCL.
 * The byte after ESC selects the short or the parameterised form; the latter is walked field by
 * field, a number and then its parameter character, stepping over any binary data the number
 * announces. The returned end never exceeds the input size, so a scan can resume there.
 */
#include "render/pcl_escape.h"

#include <algorithm>

namespace kenmo {
namespace {

bool isParameterised(std::uint8_t c) {
  return c >= 0x21 && c <= 0x2F;
}
bool isGroup(std::uint8_t c) {
  return c >= 0x60 && c <= 0x7E;
}
bool isFinal(std::uint8_t c) {
  return c >= 0x40 && c <= 0x5E;
}
bool isValueByte(std::uint8_t c) {
  return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

}  // namespace

PclEscape readPclEscape(std::span<const std::uint8_t> bytes, std::size_t afterEsc) {
  PclEscape out;
  std::size_t pos = afterEsc;
  if (pos >= bytes.size()) return {PclEscape::Kind::Other, bytes.size()};
  const std::uint8_t first = bytes[pos++];
  // A byte below 0x30 or above 0x7E is not consumed, so a second ESC here can still open its own
  // sequence.
  if (!isParameterised(first)) {
    // Two characters, or a lone ESC before a byte that starts no sequence.
    return {PclEscape::Kind::Other, first >= 0x30 && first <= 0x7E ? pos : pos - 1};
  }
  std::uint8_t group = 0;
  if (pos < bytes.size() && isGroup(bytes[pos])) group = bytes[pos++];
  while (pos < bytes.size()) {
    // A value field: an optional sign, digits and a point.
    const std::size_t valueStart = pos;
    while (pos < bytes.size() && isValueByte(bytes[pos])) ++pos;
    long long value = 0;
    bool negative = false;
    // Only the whole part counts: "12.7" gives 12. Digits stop being added once the value reaches
    // 2^40, which keeps the multiplication from overflowing.
    for (std::size_t i = valueStart; i < pos; ++i) {
      const std::uint8_t c = bytes[i];
      if (c == '-') negative = true;
      if (c == '.') break;
      if (c >= '0' && c <= '9' && value < (1LL << 40)) value = value * 10 + (c - '0');
    }
    if (pos >= bytes.size()) break;
    const std::uint8_t parameter = bytes[pos];
    const bool ends = isFinal(parameter);
    if (!ends && !isGroup(parameter)) break;  // malformed: the sequence ends before this byte
    ++pos;
    // Continuing characters lie 0x20 above their ending forms, so 'w' (0x77) becomes 'W' (0x57)
    // and its data is skipped too.
    const std::uint8_t upper = ends ? parameter : static_cast<std::uint8_t>(parameter - 0x20);
    const bool data =
        (upper == 'W' && first != '%') || (first == '&' && group == 'p' && upper == 'X');
    // A count larger than the remaining input stops at its end; a negative one skips nothing.
    if (data && !negative) {
      pos += static_cast<std::size_t>(
          std::min<long long>(value, static_cast<long long>(bytes.size() - pos)));
    }
    if (ends) {
      if (first == '%' && parameter == 'B') out.kind = PclEscape::Kind::EnterHpgl;
      if (first == '%' && parameter == 'A') out.kind = PclEscape::Kind::EnterPcl;
      break;
    }
  }
  out.end = std::min(pos, bytes.size());
  return out;
}

}  // namespace kenmo
