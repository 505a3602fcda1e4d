// The header line and the record of one object in each export layout, character for character:
// C comma separated, F fixed width, T tabbed, P paragraph, W paragraph with attribute names.
#pragma once

#include <cstdint>
#include <string_view>

#include "shell/export_choices.h"
#include "shell/export_columns.h"
#include "shell/export_line.h"

namespace kenmo {

// The letter the layout is written by: 'W' for Paragraph with attribute names included, else
// the layout's own letter.
char exportLayoutLetter(const ExportChoices& choices);

// Appends the header line written when attribute names are included (empty for W). Its last
// separator is left for the writer to drop, except in T, whose line ends in a line feed.
void appendExportHeader(ExportLine& line, const ExportChoices& choices,
                        const ExportColumns& widths);

// Appends the record of an object with description `description` and background name
// `background`, whose values of the chosen names `values` holds.
void appendExportRecord(ExportLine& line, const ExportChoices& choices, const ExportColumns& widths,
                        std::string_view description, std::string_view background,
                        const ExportValues& values);

}  // namespace kenmo
