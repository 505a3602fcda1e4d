// The export file: each line written with CR LF line ends, line feeds inside a line included,
// as a text-mode file of the old platform writes them. The file replaces an existing one only
// when it is complete (SafeFileWriter), so a failed export leaves the old file as it was.
#pragma once

#include <string>
#include <string_view>

#include "platform/safe_file_writer.h"
#include "shell/export_objects.h"

namespace kenmo {

class ExportFileSink : public ExportSink {
 public:
  explicit ExportFileSink(FileSystem& fs = systemFileSystem()) : file_(fs) {}
  ExportFileSink(const ExportFileSink&) = delete;
  ExportFileSink& operator=(const ExportFileSink&) = delete;

  // Starts the file at `path`; false when it cannot be made (see failure()).
  bool open(const std::string& path);
  // Puts the complete file in place; false when something could not be written. A sink
  // destroyed without close() leaves the old file as it was.
  bool close();

  bool writeLine(std::string_view line) override;

  const WriteFailure& failure() const { return file_.failure(); }

 private:
  bool flush();

  SafeFileWriter file_;
  std::string pending_;
  bool open_ = false;
};

}  // namespace kenmo
