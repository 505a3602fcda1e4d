// The Host of the desktop program: task-modal message boxes without an owner window, titled by the
// message class, the wait cursor, and the Escape poll.
#pragma once

#include "platform/host.h"

namespace kenmo::ui {

class UiHost : public Host {
 public:
  void reportMessage(int number) override;
  void reportMessageDetail(int number, std::string_view detail) override;
  void reportText(std::string_view title, std::string_view text) override;
  Answer ask(BoxKind kind, std::string_view title, std::string_view text) override;
  bool stopRequested() override;
  void setWaitCursor(bool busy) override;
};

}  // namespace kenmo::ui
