/*
 * Runs pdftotext through the shell and turns its output into pages of lines. All output is read
 * before the exit status is checked, and a failed run gives no pages. One pass over the characters
 * then squeezes blanks and closes lines and pages.
 */
#include "pdf_text.h"

#include <sys/wait.h>

#include <cstdio>

namespace kenmo::testing {
namespace {

std::string quoted(const std::string& path) {
  std::string q = "'";
  // Nothing can be escaped inside single quotes, so a quote closes the string, adds an escaped
  // quote and reopens it: a'b becomes 'a'\''b'.
  for (char c : path) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace

std::vector<std::vector<std::string>> pdfPageLines(const std::string& path) {
  const std::string command = "pdftotext -layout " + quoted(path) + " - 2>/dev/null";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string text;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
  const int status = pclose(pipe);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};

  // Pages end with a form feed; the text after the last one is not a page.
  std::vector<std::vector<std::string>> pages(1);
  std::string line;
  auto endLine = [&] {
    while (!line.empty() && line.back() == ' ') line.pop_back();
    if (!line.empty()) pages.back().push_back(line);
    line.clear();
  };
  for (char c : text) {
    if (c == '\n') {
      endLine();
    } else if (c == '\f') {
      endLine();
      pages.emplace_back();
    } else if (c != ' ' || (!line.empty() && line.back() != ' ')) {
      line += c;
    }
  }
  endLine();
  if (pages.back().empty()) pages.pop_back();
  return pages;
}

}  // namespace kenmo::testing
