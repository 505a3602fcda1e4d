// Telling dataset files apart: by the extension of the file's name, then by its first line.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace kenmo {

enum class DatasetExtension { Duv, Cdf, Other };

// The extension of the file's own name (from its last '.'), compared without regard to case.
DatasetExtension datasetExtensionOf(std::string_view path);

enum class DatasetContent {
  Binary,           // "BOSKAT9..."
  PrototypeBinary,  // "BOSKAT" and anything else (or nothing) as the 7th character
  TextIndex,        // "Starte..."
  Unrecognised,
};

// Bytes a file must offer for recognition: six characters of the first line and one more.
inline constexpr std::size_t kRecognitionBytes = 7;

// The kind of dataset file whose first bytes are `start` (fewer when the file is shorter).
DatasetContent recogniseDatasetContent(std::span<const std::uint8_t> start);

}  // namespace kenmo
