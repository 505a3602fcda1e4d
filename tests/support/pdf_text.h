// The text of a printed PDF read back with poppler's pdftotext, page by page.
#pragma once

#include <string>
#include <vector>

namespace kenmo::testing {

// The non-blank lines of each page of the PDF at `path`, from `pdftotext -layout`, with leading
// and trailing blanks removed and each run of blanks inside a line made one (the layout guesses
// column gaps from positions); empty when the file cannot be read as a PDF.
std::vector<std::vector<std::string>> pdfPageLines(const std::string& path);

}  // namespace kenmo::testing
