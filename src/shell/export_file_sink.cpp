#include "shell/export_file_sink.h"

namespace kenmo {
namespace {

// `line` with every line feed, and one more at its end, written as CR LF.
std::string exportFileText(std::string_view line) {
  std::string text;
  text.reserve(line.size() + 2);
  for (char c : line) {
    if (c == '\n') text += '\r';
    text += c;
  }
  text += "\r\n";
  return text;
}

}  // namespace

ExportFileSink::~ExportFileSink() {
  close();
}

bool ExportFileSink::open(const std::string& path) {
  close();
  failed_ = false;
  file_ = std::fopen(path.c_str(), "wb");
  return file_ != nullptr;
}

bool ExportFileSink::close() {
  if (file_ == nullptr) return !failed_;
  if (std::fclose(file_) != 0) failed_ = true;
  file_ = nullptr;
  return !failed_;
}

bool ExportFileSink::writeLine(std::string_view line) {
  if (file_ == nullptr) return false;
  const std::string text = exportFileText(line);
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size()) failed_ = true;
  return !failed_;
}

}  // namespace kenmo
