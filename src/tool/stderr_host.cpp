/*
 * Serves the program's messages, questions and progress reports without user input. shownPercent_
 * links the methods: reportProgress leaves an unfinished line on stderr and records its percentage
 * there, and clearProgressLine wipes that line and resets the field.
 */
#include "tool/stderr_host.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "shell/message_table.h"

namespace kenmo::tool {

StderrHost::StderrHost(Answer answer)
    : answer_(answer), showProgress_(isatty(STDERR_FILENO) == 1) {}

void StderrHost::reportMessage(int number) {
  clearProgressLine();
  ++reported_;
  std::string line = messageLine(number);
  std::fprintf(stderr, "%s\n", line.c_str());
}

void StderrHost::reportMessageDetail(int number, std::string_view detail) {
  ++reported_;
  std::string line = messageLine(number);
  std::fprintf(stderr, "%s %.*s\n", line.c_str(), static_cast<int>(detail.size()), detail.data());
}

void StderrHost::reportText(std::string_view title, std::string_view text) {
  clearProgressLine();
  ++reported_;
  std::string line(text);
  // Line breaks become spaces to keep the text on one output line.
  std::replace(line.begin(), line.end(), '\n', ' ');
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(title.size()), title.data(), line.c_str());
}

Answer StderrHost::ask(BoxKind kind, std::string_view, std::string_view) {
  // Yes and Ok count alike here; the switch then picks the matching answer of the pair that the
  // box offers.
  bool yes = answer_ == Answer::Yes || answer_ == Answer::Ok;
  switch (kind) {
    case BoxKind::Question:
    case BoxKind::SaveQuestion:
      return yes ? Answer::Yes : Answer::No;
    case BoxKind::Confirmation:
    case BoxKind::MultipleEdit:
      return yes ? Answer::Ok : Answer::Cancel;
  }
  return Answer::Cancel;
}

// One line, rewritten in place whenever the whole percentage changes.
bool StderrHost::reportProgress(std::int64_t done, std::int64_t total) {
  if (!showProgress_ || total <= 0) return true;
  // Whole percent, rounded down: 1 of 3 gives 33. A done beyond total stays at 100.
  const int percent = static_cast<int>(std::clamp<std::int64_t>(done * 100 / total, 0, 100));
  if (percent != shownPercent_) {
    std::fprintf(stderr, "\r%3d%% read", percent);
    std::fflush(stderr);
    shownPercent_ = percent;
  }
  return true;
}

void StderrHost::endProgress() {
  clearProgressLine();
}

void StderrHost::clearProgressLine() {
  if (shownPercent_ < 0) return;
  // Nine spaces cover the longest text, "100% read", and the second return puts the cursor back at
  // the line start.
  std::fputs("\r         \r", stderr);
  std::fflush(stderr);
  shownPercent_ = -1;
}

}  // namespace kenmo::tool
