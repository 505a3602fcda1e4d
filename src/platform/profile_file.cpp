/*
 * Treats a settings file as a vector of text lines and parses a line only when it is looked at, so
 * that an edit touches just the lines concerned. A lookup loads the lines, narrows them to the
 * range of one section and searches the key inside that range. Writers do the same, change the
 * vector and hand all of it back to be written. The views and indexes the helpers return refer to
 * that vector, so they hold only until it is changed or destroyed. Between calls nothing but the
 * path is remembered.
 */
#include "platform/profile_file.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/ascii_case.h"
#include "platform/safe_file_writer.h"

namespace kenmo {
namespace {

std::string_view trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
  while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
  return s.substr(b, e - b);
}

// The name of a "[section]" line, or nothing for any other line.
std::optional<std::string_view> sectionName(std::string_view line) {
  line = trim(line);
  if (line.size() < 2 || line.front() != '[') return std::nullopt;
  std::size_t close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  // Text after the bracket is ignored and blanks inside it are dropped: "[ Plot ] x" names the
  // section "Plot".
  return trim(line.substr(1, close - 1));
}

struct KeyLine {
  std::string_view key;
  std::string_view value;
};

// A "key=value" line; comments and lines without '=' are not keys.
std::optional<KeyLine> keyLine(std::string_view line) {
  std::string_view t = trim(line);
  if (t.empty() || t.front() == ';') return std::nullopt;
  // The first '=' splits the line, so a value may contain more of them: "A=B=C" is key "A" with
  // value "B=C".
  std::size_t eq = t.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  std::string_view key = trim(t.substr(0, eq));
  if (key.empty()) return std::nullopt;
  std::string_view value = trim(t.substr(eq + 1));
  // The length test keeps a value that is a single quote from being taken as both the opening and
  // the closing one.
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
    value = value.substr(1, value.size() - 2);
  return KeyLine{key, value};
}

// Indexes into the line vector; inserting or erasing lines makes them stale.
struct SectionRange {
  std::size_t header;  // index of the "[section]" line
  std::size_t end;     // one past its last line
};

// The first section of that name wins; a later one with the same name is not reached by reads or
// writes.
std::optional<SectionRange> findSection(const std::vector<std::string>& lines,
                                        std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    auto name = sectionName(lines[i]);
    if (!name || !equalsIgnoringAsciiCase(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && !sectionName(lines[end])) ++end;
    return SectionRange{i, end};
  }
  return std::nullopt;
}

// Starts after the header and returns the first match, so of duplicate keys the upper one counts.
std::optional<std::size_t> findKey(const std::vector<std::string>& lines, SectionRange range,
                                   std::string_view key) {
  for (std::size_t i = range.header + 1; i < range.end; ++i) {
    auto kv = keyLine(lines[i]);
    if (kv && equalsIgnoringAsciiCase(kv->key, key)) return i;
  }
  return std::nullopt;
}

std::optional<std::string> lookup(const std::vector<std::string>& lines, std::string_view section,
                                  std::string_view key) {
  auto range = findSection(lines, section);
  if (!range) return std::nullopt;
  auto at = findKey(lines, *range, key);
  if (!at) return std::nullopt;
  // findKey returns only lines that keyLine accepts, so the dereference is valid. The value is
  // copied because callers pass a temporary vector that is gone after the call.
  return std::string(keyLine(lines[*at])->value);
}

// A key and its value must stay on their own line: a line break inside them (a file name, a
// dataset's blackboard pair) would otherwise add keys or sections of its own to the file.
std::string oneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return line;
}

}  // namespace

std::string ProfileFile::defaultPath() {
  // A variable that is set but empty counts as unset, here and below.
  if (const char* ini = std::getenv("KENMO_INI"); ini && *ini) return ini;
  std::string base;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::string(home) + "/.config";
  } else {
    base = ".";
  }
  return base + "/kenmo/KENMO.INI";
}

// A file that cannot be opened gives no lines, so reads fall back to their defaults and a first
// write starts from an empty file.
std::vector<std::string> ProfileFile::readLines() const {
  std::vector<std::string> lines;
  std::ifstream in(path_, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    // Only the '\n' is taken off by getline. The '\r' of a DOS line ending goes here, and
    // writeLines ends lines with '\n' alone.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
  }
  return lines;
}

