#include "tool/tool_gui.h"

#include <cstdio>
#include <cstdlib>

namespace kenmo::tool {
namespace {

// Qt's own warnings (runtime directories, font fallbacks) are not the tool's messages.
void quietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg) {
    std::fprintf(stderr, "kenmo-tool: %s\n", text.toLocal8Bit().constData());
  }
}

}  // namespace

ToolGuiApplication::ToolGuiApplication() {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 0);
  qInstallMessageHandler(quietQtMessages);
  app_ = std::make_unique<QGuiApplication>(argc_, argv_);
}

ToolGuiApplication::~ToolGuiApplication() = default;

}  // namespace kenmo::tool
