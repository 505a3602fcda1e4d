#include "setup/installer_start.h"

#include <spawn.h>
#include <sys/types.h>

#include <vector>

extern char** environ;

namespace kenmo::setup {

bool startInstaller(const std::string& program, const std::string& sourceDirectory,
                    const std::string& workingDirectory) {
  std::string info = kInstallerInfo;
  std::string path = program;
  std::string source = sourceDirectory;
  std::vector<char*> argv = {path.data(), info.data(), source.data(), nullptr};

  posix_spawn_file_actions_t actions;
  if (posix_spawn_file_actions_init(&actions) != 0) return false;
  // The change of directory happens in the child only, so a failure to enter the directory is
  // reported by posix_spawn like a failure to run the program.
  int rc = posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
  pid_t pid = 0;
  if (rc == 0) rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0;
}

}  // namespace kenmo::setup
