// make_large_dataset: writes a large table as a comma-delimited file, a text index or a binary
// dataset, for benchmarks and for trying the program on a big dataset.
//
//   make_large_dataset [--rows N] [--first-row R] [--columns C] [--distinct D1,D2,...]
//                      [--seed S] (--cdf | --text | --binary) OUT
//
// The default is 1,000,000 rows of 10 columns: a unique part number, a code column of 20,000
// values and columns of 12 to 50,000 values of every kind. --distinct gives the columns' value
// counts (0 = unique) and so their number.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "files/binary_dataset_writer.h"
#include "files/text_index_writer.h"
#include "shell/options.h"
#include "support/large_table.h"

namespace {

int usage() {
  std::fputs(
      "usage: make_large_dataset [--rows N] [--first-row R] [--columns C] [--distinct D1,D2,...]\n"
      "                          [--seed S] (--cdf | --text | --binary) OUT\n",
      stderr);
  return 2;
}

bool writeFile(const std::string& path, const char* data, std::size_t size) {
  std::ofstream out(path, std::ios::binary);
  out.write(data, static_cast<std::streamsize>(size));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace kenmo;
  bench::LargeTableShape shape;
  shape.rows = 1000000;
  std::string format;
  std::string out;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--rows" && hasValue) {
      shape.rows = std::atoll(argv[++i]);
    } else if (arg == "--first-row" && hasValue) {
      shape.firstRow = std::atoll(argv[++i]);
    } else if (arg == "--columns" && hasValue) {
      shape.distinct = bench::LargeTableShape::defaultDistinct(std::atoi(argv[++i]));
    } else if (arg == "--distinct" && hasValue) {
      shape.distinct.clear();
      std::stringstream list(argv[++i]);
      for (std::string item; std::getline(list, item, ',');)
        shape.distinct.push_back(std::atoi(item.c_str()));
    } else if (arg == "--seed" && hasValue) {
      shape.seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--cdf" || arg == "--text" || arg == "--binary") {
      format = arg.substr(2);
    } else if (!arg.starts_with("-") && out.empty()) {
      out = arg;
    } else {
      return usage();
    }
  }
  if (format.empty() || out.empty() || shape.rows < 1 || shape.distinct.empty()) return usage();
  if (format == "cdf") {
    const std::string table = bench::largeTableCdf(shape);
    return writeFile(out, table.data(), table.size()) ? 0 : 1;
  }
  Dataset ds;
  if (!bench::buildLargeTable(ds, shape)) {
    std::fputs("make_large_dataset: out of memory\n", stderr);
    return 1;
  }
  if (format == "text") {
    const std::string text = formatAsciiDataset(ds);
    return writeFile(out, text.data(), text.size()) ? 0 : 1;
  }
  const std::vector<std::uint8_t> file = encodeBinaryDataset(ds, Options{});
  return writeFile(out, reinterpret_cast<const char*>(file.data()), file.size()) ? 0 : 1;
}
