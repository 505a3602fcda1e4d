#include "tool/stderr_host.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "shell/message_table.h"

namespace kenmo::tool {

void StderrHost::reportMessage(int number) {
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
  ++reported_;
  std::string line(text);
  std::replace(line.begin(), line.end(), '\n', ' ');
  std::fprintf(stderr, "%.*s: %s\n", static_cast<int>(title.size()), title.data(), line.c_str());
}

Answer StderrHost::ask(BoxKind kind, std::string_view, std::string_view) {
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

}  // namespace kenmo::tool
