// Printing an export: the page geometry of a print job and the sink that prints each line on a
// drawing surface in device units, ending pages as the lines fill them.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/canvas.h"
#include "shell/export_objects.h"

namespace kenmo {

struct PrintPage {
  std::int32_t width = 0;       // P: 95 percent of the printable width
  std::int32_t height = 0;      // Q: 92 percent of the printable height
  Rect firstLine;               // left P/20, top Q/20, right P, bottom Q
  std::int32_t fontHeight = 0;  // one sixth of an inch
};

// The page of a printer whose printable area is `printableWidth` x `printableHeight` pixels at
// `pixelsPerInchY` vertical pixels per inch (each figure truncated to whole pixels).
PrintPage printPage(std::int32_t printableWidth, std::int32_t printableHeight,
                    std::int32_t pixelsPerInchY);

class ExportPrintSink : public ExportSink {
 public:
  // Selects the print font (weight 600, fixed pitch, modern family), a transparent text
  // background and device units on `surface`, until the sink goes. `endPage` ends the page and
  // starts the next; it returns false when the job was cancelled.
  ExportPrintSink(Canvas& surface, const PrintPage& page, std::function<bool()> endPage);
  ~ExportPrintSink() override;
  ExportPrintSink(const ExportPrintSink&) = delete;
  ExportPrintSink& operator=(const ExportPrintSink&) = delete;

  // Prints the line's pieces between line feeds, word-wrapped within the page width.
  bool writeLine(std::string_view line) override;

 private:
  Canvas& surface_;
  PrintPage page_;
  Rect line_;
  std::function<bool()> endPage_;
};

}  // namespace kenmo
