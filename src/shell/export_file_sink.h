// The export file: each line written with CR LF line ends, line feeds inside a line included,
// as a text-mode file of the old platform writes them.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "shell/export_objects.h"

namespace kenmo {

class ExportFileSink : public ExportSink {
 public:
  ExportFileSink() = default;
  ~ExportFileSink() override;
  ExportFileSink(const ExportFileSink&) = delete;
  ExportFileSink& operator=(const ExportFileSink&) = delete;

  // Creates (or empties) the file at `path`; false when it cannot be opened for writing.
  bool open(const std::string& path);
  // Closes the file; false when something could not be written.
  bool close();

  bool writeLine(std::string_view line) override;

 private:
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

}  // namespace kenmo
