// The few file-system calls a file replacement makes, behind one interface, so that tests can
// make any one of them fail (see fault_injecting_file_system.h) without timing or signals.
#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace kenmo {

// Every call returns 0 on success or the errno value of its failure.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Creates a new file from `pathTemplate` (ending in "XXXXXX", replaced in place by a unique
  // name) and opens it for writing into `fd`.
  virtual int createUnique(std::string& pathTemplate, int& fd) = 0;
  // Opens an existing file (a device or a pipe) for writing into `fd`.
  virtual int openForWriting(const std::string& path, int& fd) = 0;
  // Writes all of `bytes` (short writes are continued).
  virtual int write(int fd, std::span<const std::byte> bytes) = 0;
  virtual int setMode(int fd, unsigned mode) = 0;
  // Flushes the file's data to the device.
  virtual int sync(int fd) = 0;
  virtual int close(int fd) = 0;
  // A second name for the file at `from`; fails when `to` exists.
  virtual int link(const std::string& from, const std::string& to) = 0;
  // Replaces whatever is at `to` by `from`, in one step.
  virtual int rename(const std::string& from, const std::string& to) = 0;
  virtual int remove(const std::string& path) = 0;
  // Flushes a folder's entries, so that a rename in it outlives a power cut.
  virtual int syncDirectory(const std::string& dir) = 0;
  // Reads the whole file at `path` into `bytes`.
  virtual int readAll(const std::string& path, std::string& bytes) = 0;
};

// The real file system.
FileSystem& systemFileSystem();

}  // namespace kenmo
