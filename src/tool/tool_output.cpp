/*
 * Saves a subcommand's dataset to its output file and prints the counts of an edit.
 */
#include "tool/tool_output.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "files/binary_dataset_writer.h"
#include "files/rebase_relative_names.h"
#include "shell/dataset_paths.h"

namespace kenmo::tool {

bool writeToolOutput(Dataset& ds, const Options& options, std::string_view input,
                     std::string_view out) {
  // Absolute paths give a bare file name the working directory, so the two directories can be
  // compared as text.
  const std::string file = std::filesystem::absolute(out).string();
  const std::string oldDirectory = directoryOf(std::filesystem::absolute(input).string());
  // Set before rebasing, which is passed only the old directory and the dataset.
  ds.defaultPath = directoryOf(file);
  if (ds.defaultPath != oldDirectory) rebaseRelativeNames(ds, oldDirectory);
  return writeBinaryDataset(ds, options, file) == 1;
}

void printChanges(const EditChanges& changes) {
  // The casts make each count match %lld whatever its integer type.
  std::printf("objects changed %lld\n", static_cast<long long>(changes.objects));
  std::printf("objects deleted %lld\n", static_cast<long long>(changes.objectsDeleted));
  std::printf("pairs changed %lld\n", static_cast<long long>(changes.pairs));
  std::printf("pairs fused %lld\n", static_cast<long long>(changes.pairsFused));
  std::printf("values changed %lld\n", static_cast<long long>(changes.values));
}

}  // namespace kenmo::tool
