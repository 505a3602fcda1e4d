/*
 * Records each question before answering it from the front of the queue, or with the default
 * answer.
 */
#include "scripted_host.h"

namespace kenmo::testing {

Answer ScriptedHost::ask(BoxKind kind, std::string_view title, std::string_view text) {
  questions.push_back({kind, std::string(title), std::string(text)});
  if (answers.empty()) return defaultAnswer;
  Answer a = answers.front();
  answers.pop_front();
  return a;
}

}  // namespace kenmo::testing
