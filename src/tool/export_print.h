// kenmo-tool export --print: the export laid out on PDF pages by the program's print path.
#pragma once

#include <string>

#include "shell/export_choices.h"
#include "store/dataset.h"

namespace kenmo::tool {

// Prints the export to the PDF file `path` on A4 or, with `letter`, US Letter pages. Exit code:
// 0 printed, 1 when the pages or the file could not be made.
int printExportToPdf(Dataset& ds, const ExportChoices& choices, const std::string& path,
                     bool letter);

}  // namespace kenmo::tool
