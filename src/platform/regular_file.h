// Opening files the program reads whole (datasets, backgrounds) so that a named pipe, a device or
// a directory can neither block a read nor be taken for data.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "platform/host.h"

namespace kenmo {

struct FileHandleCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using OpenFile = std::unique_ptr<std::FILE, FileHandleCloser>;

// Opens `path` (a file-system path) for binary reading. The open itself never waits (a pipe
// without a writer would hold it forever); anything but a regular file is closed again. Null
// when the file cannot be opened (errno set) or is not a regular file (errno EINVAL).
OpenFile openRegularFile(const std::string& path);

// True when `path` names something that exists but is not a regular file (a pipe, a device, a
// directory, a socket). Never opens it.
bool isIrregularFile(const std::string& path);

// For a file about to be read as a background: when `path` exists but is not a regular file,
// reports message 2 ("The named file cannot be found.") naming the path and returns true. A
// regular or missing file is left to the reader and its own messages.
bool refuseIrregularFile(Host& host, const std::string& path);

}  // namespace kenmo
