// The Host of the desktop program: task-modal message boxes without an owner window, titled by the
// message class, the wait cursor, the Escape poll, and a progress dialog with Cancel for long
// reads.
#pragma once

#include <memory>

#include "platform/host.h"

class QProgressDialog;

namespace kenmo::ui {

class UiHost : public Host {
 public:
  UiHost();
  ~UiHost() override;

  void reportMessage(int number) override;
  void reportMessageDetail(int number, std::string_view detail) override;
  void reportText(std::string_view title, std::string_view text) override;
  Answer ask(BoxKind kind, std::string_view title, std::string_view text) override;
  bool stopRequested() override;
  void setWaitCursor(bool busy) override;
  // The dialog appears once a read has taken half a second; Cancel makes the next report false.
  bool reportProgress(std::int64_t done, std::int64_t total) override;
  void endProgress() override;

 private:
  std::unique_ptr<QProgressDialog> progress_;
};

}  // namespace kenmo::ui
