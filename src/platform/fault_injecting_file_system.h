// A FileSystem that passes every call to the real one until told to fail: the n-th call, or
// every write once a byte budget is spent (a full disk). Used by tests to stop a file
// replacement after each of its steps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace kenmo {

class FaultInjectingFileSystem : public FileSystem {
 public:
  explicit FaultInjectingFileSystem(FileSystem& real = systemFileSystem()) : real_(real) {}

  // Call number `n` (0 = the first call from now on) fails with `error` and does nothing.
  void failCall(int n, int error) {
    failAt_ = calls_ + n;
    error_ = error;
  }
  // Writes beyond `bytes` more bytes fail with ENOSPC, after writing what still fits.
  void limitBytes(std::uint64_t bytes) { budget_ = bytes; }

  // The calls made so far, by name ("createUnique", "write", "sync", ...).
  const std::vector<std::string>& calls() const { return log_; }
  int callCount() const { return calls_; }

  int createUnique(std::string& pathTemplate, int& fd) override;
  int openForWriting(const std::string& path, int& fd) override;
  int write(int fd, std::span<const std::byte> bytes) override;
  int setMode(int fd, unsigned mode) override;
  int sync(int fd) override;
  int close(int fd) override;
  int link(const std::string& from, const std::string& to) override;
  int rename(const std::string& from, const std::string& to) override;
  int remove(const std::string& path) override;
  int syncDirectory(const std::string& dir) override;
  int readAll(const std::string& path, std::string& bytes) override;

 private:
  // Counts the call; its injected error, or 0 to go ahead.
  int enter(const char* name);

  FileSystem& real_;
  std::vector<std::string> log_;
  int calls_ = 0;
  int failAt_ = -1;
  int error_ = 0;
  std::uint64_t budget_ = UINT64_MAX;
};

}  // namespace kenmo
