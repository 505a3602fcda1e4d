// The diagnostic trace log ("r-trace.txt" in the start directory).
//
// Records are written only when tracing is on. The file is opened for appending and closed again
// for every record, so it is complete on disk after each one; line feeds become CR LF. A file that
// cannot be opened or written loses the record and nothing else happens.
#pragma once

#include <string>
#include <string_view>

namespace kenmo {

class TraceLog {
 public:
  static constexpr const char* kFileName = "r-trace.txt";

  bool enabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }

  // The directory recorded once at start-up; a trailing '/' is added when missing.
  void setStartDirectory(std::string directory);
  const std::string& startDirectory() const { return startDirectory_; }

  // The name of the log, "r-trace.txt" unless changed (kenmo-tool names its own).
  void setFileName(std::string name) { fileName_ = std::move(name); }

  // The file records go to: an absolute name (with a colon, or starting with '/') unchanged, else
  // the start directory in front of it, unless the two together reach 256 characters (then the
  // bare name, i.e. the current directory).
  std::string path() const;

  // Appends one printf-formatted record (no-op when tracing is off).
  void record(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Appends text exactly as given, '\n' written as CR LF (no-op when tracing is off).
  void write(std::string_view text);

 private:
  bool enabled_ = false;
  std::string startDirectory_;
  std::string fileName_ = kFileName;
};

}  // namespace kenmo
