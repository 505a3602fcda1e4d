/*
 * Wraps another file system and records each call before passing it on, so that a chosen call can
 * be made to fail. The operations go through enter, which shares one counter among them; a nonzero
 * result is returned in place of the real operation, except in close, which still runs it. write
 * also draws on a byte budget.
 */
#include "platform/fault_injecting_file_system.h"

#include <cerrno>

namespace kenmo {

int FaultInjectingFileSystem::enter(const char* name) {
  log_.emplace_back(name);
  // Compares the count before raising it, so failCall(0, e) hits the next call and later calls go
  // ahead again. The initial failAt_ of -1 matches no call.
  return calls_++ == failAt_ ? error_ : 0;
}

int FaultInjectingFileSystem::createUnique(std::string& pathTemplate, int& fd) {
  if (int e = enter("createUnique")) return e;
  return real_.createUnique(pathTemplate, fd);
}

int FaultInjectingFileSystem::openForWriting(const std::string& path, int& fd) {
  if (int e = enter("openForWriting")) return e;
  return real_.openForWriting(path, fd);
}

int FaultInjectingFileSystem::write(int fd, std::span<const std::byte> bytes) {
  if (int e = enter("write")) return e;
  if (bytes.size() <= budget_) {
    // UINT64_MAX stands for no limit and is never reduced.
    if (budget_ != UINT64_MAX) budget_ -= bytes.size();
    return real_.write(fd, bytes);
  }
  // A full disk takes what fits, then refuses the rest.
  const std::uint64_t fits = budget_;
  // With 10 bytes left, a write of 16 stores 10 and returns ENOSPC; from then on any write that is
  // not empty fails.
  budget_ = 0;
  if (int e = real_.write(fd, bytes.first(static_cast<std::size_t>(fits)))) return e;
  return ENOSPC;
}

int FaultInjectingFileSystem::setMode(int fd, unsigned mode) {
  if (int e = enter("setMode")) return e;
  return real_.setMode(fd, mode);
}

int FaultInjectingFileSystem::sync(int fd) {
  if (int e = enter("sync")) return e;
  return real_.sync(fd);
}

int FaultInjectingFileSystem::close(int fd) {
  // A failed close still releases the descriptor, as close(2) does.
  int e = enter("close");
  int real = real_.close(fd);
  // The injected error takes precedence over the real result.
  return e != 0 ? e : real;
}

int FaultInjectingFileSystem::link(const std::string& from, const std::string& to) {
  if (int e = enter("link")) return e;
  return real_.link(from, to);
}

int FaultInjectingFileSystem::rename(const std::string& from, const std::string& to) {
  if (int e = enter("rename")) return e;
  return real_.rename(from, to);
}

int FaultInjectingFileSystem::remove(const std::string& path) {
  if (int e = enter("remove")) return e;
  return real_.remove(path);
}

int FaultInjectingFileSystem::syncDirectory(const std::string& dir) {
  if (int e = enter("syncDirectory")) return e;
  return real_.syncDirectory(dir);
}

int FaultInjectingFileSystem::readAll(const std::string& path, std::string& bytes) {
  if (int e = enter("readAll")) return e;
  return real_.readAll(path, bytes);
}

}  // namespace kenmo
