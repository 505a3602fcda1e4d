// A Host for tests: records every message number and question, and answers questions from a
// script (then from a default answer).
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/host.h"

namespace kenmo::testing {

class ScriptedHost : public Host {
 public:
  struct Asked {
    BoxKind kind;
    std::string title;
    std::string text;
  };

  void reportMessage(int number) override { messages.push_back(number); }
  void reportFileMessage(int number, std::string_view path) override {
    messages.push_back(number);
    messagePaths.push_back(std::string(path));
  }
  void reportMessageDetail(int number, std::string_view detail) override {
    messages.push_back(number);
    details.emplace_back(detail);
  }
  void reportText(std::string_view title, std::string_view text) override {
    texts.push_back(std::string(title) + ": " + std::string(text));
  }
  Answer ask(BoxKind kind, std::string_view title, std::string_view text) override;
  bool stopRequested() override { return stopAfterPolls >= 0 && polls++ >= stopAfterPolls; }
  void setWaitCursor(bool busy) override { waitCursor = busy; }
  bool reportProgress(std::int64_t done, std::int64_t total) override {
    progress.push_back({done, total});
    return cancelAfterReports < 0 || static_cast<int>(progress.size()) <= cancelAfterReports;
  }
  void endProgress() override { ++progressEnds; }

  // Queues the answers to the next questions, in order.
  void answer(std::initializer_list<Answer> next) { answers.insert(answers.end(), next); }

  std::vector<int> messages;
  std::vector<std::string> messagePaths;  // the files reportFileMessage named, in order
  std::vector<std::string> details;       // reportMessageDetail details, in order
  std::vector<std::string> texts;         // reportText calls as "title: text"
  std::vector<Asked> questions;
  std::deque<Answer> answers;
  Answer defaultAnswer = Answer::Cancel;
  int stopAfterPolls = -1;  // >= 0: stopRequested() turns true after that many polls
  int polls = 0;
  bool waitCursor = false;
  struct Progress {
    std::int64_t done;
    std::int64_t total;
  };
  std::vector<Progress> progress;  // reportProgress calls
  int cancelAfterReports = -1;     // >= 0: Cancel is chosen at the report after that many
  int progressEnds = 0;
};

}  // namespace kenmo::testing
