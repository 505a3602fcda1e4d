/*
 * Byte strings that start with an ESC are passed to the escape reader, starting at index 1, and
 * the resulting kind and end are checked. The end is the index of the first byte after the
 * sequence, including any binary data the sequence announces.
 */
#include "render/pcl_escape.h"

#include <gtest/gtest.h>

#include <string>

namespace kenmo {
namespace {

PclEscape read(const std::string& bytes) {
  // The ESC is the first byte.
  return readPclEscape({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, 1);
}

TEST(PclEscape, SequencesEndAtTheirTerminatingLetter) {
  struct Case {
    const char* name;
    std::string bytes;
    PclEscape::Kind kind;
    std::size_t end;
  };
  using K = PclEscape::Kind;
  // Lowercase letters join parameters and an uppercase one ends the sequence. For ESC*b3W the
  // letter is at index 4, so the end is 5 + 3 = 8; a count of 99 is cut to the input's size. The
  // reset literal is split because E is a hex digit and would extend the \x escape.
  const Case cases[] = {
      {"enter_hpgl", "\x1b%1BIN;", K::EnterHpgl, 4},
      {"enter_hpgl_minus_one", "\x1b%-1BIN;", K::EnterHpgl, 5},
      {"back_to_pcl", "\x1b%0AXY", K::EnterPcl, 4},
      {"universal_exit", "\x1b%-12345X@PJL", K::Other, 9},
      {"reset",
       "\x1b"
       "E\x1b",
       K::Other, 2},
      {"page_set_up", "\x1b&l1O", K::Other, 5},
      {"combined_parameters", "\x1b&l1o2a0E!", K::Other, 9},
      {"raster_data_is_skipped", "\x1b*b3WABCD", K::Other, 8},
      {"transparent_data_is_skipped", "\x1b&p2XABCD", K::Other, 7},
      {"data_beyond_the_end", "\x1b*b99WAB", K::Other, 8},
      {"cut_by_the_end", "\x1b*b12", K::Other, 5},
      {"malformed_stops_before_the_byte", "\x1b*b1;", K::Other, 4},
      {"lone_esc", "\x1b\x01", K::Other, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PclEscape e = read(c.bytes);
    EXPECT_EQ(e.kind, c.kind);
    EXPECT_EQ(e.end, c.end);
  }
}

}  // namespace
}  // namespace kenmo
