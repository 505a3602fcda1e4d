/*
 * Runs the tool as a child process and gathers its exit code, stdout and stderr into a ToolResult.
 * Output goes to two temporary files, not pipes, so a child that writes a lot cannot block on a
 * full pipe while the parent waits for it. runToolOnSmallDisk wraps the same call in a file size
 * limit. Both functions can change state of the whole process for a moment, so they must not run
 * on several threads at once.
 */
#include "run_tool.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace kenmo::testing {
namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

ToolResult runTool(const std::vector<std::string>& args, const std::string& workingDirectory,
                   const std::vector<std::string>& environment) {
  ToolResult result;
  char outName[] = "/tmp/kenmo-tool-out-XXXXXX";
  char errName[] = "/tmp/kenmo-tool-err-XXXXXX";
  int outFd = mkstemp(outName);
  int errFd = mkstemp(errName);
  if (outFd < 0 || errFd < 0) return result;

  std::vector<std::string> argStore{KENMO_TOOL_PATH};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into the strings of argStore, which must therefore be complete before this loop
  // and stay unchanged until the spawn. The null pointer ends the list, and envp follows the same
  // rule.
  for (auto& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  std::vector<std::string> envStore;
  for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
  envStore.insert(envStore.end(), environment.begin(), environment.end());
  std::vector<char*> envp;
  for (auto& e : envStore) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  posix_spawn_file_actions_adddup2(&actions, errFd, 2);

  // posix_spawn has no portable chdir action in glibc 2.36's headers for C++20 builds, so the
  // working directory is changed around the spawn.
  std::filesystem::path previous = std::filesystem::current_path();
  if (!workingDirectory.empty()) std::filesystem::current_path(workingDirectory);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  // The child already has its directory once posix_spawn returns, so the parent can go back before
  // waiting.
  if (!workingDirectory.empty()) std::filesystem::current_path(previous);
  posix_spawn_file_actions_destroy(&actions);
  close(outFd);
  close(errFd);

  if (rc == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // If the spawn fails or a signal ends the child, exitCode keeps the value a new ToolResult
    // starts with.
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  }
  // Read after waitpid, when the child can write no more.
  result.out = slurp(outName);
  result.err = slurp(errName);
  std::remove(outName);
  std::remove(errName);
  return result;
}

ToolResult runToolOnSmallDisk(const std::vector<std::string>& args, std::uint64_t bytes) {
  // Limits and ignored signals are inherited by the spawned child; this process gets its own
  // back before writing anything itself.
  rlimit previous{};
  getrlimit(RLIMIT_FSIZE, &previous);
  rlimit small = previous;
  // Only the soft limit is lowered; with the hard limit untouched, the old value can be restored
  // without privileges.
  small.rlim_cur = static_cast<rlim_t>(bytes);
  struct sigaction ignore {};
  struct sigaction before {};
  ignore.sa_handler = SIG_IGN;
  // SIGXFSZ would by default end the child at the limit. Ignored, it lets the write fail with an
  // error that the tool can report.
  sigaction(SIGXFSZ, &ignore, &before);
  setrlimit(RLIMIT_FSIZE, &small);
  ToolResult result = runTool(args);
  setrlimit(RLIMIT_FSIZE, &previous);
  sigaction(SIGXFSZ, &before, nullptr);
  return result;
}

}  // namespace kenmo::testing
