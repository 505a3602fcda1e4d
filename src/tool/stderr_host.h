// The Host of kenmo-tool: messages go to stderr as one line each, questions get fixed answers.
#pragma once

#include "platform/host.h"

namespace kenmo::tool {

class StderrHost : public Host {
 public:
  // `answer` is given to every Yes/No question; OK/Cancel questions get OK when it is Yes.
  explicit StderrHost(Answer answer = Answer::No) : answer_(answer) {}

  void reportMessage(int number) override;
  void reportMessageDetail(int number, std::string_view detail) override;
  void reportText(std::string_view title, std::string_view text) override;
  Answer ask(BoxKind kind, std::string_view title, std::string_view text) override;

  int messagesReported() const { return reported_; }

 private:
  Answer answer_;
  int reported_ = 0;
};

}  // namespace kenmo::tool
