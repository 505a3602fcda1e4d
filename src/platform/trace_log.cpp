/*
 * Formats trace records in memory, then appends them to the log. The printf form measures, formats
 * and passes its text to the plain one, which expands line feeds.
 */
#include "platform/trace_log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace kenmo {

void TraceLog::setStartDirectory(std::string directory) {
  // An empty directory becomes "/", so path() then gives "/r-trace.txt".
  if (directory.empty() || directory.back() != '/') directory.push_back('/');
  startDirectory_ = std::move(directory);
}

std::string TraceLog::path() const {
  if (fileName_.find(':') != std::string::npos || fileName_.starts_with('/')) return fileName_;
  if (startDirectory_.size() + fileName_.size() >= 256) return fileName_;
  return startDirectory_ + fileName_;
}

void TraceLog::record(const char* format, ...) {
  if (!enabled_) return;
  va_list args;
  va_start(args, format);
  va_list copy;
  // Formatting uses up a va_list, so the measuring pass gets its own copy.
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n < 0) {
    va_end(args);
    return;
  }
  // The extra byte holds the terminating null that vsnprintf writes; it is not part of the record.
  std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  va_end(args);
  write(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
}

void TraceLog::write(std::string_view text) {
  if (!enabled_) return;
  std::FILE* f = std::fopen(path().c_str(), "ab");
  if (!f) return;
  std::string out;
  out.reserve(text.size() + 16);
  for (char c : text) {
    if (c == '\n') out.push_back('\r');
    out.push_back(c);
  }
  std::fwrite(out.data(), 1, out.size(), f);
  std::fclose(f);
}

}  // namespace kenmo
