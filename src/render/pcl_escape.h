// Printer escapes around plots sent to printers: the PCL sequences that wrap an HP-GL/2 plot.
//
// After ESC (27):
//   0x21..0x2F  a parameterised sequence: that character, an optional group character
//               (0x60..0x7E), then one or more value fields (sign, digits, point) each closed by
//               a parameter character: 0x60..0x7E continues the sequence, 0x40..0x5E ends it.
//               'W' (and "&p...X") carry that many bytes of binary data after them.
//               ESC % n B enters HP-GL/2, ESC % n A leaves it for PCL; ESC % -12345 X is the
//               universal exit to the job language (whose "@PJL" lines the caller skips).
//   0x30..0x7E  a two-character sequence (ESC E resets the printer).
// HP-GL's own device controls (ESC '.') are not PCL and are left to the plot renderer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kenmo {

struct PclEscape {
  enum class Kind : std::uint8_t { Other, EnterHpgl, EnterPcl };
  Kind kind = Kind::Other;
  std::size_t end = 0;  // the position after the sequence and its data (at most the size)
};

// The sequence whose ESC is just before `afterEsc`.
PclEscape readPclEscape(std::span<const std::uint8_t> bytes, std::size_t afterEsc);

}  // namespace kenmo
