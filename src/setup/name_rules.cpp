#include "setup/name_rules.h"

#include <algorithm>

namespace kenmo::setup {
namespace {

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool hasUpperCase(std::string_view s) {
  for (char c : s) {
    if (c >= 'A' && c <= 'Z') return true;
  }
  return false;
}

// Iterative match with one backtrack point for the last '*' seen; linear in practice and never
// worse than |pattern| * |name|.
bool globMatch(std::string_view p, std::string_view s) {
  std::size_t pi = 0, si = 0;
  std::size_t starP = std::string_view::npos, starS = 0;
  while (si < s.size()) {
    if (pi < p.size() && (p[pi] == '?' || upper(p[pi]) == upper(s[si]))) {
      ++pi;
      ++si;
    } else if (pi < p.size() && p[pi] == '*') {
      starP = pi++;
      starS = si;
    } else if (starP != std::string_view::npos) {
      pi = starP + 1;
      si = ++starS;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == '*') ++pi;
  return pi == p.size();
}

}  // namespace

bool wildcardMatch(std::string_view pattern, std::string_view name) {
  if (globMatch(pattern, name)) return true;
  if (pattern.ends_with(".*") && name.find('.') == std::string_view::npos) {
    return globMatch(pattern.substr(0, pattern.size() - 2), name);
  }
  return false;
}

std::string installerName(std::string_view ownFileName) {
  constexpr std::string_view kInstaller = "INSTALL.EXE";
  bool same = ownFileName.size() == kInstaller.size();
  for (std::size_t i = 0; same && i < kInstaller.size(); ++i) {
    same = upper(ownFileName[i]) == kInstaller[i];
  }
  return same ? "INSTALL2.EXE" : std::string(kInstaller);
}

std::string compressedName(std::string_view name) {
  std::string result(name);
  if (!result.empty()) result.back() = '_';
  return result;
}

std::string expandedName(std::string_view name, bool compressed, std::uint8_t lastChar) {
  std::string result(name);
  if (!compressed || result.empty() || result.back() != '_') return result;
  if (lastChar == 0 || lastChar == '/') return result;
  char c = static_cast<char>(lastChar);
  c = hasUpperCase(name) ? upper(c) : lower(c);
  result.back() = c;
  if (result == "." || result == "..") return std::string(name);
  return result;
}

std::vector<std::string> splitUserFiles(std::string_view list) {
  std::vector<std::string> names;
  std::size_t i = 0;
  while (i < list.size() && names.size() < kMaxUserFiles) {
    if (list[i] == ' ' || list[i] == ';') {
      ++i;
      continue;
    }
    std::size_t end = list.find_first_of(" ;", i);
    if (end == std::string_view::npos) end = list.size();
    std::string name(list.substr(i, std::min(end - i, kUserFileNameLength)));
    for (char& c : name) c = upper(c);
    names.push_back(std::move(name));
    i = end;
  }
  return names;
}

}  // namespace kenmo::setup
