// The dataset's summary figures as data, shared by the "Summary Information" window, its print
// job and `kenmo-tool info`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/dataset.h"

namespace kenmo {

// Layout of the drawn figures, in logical units: a variable-pitch sans-serif font of normal
// weight on a transparent background; labels at one x, values at another, each row at its y.
inline constexpr int kSummaryFontHeight = 15;
inline constexpr int kSummaryLabelX = 20;
inline constexpr int kSummaryValueX = 150;

struct SummaryRow {
  int y;
  std::string label;
  std::string value;  // empty for the heading
};

// The rows in drawing order. `searchObjects` is the number of entries in the search window's
// list. "Last updated" is left out when the path is empty or the file cannot be examined; the
// three ratios are left out when their divisors are 0.
std::vector<SummaryRow> summaryRows(const Dataset& ds, std::int64_t searchObjects);

}  // namespace kenmo
