/*
 * Runs the whole export: it collects the objects, computes the widths and sends the header and
 * each record to the sink through one reused ExportLine. A refused line ends the run at once.
 */
#include "shell/export_objects.h"

#include <new>
#include <vector>

#include "shell/export_columns.h"
#include "shell/export_layouts.h"
#include "shell/export_line.h"

namespace kenmo {
namespace {

constexpr int kNoMemory = 7;

bool writeLine(ExportSink& sink, ExportLine& line) {
  // Removes one character at most, so a tabbed record ending in two empty fields keeps the tab
  // between them.
  line.dropTrailing(",\t");
  const bool taken = sink.writeLine(line.text());
  line.clear();
  return taken;
}

bool writeAll(const Dataset& ds, const ExportChoices& choices, ExportSink& sink) {
  const std::vector<std::int32_t> objects = exportedObjects(ds, choices.wholeDataset);
  // Must use the same object list as the records below, as the column counts and widths hold only
  // for those objects.
  const ExportColumns widths = exportColumns(ds, objects, choices);
  ExportLine line;
  if (choices.includeNames) {
    appendExportHeader(line, choices, widths);
    if (!writeLine(sink, line)) return false;
  }
  ExportValues values(ds, choices.names);
  for (std::int32_t obj : objects) {
    values.collect(obj);
    appendExportRecord(line, choices, widths, heapString(ds, ds.objs[obj].description),
                       heapString(ds, ds.objs[obj].background), values);
    if (!writeLine(sink, line)) return false;
  }
  return true;
}

}  // namespace

int exportObjects(Dataset& ds, const ExportChoices& choices, ExportSink& sink) {
  ds.host().setWaitCursor(true);
  int done = 0;
  try {
    done = writeAll(ds, choices, sink) ? 1 : 0;
  } catch (const std::bad_alloc&) {
    // The result stays 0, though the sink may already have taken some lines.
    ds.host().reportMessage(kNoMemory);
  }
  ds.host().setWaitCursor(false);
  return done;
}

}  // namespace kenmo
