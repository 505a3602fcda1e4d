/*
 * Loads a regular file into a byte vector and reports how that went. The dataset entry point
 * resolves the stored name first, then turns the outcome into a reader's result code.
 */
#include "files/whole_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>

#include "files/dataset_file_result.h"
#include "platform/path_resolver.h"
#include "platform/regular_file.h"

namespace kenmo {
WholeFileRead readWholeFile(const std::string& path, std::vector<std::uint8_t>& out) {
  out.clear();
  OpenFile f = openRegularFile(path);
  // errno is tested right after the open, before another call can change it.
  if (!f) return errno == EINVAL ? WholeFileRead::ReadError : WholeFileRead::CannotOpen;
  struct stat info {};
  if (fstat(fileno(f.get()), &info) != 0 || !S_ISREG(info.st_mode)) return WholeFileRead::ReadError;
  try {
    // One read of the size the file has now; a file that grows meanwhile is read on to its end.
    out.resize(static_cast<std::size_t>(info.st_size));
    std::size_t got = std::fread(out.data(), 1, out.size(), f.get());
    // A file that has shrunk since fstat gives fewer bytes; the unused tail must not stay as
    // zeros.
    out.resize(got);
    std::uint8_t buffer[65536];
    while ((got = std::fread(buffer, 1, sizeof buffer, f.get())) > 0)
      out.insert(out.end(), buffer, buffer + got);
  } catch (const std::bad_alloc&) {
    out.clear();
    return WholeFileRead::OutOfMemory;
  }
  // fread returns 0 both at the end and on an error, so only ferror tells them apart.
  return std::ferror(f.get()) ? WholeFileRead::ReadError : WholeFileRead::Ok;
}

int readDatasetFileBytes(std::string_view path, std::vector<std::uint8_t>& out) {
  switch (readWholeFile(resolveStoredPath(path), out)) {
    case WholeFileRead::Ok:
      return kFileLoaded;
    case WholeFileRead::OutOfMemory:
      return kFileOutOfMemory;
    case WholeFileRead::CannotOpen:
    case WholeFileRead::ReadError:
      break;
  }
  return kFileNotRecognised;
}

}  // namespace kenmo
