// Running an export: the exported objects, their column widths, the header line and one record
// per object, each line handed to a sink (the export file, or the printer's text lines).
#pragma once

#include <string_view>

#include "shell/export_choices.h"
#include "store/dataset.h"

namespace kenmo {

// Where the lines of an export go.
class ExportSink {
 public:
  virtual ~ExportSink() = default;
  // Takes one line without its line end; P and W records hold line feeds inside. False stops
  // the export (the file could not be written, the print job ended).
  virtual bool writeLine(std::string_view line) = 0;
};

// Writes the objects `choices` selects to `sink`: the header line when attribute names are
// included, then one record per object. A line's trailing comma or tab is dropped before it
// is written. 1 when every line was taken, 0 when the sink stopped or memory ran out
// (message 7). Checking that something is chosen (exportChoicesOutputSomething) is the caller's.
int exportObjects(Dataset& ds, const ExportChoices& choices, ExportSink& sink);

}  // namespace kenmo
