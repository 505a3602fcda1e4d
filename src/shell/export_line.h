// One output line of an export, built piece by piece in memory and limited to 1999 characters:
// a piece that would make the line longer is left out whole, never split.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kenmo {

inline constexpr std::size_t kExportLineLimit = 1999;

// Part of a piece: `text` as it is, or with `width` >= 0 padded with blanks on the right or cut
// to exactly `width` characters (printf's "%-*.*s").
struct LinePart {
  // Implicit, so that pieces read as lists of strings.
  LinePart(const char* t) : text(t) {}
  LinePart(std::string_view t) : text(t) {}
  LinePart(std::string_view t, std::int64_t w) : text(t), width(w) {}
  std::string_view text;
  std::int64_t width = -1;
};

class ExportLine {
 public:
  // Appends the piece made of `parts` when the whole of it still fits; false when left out.
  bool add(std::initializer_list<LinePart> parts);

  // Drops the last character when it is one of `characters`.
  void dropTrailing(std::string_view characters);

  const std::string& text() const { return text_; }
  void clear() { text_.clear(); }

 private:
  std::string text_;
};

}  // namespace kenmo
