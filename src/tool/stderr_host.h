// The Host of kenmo-tool: messages go to stderr as one line each, questions get fixed answers, and
// a long read shows the percentage of its bytes read on stderr when stderr is a terminal.
#pragma once

#include "platform/host.h"

namespace kenmo::tool {

class StderrHost : public Host {
 public:
  // `answer` is given to every Yes/No question; OK/Cancel questions get OK when it is Yes.
  explicit StderrHost(Answer answer = Answer::No);

  void reportMessage(int number) override;
  void reportMessageDetail(int number, std::string_view detail) override;
  void reportText(std::string_view title, std::string_view text) override;
  Answer ask(BoxKind kind, std::string_view title, std::string_view text) override;
  bool reportProgress(std::int64_t done, std::int64_t total) override;
  void endProgress() override;

  // Whether progress is shown; at first, whether stderr is a terminal.
  void showProgress(bool show) { showProgress_ = show; }

  int messagesReported() const { return reported_; }

 private:
  void clearProgressLine();

  Answer answer_;
  int reported_ = 0;
  bool showProgress_ = false;
  int shownPercent_ = -1;  // on the progress line now; -1 when there is no such line
};

}  // namespace kenmo::tool
