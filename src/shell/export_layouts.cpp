/*
 * Writes the header and the records of all layouts through one table of function pointers.
 * rulesFor picks the row for the chosen letter, and both append functions then go through
 * forEachColumn, which gives header and record the same columns in the same order. Each field is
 * added together with its separators in one ExportLine::add call, because a piece that does not
 * fit is left out whole. A comma or tab at the very end is left for the caller to drop. The
 * ExportValues passed in must already hold the object being written.
 */
#include "shell/export_layouts.h"

#include <array>
#include <string>

namespace kenmo {
namespace {

struct Fields {
  const ExportChoices& choices;
  const ExportColumns& widths;
};

// One column of one name: its width W(N), the paragraph label width L, its title (N, or N
// followed by the column number when N has two columns or more) and, in a record, the value.
struct Cell {
  std::int64_t width = 0;
  std::int64_t label = 0;
  // In forEachColumn this views a string that the next column overwrites, so a Cell must not be
  // kept after the visit.
  std::string_view title;
  std::string_view value;
};

// The pieces of one layout, as the header and record tables give them.
struct LayoutRules {
  // Compared with the result of exportLayoutLetter to find the row.
  char letter;
  void (*headerStart)(ExportLine&, const Fields&);
  void (*headerColumn)(ExportLine&, const Cell&);
  void (*headerEnd)(ExportLine&);
  void (*recordStart)(ExportLine&, const Fields&, std::string_view d, std::string_view b);
  void (*value)(ExportLine&, const Cell&);
  void (*missing)(ExportLine&, const Cell&);
};

// Stand in for steps a layout does not have, so the callers can call every pointer without a null
// test.
void nothing(ExportLine&) {}
void noHeaderStart(ExportLine&, const Fields&) {}
void noHeaderColumn(ExportLine&, const Cell&) {}

// Rows are found by letter, but rulesFor falls back on index 1, so the 'F' row has to stay second.
constexpr std::array<LayoutRules, 5> kLayouts{{
    {'C',
     [](ExportLine& l, const Fields& f) {
       if (f.choices.includeDescription) l.add({"\"DESCRIPTION\","});
       if (f.choices.includeBackground) l.add({"\"BACKGROUND\","});
     },
     [](ExportLine& l, const Cell& c) {
       l.add({"\"", c.title, "\","});
     },
     nothing,
     [](ExportLine& l, const Fields& f, std::string_view d, std::string_view b) {
       if (f.choices.includeDescription) l.add({"\"", d, "\","});
       if (f.choices.includeBackground) l.add({"\"", b, "\","});
     },
     [](ExportLine& l, const Cell& c) {
       // Quotes, value and comma form one piece: a value that does not fit leaves no lone quote
       // behind.
       l.add({"\"", c.value, "\","});
     },
     [](ExportLine& l, const Cell&) { l.add({"\"\","}); }},
    {'F',
     [](ExportLine& l, const Fields& f) {
       // No test of the choices is needed here, since exportColumns gives a field that was left
       // out width 0 and it adds nothing.
       l.add({{"Description", f.widths.description}, {"Background", f.widths.background}});
     },
     [](ExportLine& l, const Cell& c) {
       l.add({{c.title, c.width}});
     },
     [](ExportLine& l) { l.add({"\n"}); },
     [](ExportLine& l, const Fields& f, std::string_view d, std::string_view b) {
       l.add({{d, f.widths.description}, {b, f.widths.background}});
     },
     [](ExportLine& l, const Cell& c) {
       l.add({{c.value, c.width}});
     },
     [](ExportLine& l, const Cell& c) {
       // The dash is padded to the full column width, which keeps the columns after it aligned.
       l.add({{"-", c.width}});
     }},
    {'T',
     [](ExportLine& l, const Fields& f) {
       if (f.choices.includeDescription) l.add({"DESCRIPTION\t"});
       if (f.choices.includeBackground) l.add({"BACKGROUND\t"});
     },
     [](ExportLine& l, const Cell& c) {
       l.add({c.title, "\t"});
     },
     [](ExportLine& l) {
       // The tab has to go before the line feed is added, because the writer looks only at the
       // last character. "DESCRIPTION\tColor\t" becomes "DESCRIPTION\tColor\n", and the sink's own
       // line end then makes an empty line below the header.
       l.dropTrailing("\t");
       l.add({"\n"});
     },
     [](ExportLine& l, const Fields& f, std::string_view d, std::string_view b) {
       if (f.choices.includeDescription) l.add({d, "\t"});
       if (f.choices.includeBackground) l.add({b, "\t"});
     },
     [](ExportLine& l, const Cell& c) {
       l.add({c.value, "\t"});
     },
     [](ExportLine& l, const Cell&) { l.add({"\t"}); }},
    {'P', noHeaderStart, noHeaderColumn, nothing,
     [](ExportLine& l, const Fields& f, std::string_view d, std::string_view b) {
       // Each field ends in its own line feed, so with the line end of the sink an empty line
       // follows the record.
       if (f.choices.includeDescription) l.add({d, "\n"});
       if (f.choices.includeBackground) l.add({b, "\n"});
     },
     [](ExportLine& l, const Cell& c) {
       l.add({c.value, "\n"});
     },
     [](ExportLine& l, const Cell&) { l.add({"-\n"}); }},
    // Paragraph with names: its header line is the paragraph's, an empty line.
    {'W', noHeaderStart, noHeaderColumn, nothing,
     [](ExportLine& l, const Fields& f, std::string_view d, std::string_view b) {
       if (f.choices.includeDescription) {
         // With a label width of 12 this gives "Description", one blank and then ": ", so the
         // colons of all fields stand below each other.
         l.add({{"Description", f.widths.label}, ": ", d, "\n"});
       }
       if (f.choices.includeBackground) l.add({{"Background", f.widths.label}, ": ", b, "\n"});
     },
     [](ExportLine& l, const Cell& c) {
       l.add({{c.title, c.label}, ": ", c.value, "\n"});
     },
     [](ExportLine& l, const Cell& c) {
       // A missing value keeps its label, but the colon has no blank after it.
       l.add({{c.title, c.label}, ":\n"});
     }},
}};

const LayoutRules& rulesFor(const ExportChoices& choices) {
  const char letter = exportLayoutLetter(choices);
  for (const LayoutRules& rules : kLayouts) {
    if (rules.letter == letter) return rules;
  }
  // Reached when the layout value matches no letter in the table.
  return kLayouts[1];  // Fixed, the dialog's default
}

// Calls `visit(cell, j)` for columns j = 1..K(N) of each chosen name, with the title filled in.
template <typename Visit>
void forEachColumn(const ExportColumns& widths, Visit&& visit) {
  // One string serves all titles; each visit sees a view of it that is good until the next pass.
  std::string title;
  for (std::size_t c = 0; c < widths.columns.size(); ++c) {
    const ExportColumn& column = widths.columns[c];
    // A count of 0 gives no pass, so a name no exported object has is absent from header and
    // records. A count of 1 gives the bare name, a count of 3 gives "Color1" to "Color3".
    for (std::int64_t j = 1; j <= column.count; ++j) {
      title.assign(column.name);
      if (column.count >= 2) title += std::to_string(j);
      visit(c, j, Cell{column.width, widths.label, title, {}});
    }
  }
}

}  // namespace

char exportLayoutLetter(const ExportChoices& choices) {
  if (choices.layout == ExportLayout::Paragraph && choices.includeNames) return 'W';
  // The enumerator values are the layout letters themselves, so the cast is the whole conversion.
  return static_cast<char>(choices.layout);
}

void appendExportHeader(ExportLine& line, const ExportChoices& choices,
                        const ExportColumns& widths) {
  const LayoutRules& rules = rulesFor(choices);
  rules.headerStart(line, Fields{choices, widths});
  forEachColumn(
      widths, [&](std::size_t, std::int64_t, const Cell& cell) { rules.headerColumn(line, cell); });
  rules.headerEnd(line);
}

void appendExportRecord(ExportLine& line, const ExportChoices& choices, const ExportColumns& widths,
                        std::string_view description, std::string_view background,
                        const ExportValues& values) {
  const LayoutRules& rules = rulesFor(choices);
  rules.recordStart(line, Fields{choices, widths}, description, background);
  // The cell is taken by value because the record fills in its value.
  forEachColumn(widths, [&](std::size_t c, std::int64_t j, Cell cell) {
    const auto& held = values.of(c);
    // j counts from 1 and the values from 0. An object with 2 values of a name that has 3 columns
    // writes held[0] and held[1], then the missing form for j = 3.
    if (j <= static_cast<std::int64_t>(held.size())) {
      cell.value = held[static_cast<std::size_t>(j - 1)];
      rules.value(line, cell);
    } else {
      rules.missing(line, cell);
    }
  });
}

}  // namespace kenmo
