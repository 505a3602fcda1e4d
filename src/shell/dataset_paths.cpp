/*
 * Converts between stored object names and full paths, and tests whether a file can be read.
 * resolveDatasetPath and makeDatasetRelative work in opposite directions; both need the directory
 * with its trailing separator, as directoryOf returns it, because neither adds or skips one.
 * checkFileReadable turns a system error into a DOS error and that into a message number.
 */
#include "shell/dataset_paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>

#include "platform/dos_error.h"
#include "platform/path_resolver.h"

namespace kenmo {

std::string directoryOf(std::string_view path) {
  std::size_t cut = path.find_last_of("/\\");
  return cut == std::string_view::npos ? std::string() : std::string(path.substr(0, cut + 1));
}

std::string resolveDatasetPath(std::string_view datasetDirectory, std::string_view name) {
  if (isAbsoluteStoredName(name)) return std::string(name);
  // Lengths 200 and 55 are joined; 200 and 56 make 256, and the name is returned alone.
  if (datasetDirectory.size() + name.size() >= kMaxPathLength + 1) return std::string(name);
  return std::string(datasetDirectory) + std::string(name);
}

std::string makeDatasetRelative(std::string_view datasetDirectory, std::string_view path) {
  auto sameChar = [](char a, char b) {
    auto fold = [](char c) {
      // Both separators compare equal. The cast is needed because tolower is undefined for
      // negative char values.
      return c == '\\' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    };
    return fold(a) == fold(b);
  };
  // The length test keeps path[i] within bounds.
  bool under = !datasetDirectory.empty() && path.size() >= datasetDirectory.size();
  for (std::size_t i = 0; under && i < datasetDirectory.size(); ++i)
    under = sameChar(path[i], datasetDirectory[i]);
  // With directory "/data/", the path "/Data/pics/a.bmp" is stored as "PICS\A.BMP".
  std::string stored(under ? path.substr(datasetDirectory.size()) : path);
  for (char& c : stored) {
    if (c == '/') c = '\\';
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return stored;
}

int unreadableFileMessage(int dosError) {
  switch (dosError) {
    case kDosFileNotFound:
    case kDosPathNotFound:
      return 2;
    case kDosTooManyOpenFiles:
      return 14;
    case kDosAccessDenied:
    case kDosInvalidAccess:
    case kDosNetworkAccessDenied:
      return 12;
    case kDosNotEnoughMemory:
      return 8;
    case kDosSharingViolation:
      return 13;
    default:
      return 26;
  }
}

bool checkFileReadable(std::string_view path, Host& host) {
  std::string resolved = resolveStoredPath(path);
  // Without blocking: opening a named pipe for reading would otherwise wait for a writer.
  int fd = ::open(resolved.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // errno is read straight after the failed open, before another call can change it.
    host.reportFileMessage(unreadableFileMessage(dosErrorFromErrno(errno)), path);
    return false;
  }
  struct stat st {};
  bool isFile = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  // Kept apart because a directory gets its message through EISDIR, while pipes and devices get
  // 26.
  bool isDirectory = !isFile && S_ISDIR(st.st_mode);
  ::close(fd);
  if (isFile) return true;
  // A directory opens here but cannot be read as a file; pipes and devices are no datasets.
  host.reportFileMessage(isDirectory ? unreadableFileMessage(dosErrorFromErrno(EISDIR)) : 26, path);
  return false;
}

}  // namespace kenmo
