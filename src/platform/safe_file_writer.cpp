#include "platform/safe_file_writer.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace kenmo {
namespace {

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The mode a file created by open() would get: 0666 less the process's umask.
unsigned newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666u & ~static_cast<unsigned>(mask);
}

// Hard links are the cheap way to keep the old file whole under its own name until the rename;
// these errors say the file system has none, so the backup is copied instead.
bool noHardLinks(int error) {
  return error == EPERM || error == ENOTSUP || error == EOPNOTSUPP || error == EXDEV ||
         error == EMLINK;
}

}  // namespace

std::string WriteFailure::detail() const {
  const std::string reason = std::strerror(error);
  switch (step) {
    case Step::None:
      return {};
    case Step::DanglingLink:
      return path + ": the symbolic link points to nothing (" + reason + ")";
    case Step::Backup:
      return path + ": the backup cannot be made (" + reason + "); " + target +
             " is left as it was";
    case Step::NotAFile:
      return path + (error == EISDIR ? ": " + reason : ": not a regular file");
    case Step::SyncFolder:
      return path + ": " + reason + " (the new file is in place)";
    default:
      return path + ": " + reason;
  }
}

SafeFileWriter::~SafeFileWriter() {
  abandon();
}

bool SafeFileWriter::fail(WriteFailure::Step step, int error, const std::string& path) {
  failure_.step = step;
  failure_.error = error;
  failure_.path = path;
  failure_.target = target_.empty() ? path : target_;
  if (step != WriteFailure::Step::SyncFolder) abandon();
  return false;
}

bool SafeFileWriter::begin(std::string_view path, BackupName backupName) {
  abandon();
  failure_ = {};
  direct_ = false;
  backupName_ = std::move(backupName);
  target_ = std::string(path);
  struct stat info {};
  if (::lstat(target_.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    // Replace what the link points at, as editors do, so the link itself survives.
    char resolved[PATH_MAX];
    if (::realpath(target_.c_str(), resolved) == nullptr) {
      return fail(WriteFailure::Step::DanglingLink, errno, std::string(path));
    }
    target_ = resolved;
  }
  targetExists_ = false;
  unsigned mode = newFileMode();
  if (::stat(target_.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return fail(WriteFailure::Step::NotAFile, EISDIR, target_);
    if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) return beginDirect();
    if (!S_ISREG(info.st_mode)) return fail(WriteFailure::Step::NotAFile, EINVAL, target_);
    targetExists_ = true;
    mode = static_cast<unsigned>(info.st_mode) & 07777u;
  }
  folder_ = folderOf(target_);
  temp_ = folder_ + "/." + nameOf(target_) + ".XXXXXX";
  if (int error = fs_.createUnique(temp_, fd_); error != 0) {
    fd_ = -1;
    temp_.clear();
    return fail(WriteFailure::Step::Create, error, target_);
  }
  if (int error = fs_.setMode(fd_, mode); error != 0) {
    return fail(WriteFailure::Step::Create, error, target_);
  }
  return true;
}

// A device or a pipe (an output named /dev/stdout, say) holds no file to lose and cannot be
// renamed over: it is written as it is.
bool SafeFileWriter::beginDirect() {
  direct_ = true;
  if (int error = fs_.openForWriting(target_, fd_); error != 0) {
    fd_ = -1;
    return fail(WriteFailure::Step::Create, error, target_);
  }
  return true;
}

bool SafeFileWriter::write(std::span<const std::byte> bytes) {
  if (failed() || fd_ < 0) return false;
  if (int error = fs_.write(fd_, bytes); error != 0) {
    return fail(WriteFailure::Step::Write, error, target_);
  }
  return true;
}

bool SafeFileWriter::commit() {
  if (failed() || fd_ < 0) return false;
  if (direct_) {
    const int fd = fd_;
    fd_ = -1;
    if (int error = fs_.close(fd); error != 0)
      return fail(WriteFailure::Step::Write, error, target_);
    return true;
  }
  if (int error = fs_.sync(fd_); error != 0) return fail(WriteFailure::Step::Write, error, target_);
  const int fd = fd_;
  fd_ = -1;
  if (int error = fs_.close(fd); error != 0) return fail(WriteFailure::Step::Write, error, target_);
  if (targetExists_ && backupName_ && !makeBackup()) return false;
  if (int error = fs_.rename(temp_, target_); error != 0) {
    return fail(WriteFailure::Step::Replace, error, target_);
  }
  temp_.clear();
  if (int error = fs_.syncDirectory(folder_); error != 0) {
    return fail(WriteFailure::Step::SyncFolder, error, target_);
  }
  return true;
}

// The backup is made before the rename and without moving the old file, so that the old file
// stays whole under its own name whatever fails: a second name is linked to it and renamed over
// the backup name in one step, which also keeps any earlier backup until then.
bool SafeFileWriter::makeBackup() {
  const std::string backup = backupName_(target_);
  const std::string staged = temp_ + ".bak";
  int error = fs_.link(target_, staged);
  if (error != 0 && noHardLinks(error)) return copyToBackup(backup);
  if (error == 0) {
    error = fs_.rename(staged, backup);
    if (error != 0) fs_.remove(staged);
  }
  if (error != 0) return fail(WriteFailure::Step::Backup, error, backup);
  return true;
}

bool SafeFileWriter::copyToBackup(const std::string& backup) {
  std::string old;
  int error = fs_.readAll(target_, old);
  if (error != 0) return fail(WriteFailure::Step::Backup, error, backup);
  // The copy is itself written safely, so a failure leaves any earlier backup whole.
  SafeFileWriter copy(fs_);
  if (copy.begin(backup) && copy.write(std::string_view(old)) && copy.commit()) return true;
  return fail(WriteFailure::Step::Backup, copy.failure().error, backup);
}

void SafeFileWriter::abandon() {
  if (fd_ >= 0) fs_.close(fd_);
  fd_ = -1;
  if (!temp_.empty()) fs_.remove(temp_);
  temp_.clear();
}

bool writeFileSafely(std::string_view path, std::span<const std::byte> bytes, WriteFailure& failure,
                     const BackupName& backupName, FileSystem& fs) {
  SafeFileWriter writer(fs);
  const bool ok = writer.begin(path, backupName) && writer.write(bytes) && writer.commit();
  failure = writer.failure();
  return ok;
}

void reportWriteFailure(Host& host, const WriteFailure& failure) {
  host.reportMessageDetail(6, failure.detail());
}

bool refuseWritingOntoSource(Host& host, const std::string& destination, const std::string& source,
                             std::string_view what) {
  if (!isSameFile(destination, source)) return false;
  host.reportMessageDetail(
      6, destination + ": this is " + std::string(what) + " (" + source + "); choose another file");
  return true;
}

bool isSameFile(const std::string& a, const std::string& b) {
  struct stat sa {};
  struct stat sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

}  // namespace kenmo
