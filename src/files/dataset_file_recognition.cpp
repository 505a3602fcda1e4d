/*
 * Classifies a dataset file in two independent steps, by the extension in its name and by its
 * opening bytes. Neither step opens a file; the caller supplies the bytes.
 */
#include "files/dataset_file_recognition.h"

#include <cctype>

namespace kenmo {
namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // toupper is undefined for negative values, which a plain char above 127 may be, hence the
    // casts.
    if (std::toupper(static_cast<unsigned char>(a[i])) !=
        std::toupper(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

bool startsWith(std::span<const std::uint8_t> bytes, std::string_view prefix) {
  if (bytes.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (bytes[i] != static_cast<std::uint8_t>(prefix[i])) return false;
  }
  return true;
}

}  // namespace

DatasetExtension datasetExtensionOf(std::string_view path) {
  std::size_t nameStart = path.find_last_of("/\\");
  // The directory is cut off before the dot is sought, so "data.cdf/list" has no extension and
  // yields Other.
  std::string_view name = nameStart == std::string_view::npos ? path : path.substr(nameStart + 1);
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return DatasetExtension::Other;
  std::string_view extension = name.substr(dot);
  if (equalsIgnoringCase(extension, ".DUV")) return DatasetExtension::Duv;
  if (equalsIgnoringCase(extension, ".CDF")) return DatasetExtension::Cdf;
  return DatasetExtension::Other;
}

DatasetContent recogniseDatasetContent(std::span<const std::uint8_t> start) {
  // Six characters of the first line decide; a line end among them rules both words out.
  if (startsWith(start, "BOSKAT")) {
    // The size test guards the index: a file of exactly the six bytes "BOSKAT" counts as
    // PrototypeBinary.
    return start.size() > 6 && start[6] == '9' ? DatasetContent::Binary
                                               : DatasetContent::PrototypeBinary;
  }
  if (startsWith(start, "Starte")) return DatasetContent::TextIndex;
  return DatasetContent::Unrecognised;
}

}  // namespace kenmo
