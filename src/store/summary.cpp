/*
 * Turns a dataset's counters into labelled text rows, each with the y it is drawn at. The counts
 * are read straight from the dataset with no walk over lists or trees, so the link ratios are
 * worked out from totals alone. Each y is fixed, so a row that is left out leaves a gap and the
 * others stay in place.
 */
#include "store/summary.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace kenmo {
namespace {

template <typename... Args>
std::string format(const char* pattern, Args... args) {
  // Longer output is cut at 63 characters, so paths go into their rows directly and only numbers
  // and the date pass through here.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, pattern, args...);
  return buffer;
}

// The file's modification time in the C asctime layout without its line end; empty when the
// file cannot be examined.
std::string lastUpdated(const std::string& path) {
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0) return {};
  std::tm tm{};
  if (!::localtime_r(&info.st_mtime, &tm)) return {};
  static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return format("%.3s %.3s%3d %.2d:%.2d:%.2d %d", kDays[tm.tm_wday % 7], kMonths[tm.tm_mon % 12],
                tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, 1900 + tm.tm_year);
}

std::string currentDirectory() {
  // With an error code given, a failed lookup yields an empty path instead of an exception.
  std::error_code error;
  return std::filesystem::current_path(error).string();
}

}  // namespace

std::vector<SummaryRow> summaryRows(const Dataset& ds, std::int64_t searchObjects) {
  const long objects = ds.treeCount[3];
  const long names = ds.treeCount[1];
  const long values = ds.treeCount[2];
  const long pairs = ds.treeCount[4];
  const long listNodes = ds.listNodesInUse;
  // Without the search list's cells, what remains is two per pair (its name's and its value's
  // list) and two per object-pair link, one each way. With 5 objects, 10 pairs and 30 links that
  // is 80: 80 / 20 - 1 gives 3.00 objects per pair, and (80 - 20) / 10 gives 6.00 pairs per
  // object.
  const double pairLinks = static_cast<double>(listNodes - searchObjects);

  std::vector<SummaryRow> rows{
      {15, "DATASET STATISTICS", ""},
      {45, "Dataset file", ds.path},
  };
  if (std::string updated = lastUpdated(ds.path); !updated.empty()) {
    rows.push_back({62, "Last updated", updated});
  }
  rows.push_back({79, "Default path", ds.defaultPath});
  rows.push_back({96, "Current path", currentDirectory()});
  rows.push_back({121, "Total objects", format("%ld", objects)});
  rows.push_back({138, "Search objects", format("%d", static_cast<int>(searchObjects))});
  rows.push_back({155, "Total foregrounds", format("%d", static_cast<int>(ds.foregrounds.size()))});
  rows.push_back({172, "Total names", format("%ld", names)});
  rows.push_back({189, "Total values", format("%ld", values)});
  rows.push_back({206, "Total pairs", format("%ld", pairs)});
  rows.push_back({223, "List nodes", format("%ld", listNodes)});
  if (values > 0) {
    rows.push_back({240, "Value use", format("%.2f", static_cast<double>(pairs) / values)});
    if (pairs > 0) {
      rows.push_back({257, "Objs/pair", format("%.2f", pairLinks / (pairs * 2.0) - 1.0)});
    }
  }
  if (objects > 0) {
    rows.push_back({274, "Pairs/obj", format("%.2f", (pairLinks - pairs * 2.0) / (objects * 2.0))});
  }
  return rows;
}

}  // namespace kenmo
