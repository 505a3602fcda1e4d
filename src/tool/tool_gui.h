// The GUI application the drawing subcommands need for fonts and images: on the offscreen
// platform unless the caller chose one, with Qt's own warnings kept off stderr.
#pragma once

#include <QGuiApplication>
#include <memory>

namespace kenmo::tool {

class ToolGuiApplication {
 public:
  ToolGuiApplication();
  ~ToolGuiApplication();
  ToolGuiApplication(const ToolGuiApplication&) = delete;
  ToolGuiApplication& operator=(const ToolGuiApplication&) = delete;

 private:
  int argc_ = 1;
  char name_[11] = "kenmo-tool";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

}  // namespace kenmo::tool
