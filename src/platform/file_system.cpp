/*
 * Implements the file operations on POSIX calls, returning 0 or an errno value from each.
 * Descriptors from createUnique and openForWriting belong to the caller, who must close them,
 * while syncDirectory and readAll open and close their own. One stateless instance serves the
 * whole program.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace kenmo {
namespace {

int errnoOr(int result) {
  // EIO stands in when errno is 0, so a failure can't be returned as success.
  return result == 0 ? 0 : (errno != 0 ? errno : EIO);
}

class PosixFileSystem : public FileSystem {
 public:
  int createUnique(std::string& pathTemplate, int& fd) override {
    // mkostemp writes the chosen name over the template's trailing XXXXXX, so the caller's string
    // then holds the real path.
    fd = ::mkostemp(pathTemplate.data(), O_CLOEXEC);
    return fd < 0 ? errnoOr(-1) : 0;
  }

  int openForWriting(const std::string& path, int& fd) override {
    // Without O_CREAT or O_TRUNC the file must already exist, and its old bytes stay until
    // overwritten.
    fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    return fd < 0 ? errnoOr(-1) : 0;
  }

  int write(int fd, std::span<const std::byte> bytes) override {
    // A write may take only part of the bytes, so the loop goes on with the rest.
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return errnoOr(-1);
      // Retrying after zero progress could loop forever.
      if (n == 0) return EIO;
      bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return 0;
  }

  int setMode(int fd, unsigned mode) override {
    return errnoOr(::fchmod(fd, static_cast<mode_t>(mode)));
  }
  int sync(int fd) override { return errnoOr(::fsync(fd)); }
  int close(int fd) override { return errnoOr(::close(fd)); }
  int link(const std::string& from, const std::string& to) override {
    return errnoOr(::link(from.c_str(), to.c_str()));
  }
  int rename(const std::string& from, const std::string& to) override {
    return errnoOr(std::rename(from.c_str(), to.c_str()));
  }
  int remove(const std::string& path) override { return errnoOr(::unlink(path.c_str())); }

  int syncDirectory(const std::string& dir) override {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errnoOr(-1);
    // The error is captured before close, which may change errno.
    int error = errnoOr(::fsync(fd));
    ::close(fd);
    // Some file systems cannot sync a folder at all; their renames are as safe as they get.
    return error == EINVAL || error == ENOTSUP ? 0 : error;
  }

  int readAll(const std::string& path, std::string& bytes) override {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errnoOr(-1);
    // Cleared only after a successful open; a later read error leaves the bytes read so far.
    bytes.clear();
    char buf[1 << 16];
    int error = 0;
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) error = errnoOr(-1);
      if (n <= 0) break;
      bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return error;
  }
};

}  // namespace

FileSystem& systemFileSystem() {
  static PosixFileSystem fs;
  return fs;
}

}  // namespace kenmo
