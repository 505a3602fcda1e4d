// Writing a file so that a failure at any moment (full disk, no permission, a killed process)
// never loses the file it replaces: the bytes go to a new file beside the destination, which
// is synced and renamed over it only when complete.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/file_system.h"
#include "platform/host.h"

namespace kenmo {

// Why a write did not happen, for the message that reports it.
struct WriteFailure {
  enum class Step {
    None,
    DanglingLink,  // the destination is a symbolic link to nothing
    NotAFile,      // the destination is a folder, a socket or the like
    Create,        // the temporary file could not be made
    Write,         // writing, syncing or closing the temporary file
    Backup,        // the old file could not be kept under its backup name
    Replace,       // the rename over the destination
    SyncFolder,    // the folder sync after the rename (the new file is in place)
  };
  Step step = Step::None;
  int error = 0;       // errno value
  std::string path;    // the file the step concerns (the backup's name for Backup)
  std::string target;  // the destination, after following a symbolic link

  // One line naming the file and the system's reason, e.g. "/d/a.duv: No space left on device".
  std::string detail() const;
};

// The name the old file is kept under, from the destination's resolved path.
using BackupName = std::function<std::string(const std::string& target)>;

class SafeFileWriter {
 public:
  explicit SafeFileWriter(FileSystem& fs = systemFileSystem()) : fs_(fs) {}
  // Abandons an uncommitted write: the temporary file is removed, the destination untouched.
  ~SafeFileWriter();
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;

  // Starts writing `path`. A symbolic link is followed and its target replaced, the new file
  // being made beside the target; a device or a pipe is written directly. With `backupName`, an
  // existing target is kept under that name at commit (the write is refused when it cannot
  // be). False on failure (see failure()).
  bool begin(std::string_view path, BackupName backupName = {});
  // Appends bytes; false once anything has failed.
  bool write(std::span<const std::byte> bytes);
  bool write(std::span<const std::uint8_t> bytes) { return write(std::as_bytes(bytes)); }
  bool write(std::string_view text) { return write(std::as_bytes(std::span(text))); }
  // Syncs and closes the new file, makes the backup, renames the new file over the
  // destination and syncs the folder. False on failure; except after SyncFolder, the
  // destination is then as it was and the temporary file is gone.
  bool commit();
  // Drops what was written; the destination stays as it was.
  void abandon();

  bool failed() const { return failure_.step != WriteFailure::Step::None; }
  const WriteFailure& failure() const { return failure_; }

 private:
  bool fail(WriteFailure::Step step, int error, const std::string& path);
  bool beginDirect();
  bool makeBackup();
  bool copyToBackup(const std::string& backup);

  FileSystem& fs_;
  WriteFailure failure_;
  BackupName backupName_;
  std::string target_;
  std::string folder_;
  std::string temp_;
  int fd_ = -1;
  bool targetExists_ = false;
  bool direct_ = false;  // a device or pipe, written in place
};

// Writes `bytes` to `path` in one SafeFileWriter; on failure fills `failure`.
bool writeFileSafely(std::string_view path, std::span<const std::byte> bytes, WriteFailure& failure,
                     const BackupName& backupName = {}, FileSystem& fs = systemFileSystem());

// Reports a failed write as message 6 with the failure's detail.
void reportWriteFailure(Host& host, const WriteFailure& failure);

// True when both paths exist and name the same file (after following links).
bool isSameFile(const std::string& a, const std::string& b);

// A write whose destination is the file it was made from (`source`, described as `what`, e.g.
// "the open dataset") would destroy that file: reports message 6 naming both and returns true.
// False, with nothing reported, when the destination is another file.
bool refuseWritingOntoSource(Host& host, const std::string& destination, const std::string& source,
                             std::string_view what);

}  // namespace kenmo
