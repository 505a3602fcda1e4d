/*
 * Finds one value in profile text held in memory, and loads such text from disk up to a fixed
 * size. The search goes through the text once, line by line, using views into it, so only the
 * value found is copied. Names pass through trim and sameName; a value is trimmed, then unquoted,
 * and cut to its limit last.
 */
#include "setup/profile_reader.h"

#include <fstream>

namespace kenmo::setup {
namespace {

constexpr std::size_t kMaxProfileBytes = 1 << 20;

std::string_view trim(std::string_view s) {
  std::size_t b = s.find_first_not_of(" \t");
  // A blank text has nothing to keep, and substr would throw on npos.
  if (b == std::string_view::npos) return {};
  std::size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

bool sameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Only a-z are folded, so bytes outside ASCII must match exactly.
    auto fold = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

std::string_view unquote(std::string_view v) {
  // The size test leaves a lone quote alone, since it would otherwise match itself as both ends.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) {
    return v.substr(1, v.size() - 2);
  }
  return v;
}

}  // namespace

std::optional<std::string> profileString(std::string_view content, std::string_view section,
                                         std::string_view key, std::size_t maxChars) {
  bool inSection = false;
  while (!content.empty()) {
    std::size_t eol = content.find('\n');
    std::string_view line = content.substr(0, eol);
    content = eol == std::string_view::npos ? std::string_view() : content.substr(eol + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = trim(line);
    if (line.empty() || line.front() == ';') continue;

    if (line.front() == '[') {
      if (inSection) return std::nullopt;  // only the first section of the name counts
      // A header without ']' takes the rest of the line as its name.
      std::size_t close = line.find(']');
      std::string_view name =
          trim(line.substr(1, close == std::string_view::npos ? line.npos : close - 1));
      inSection = sameName(name, section);
      continue;
    }
    if (!inSection) continue;
    std::size_t eq = line.find('=');
    if (!sameName(trim(line.substr(0, eq)), key)) continue;
    // Without '=' the whole line was compared as the key.
    if (eq == std::string_view::npos) return std::string();
    std::string_view value = unquote(trim(line.substr(eq + 1)));
    return std::string(value.substr(0, maxChars));
  }
  return std::nullopt;
}

std::optional<std::string> readProfileFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string content(kMaxProfileBytes, '\0');
  in.read(content.data(), static_cast<std::streamsize>(content.size()));
  // A file shorter than the buffer sets the fail bit too, so only bad() counts as an error here.
  if (in.bad()) return std::nullopt;
  content.resize(static_cast<std::size_t>(in.gcount()));
  return content;
}

}  // namespace kenmo::setup