bool ProfileFile::writeLines(const std::vector<std::string>& lines) const {
  namespace fs = std::filesystem;
  fs::path target(path_);
  std::error_code ec;
  // The error code only keeps this call from throwing; success is judged by the write below.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  std::string text;
  for (const auto& l : lines) text += l + "\n";
  // The same replacement as every other file the program writes: complete or not at all.
  WriteFailure failure;
  return writeFileSafely(path_, std::as_bytes(std::span(text.data(), text.size())), failure);
}

int ProfileFile::readInt(std::string_view section, std::string_view key, int fallback) const {
  auto value = lookup(readLines(), section, key);
  if (!value) return fallback;
  const char* p = value->c_str();
  bool negative = false;
  // An empty value is safe to look at, since c_str() ends in a null character, which is neither
  // sign nor digit.
  if (*p == '-' || *p == '+') negative = *p++ == '-';
  if (!std::isdigit(static_cast<unsigned char>(*p))) return fallback;
  long long n = 0;
  for (; std::isdigit(static_cast<unsigned char>(*p)); ++p) {
    n = n * 10 + (*p - '0');
    // Checked after each digit, so n cannot overflow however long the number is. The limit applies
    // before the sign, which makes the range -2147483647 to 2147483647.
    if (n > 0x7FFFFFFFLL) return fallback;  // out of range counts as unreadable
  }
  return static_cast<int>(negative ? -n : n);
}

std::string ProfileFile::readString(std::string_view section, std::string_view key,
                                    std::string_view fallback, std::size_t bufferSize) const {
  auto value = lookup(readLines(), section, key);
  std::string text = value ? *value : std::string(fallback);
  // A size of 0 is handled apart because 0 - 1 would wrap to a huge limit.
  std::size_t limit = bufferSize == 0 ? 0 : bufferSize - 1;
  if (text.size() > limit) text.resize(limit);
  return text;
}

ProfileFile::KeyList ProfileFile::readKeys(std::string_view section,
                                           std::size_t bufferSize) const {
  KeyList list;
  auto lines = readLines();
  auto range = findSection(lines, section);
  if (!range) return list;
  // Room for the keys: the buffer less the list's final terminator.
  std::size_t room = bufferSize == 0 ? 0 : bufferSize - 1;
  for (std::size_t i = range->header + 1; i < range->end; ++i) {
    auto kv = keyLine(lines[i]);
    if (!kv) continue;
    // Stops at the first key that does not fit, even if a later one would. With bufferSize 10 the
    // room is 9: "PEN" takes 4 and leaves 5, then "COLOR" needs 6 and ends the list as truncated.
    if (kv->key.size() + 1 > room) {
      list.truncated = true;
      break;
    }
    room -= kv->key.size() + 1;
    list.keys.emplace_back(kv->key);
  }
  return list;
}

bool ProfileFile::writeString(std::string_view section, std::string_view key,
                              std::string_view value) {
  auto lines = readLines();
  std::string line = oneLine(key) + "=" + oneLine(value);
  auto range = findSection(lines, section);
  if (!range) {
    // A blank line sets the new section off from the text before it, unless there is one already
    // or the file is empty.
    if (!lines.empty() && !trim(lines.back()).empty()) lines.emplace_back();
    lines.push_back("[" + oneLine(section) + "]");
    lines.push_back(line);
    return writeLines(lines);
  }
  if (auto at = findKey(lines, *range, key)) {
    // The whole line is replaced, so the key takes the caller's spelling and its old position.
    lines[*at] = line;
  } else {
    // After the section's last non-blank line, so a blank separator stays where it was.
    std::size_t insertAt = range->end;
    while (insertAt > range->header + 1 && trim(lines[insertAt - 1]).empty()) --insertAt;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), line);
  }
  return writeLines(lines);
}

bool ProfileFile::writeInt(std::string_view section, std::string_view key, int value) {
  return writeString(section, key, std::to_string(value));
}

// An absent section or key is success without a write, so the file is not created or touched for
// nothing.
bool ProfileFile::deleteKey(std::string_view section, std::string_view key) {
  auto lines = readLines();
  auto range = findSection(lines, section);
  if (!range) return true;
  auto at = findKey(lines, *range, key);
  if (!at) return true;
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(*at));
  return writeLines(lines);
}

bool ProfileFile::deleteSection(std::string_view section) {
  auto lines = readLines();
  auto range = findSection(lines, section);
  if (!range) return true;
  // The range runs up to the next header, so comments and blank lines below the keys go with the
  // section.
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(range->header),
              lines.begin() + static_cast<std::ptrdiff_t>(range->end));
  return writeLines(lines);
}

}  // namespace kenmo
