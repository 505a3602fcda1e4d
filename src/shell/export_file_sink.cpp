#include "shell/export_file_sink.h"

namespace kenmo {
namespace {

constexpr std::size_t kPieceBytes = 1 << 16;

// `line` with every line feed, and one more at its end, written as CR LF.
void appendExportFileText(std::string& text, std::string_view line) {
  for (char c : line) {
    if (c == '\n') text += '\r';
    text += c;
  }
  text += "\r\n";
}

}  // namespace

bool ExportFileSink::open(const std::string& path) {
  pending_.clear();
  open_ = file_.begin(path);
  return open_;
}

bool ExportFileSink::flush() {
  const bool ok = file_.write(std::string_view(pending_));
  pending_.clear();
  return ok;
}

bool ExportFileSink::close() {
  if (!open_) return false;
  open_ = false;
  return flush() && file_.commit();
}

bool ExportFileSink::writeLine(std::string_view line) {
  if (!open_ || file_.failed()) return false;
  appendExportFileText(pending_, line);
  return pending_.size() < kPieceBytes || flush();
}

}  // namespace kenmo
