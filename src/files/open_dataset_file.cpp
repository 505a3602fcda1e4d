/*
 * Takes a path to the reader that fits it and turns the reader's result into messages. The
 * extension decides first: ".cdf" goes straight to the table import, ".duv" goes on to a look at
 * the first bytes, and other names are refused. Open and append share this path and differ in the
 * load mode and in the menu object, which only an open can look up again.
 */
#include "files/open_dataset_file.h"

#include <array>
#include <cstdio>
#include <memory>

#include "files/binary_dataset_reader.h"
#include "files/cdf_import.h"
#include "files/dataset_file_recognition.h"
#include "files/dataset_file_result.h"
#include "files/prototype_binary_reader.h"
#include "files/text_index_reader.h"
#include "platform/path_resolver.h"
#include "platform/regular_file.h"

namespace kenmo {
namespace {

constexpr const char* kTraceRule = "-----------------------------------------------";  // 47

// The file's first characters (fewer when it is shorter); false when it cannot be opened.
bool readFirstBytes(const std::string& file, std::array<std::uint8_t, kRecognitionBytes>& start,
                    std::size_t& got) {
  OpenFile f = openRegularFile(file);
  if (!f) return false;
  got = std::fread(start.data(), 1, start.size(), f.get());
  return true;
}

int readByContent(Dataset& ds, Options& options, std::string_view path, DatasetLoad mode) {
  // The resolved name serves only this look at the first bytes; the readers are given the path as
  // it came.
  const std::string file = resolveStoredPath(path);
  std::array<std::uint8_t, kRecognitionBytes> start{};
  std::size_t got = 0;
  if (!readFirstBytes(file, start, got)) return kFileNotRecognised;
  TraceLog& trace = ds.trace();
  // Only the bytes really read are passed on, so the zero filling of a short file never takes part
  // in the recognition.
  switch (recogniseDatasetContent(std::span(start).first(got))) {
    case DatasetContent::Binary:
      // Only this reader is told the load mode and given the options.
      return readBinaryDataset(ds, options, path, mode);
    case DatasetContent::PrototypeBinary:
      trace.record("(prototype binary file)\n");
      return readPrototypeDataset(ds, path);
    case DatasetContent::TextIndex:
      trace.record("(ascii index file)\n");
      return readAsciiDataset(ds, path);
    case DatasetContent::Unrecognised:
      break;
  }
  trace.record("(unrecognised file)\n");
  // Reported here because the caller has messages only for results 0 and -2. A file that could not
  // be opened returns the same -1 above, without message 25.
  ds.host().reportMessage(25);
  return kFileNotRecognised;
}

int readDatasetFile(Dataset& ds, Options& options, std::string_view path, DatasetLoad mode,
                    MenuObjectChoice* menuObject) {
  ds.searchDepth = 0;
  switch (datasetExtensionOf(path)) {
    case DatasetExtension::Duv:
      break;
    case DatasetExtension::Cdf: {
      // The import bypasses the trace of a load but not the messages of its result.
      const int result = importCdf(ds, path);
      if (result == kFileOutOfMemory) ds.host().reportMessage(8);
      if (result == kFileMalformed) ds.host().reportMessage(11);
      return result;
    }
    case DatasetExtension::Other:
      ds.host().reportMessage(25);
      // Returning directly keeps this 0 from being reported as message 8 as well.
      return 0;  // refused before reading; the caller only clears the dataset
  }
  // The trace's %s needs a terminated string, which a string_view does not promise.
  const std::string shown(path);
  TraceLog& trace = ds.trace();
  trace.record("%s\nFILE LOAD: %s\n", kTraceRule, shown.c_str());
  int result = readByContent(ds, options, path, mode);
  trace.record("%s\n", kTraceRule);
  if (result == kFileOutOfMemory) ds.host().reportMessage(8);
  if (result == kFileMalformed) ds.host().reportMessage(11);
  // Looked up after the read, since IDs may differ from one dataset to the next. This runs
  // whatever the result was, and a description that is not found sets the ID to 0.
  if (menuObject && !menuObject->description.empty()) {
    menuObject->id = findObjectByDescription(ds, menuObject->description);
  }
  return result;
}

}  // namespace

std::int32_t findObjectByDescription(const Dataset& ds, std::string_view description) {
  // Slots count from 1, and an ID of 0 marks a slot to pass over. Of several objects with the same
  // description, the lowest slot wins.
  for (std::int32_t i = 1; i <= ds.objs.header.count; ++i) {
    const Obj& obj = ds.objs[i];
    if (obj.id != 0 && heapString(ds, obj.description) == description) return obj.id;
  }
  return 0;
}

int openDatasetFile(Dataset& ds, Options& options, std::string_view path,
                    MenuObjectChoice* menuObject) {
  return readDatasetFile(ds, options, path, DatasetLoad::Replace, menuObject);
}

int appendDatasetFile(Dataset& ds, Options& options, std::string_view path) {
  return readDatasetFile(ds, options, path, DatasetLoad::Append, nullptr);
}

}  // namespace kenmo
