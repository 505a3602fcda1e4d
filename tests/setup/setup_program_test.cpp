// Runs the loader program against a distribution folder made in each test. The "installer" is a
// shell script that records its working directory, its own path and its arguments.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "szdd_compressor.h"
#include "test_dir.h"

extern char** environ;

namespace kenmo::setup {
namespace {

namespace fs = std::filesystem;
using testing::readFile;
using testing::szddCompress;

using Environment = std::map<std::string, std::optional<std::string>>;

struct Outcome {
  int exitCode = -1;
  std::string errors;  // stderr
};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

std::vector<std::string> entries(const std::string& directory) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(directory)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

class SetupProgram : public ::testing::Test {
 protected:
  SetupProgram() {
    fs::create_directories(dist());
    installLoader("setup");
  }

  std::string dist(std::string_view name = {}) const { return path("dist", name); }
  std::string temp(std::string_view name = {}) const { return path("temp", name); }
  std::string path(std::string_view dir, std::string_view name) const {
    std::string p = dir_.file(dir);
    return name.empty() ? p : p + "/" + std::string(name);
  }

  void installLoader(const std::string& name) const {
    fs::copy_file(SETUP_PATH, dist(name), fs::copy_options::overwrite_existing);
    fs::permissions(dist(name), fs::perms::owner_all);
    loader_ = dist(name);
  }

  // The recording installer, plain or compressed under `name`.
  std::string installerScript() const {
    std::string record = dir_.file("record");
    return "#!/bin/sh\n{ pwd -P; printf '%s\\n' \"$0\" \"$@\"; } > '" + record + ".part' && mv '" +
           record + ".part' '" + record + "'\n";
  }
  void writeInstaller(const std::string& name = "INSTALL.EXE", bool compressed = false) const {
    std::string script = installerScript();
    dir_.write("dist/" + name, compressed ? szddCompress(script, 'E') : script);
  }

  // Runs the loader with TEMP set to temp() and HOME inside the test directory, then `changes`
  // (nullopt removes a variable).
  Outcome run(const Environment& changes = {}, bool batch = true) const {
    Environment env;
    for (char** e = environ; *e; ++e) {
      std::string entry = *e;
      std::size_t eq = entry.find('=');
      if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    env["TEMP"] = temp();
    env["TMP"] = std::nullopt;
    env["XDG_CACHE_HOME"] = std::nullopt;
    env["HOME"] = dir_.file("home");
    env["QT_QPA_PLATFORM"] = "offscreen";
    env["SETUP_BATCH"] = batch ? std::optional<std::string>("1") : std::nullopt;
    for (const auto& [k, v] : changes) env[k] = v;

    std::vector<std::string> strings;
    for (const auto& [k, v] : env) {
      if (v) strings.push_back(k + "=" + *v);
    }
    std::vector<char*> envp;
    for (std::string& s : strings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string program = loader_;
    std::vector<char*> argv = {program.data(), nullptr};

    std::string errorsFile = dir_.file("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    pid_t pid = 0;
    Outcome result;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0) {
      int status = 0;
      waitpid(pid, &status, 0);
      if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    result.errors = readFile(errorsFile);
    return result;
  }

  // What the installer recorded (working directory, own path, arguments); the loader does not
  // wait for it, so this waits up to ten seconds.
  std::vector<std::string> installerRecord() const {
    std::string record = dir_.file("record");
    for (int i = 0; i < 200 && !fs::exists(record); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return lines(readFile(record));
  }
  bool installerRan() const { return fs::exists(dir_.file("record")); }

  testing::TestDir dir_;
  mutable std::string loader_;
};

TEST_F(SetupProgram, StartsTheInstallerWithItsCommandLine) {
  writeInstaller();
  dir_.write("dist/VUVIDERO.INF", "[info]\n");
  dir_.write("dist/VUVIDERO.HL_", szddCompress("help text help text help text", 'P'));
  dir_.write("dist/rizuvidu.dll", "library");
  fs::file_time_type stamp = fs::last_write_time(dist("VUVIDERO.INF")) - std::chrono::hours(48);
  fs::last_write_time(dist("VUVIDERO.INF"), stamp);

  Outcome r = run();
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.errors, "");
  EXPECT_EQ(installerRecord(),
            (std::vector<std::string>{temp(), temp("INSTALL.EXE"), "VUVIDERO.INF", dist()}));
  EXPECT_EQ(readFile(temp("VUVIDERO.INF")), "[info]\n");
  EXPECT_EQ(fs::last_write_time(temp("VUVIDERO.INF")), stamp);
  EXPECT_EQ(readFile(temp("VUVIDERO.HLP")), "help text help text help text");
  EXPECT_EQ(readFile(temp("RIZUVIDU.DLL")), "library");
  EXPECT_EQ(entries(temp()), (std::vector<std::string>{"INSTALL.EXE", "RIZUVIDU.DLL",
                                                       "VUVIDERO.HLP", "VUVIDERO.INF"}));
}

TEST_F(SetupProgram, CompressedInstallerIsCopiedUnderItsExpandedName) {
  for (const char* name : {"INSTALL.EX_", "install.ex_"}) {
    SCOPED_TRACE(name);
    fs::remove_all(temp());
    fs::remove(dir_.file("record"));
    fs::remove(dist("INSTALL.EX_"));
    writeInstaller(name, true);
    EXPECT_EQ(run().exitCode, 0);
    EXPECT_EQ(installerRecord(),
              (std::vector<std::string>{temp(), temp("INSTALL.EXE"), "VUVIDERO.INF", dist()}));
    EXPECT_EQ(readFile(temp("INSTALL.EXE")), installerScript());
    EXPECT_EQ(entries(temp()), std::vector<std::string>{"INSTALL.EXE"});
    fs::remove(dist(name));
  }
}

TEST_F(SetupProgram, RefusesToRunFromTheTemporaryDirectory) {
  writeInstaller();
  dir_.write("dist/CTL3DV2.DLL", "3d");
  dir_.write("dist/VUVIDERO.IN_", szddCompress("info", 'F'));
  fs::create_directory_symlink(dist(), dir_.file("link"));
  const std::vector<std::string> before = entries(dist());
  // The same directory however it is spelled.
  for (const std::string& tempValue : {dist(), dist() + "/", dir_.file("link")}) {
    SCOPED_TRACE(tempValue);
    Outcome r = run({{"TEMP", tempValue}});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.errors, "Install ERROR: I cannot run from the TEMP directory!\n");
    EXPECT_EQ(entries(dist()), before);
    EXPECT_FALSE(installerRan());
  }
}

TEST_F(SetupProgram, CreatesTheDefaultTemporaryDirectory) {
  writeInstaller();
  struct Case {
    const char* name;
    Environment env;
    std::string expected;
  };
  const Case cases[] = {
      {"cache_home",
       {{"TEMP", std::nullopt}, {"XDG_CACHE_HOME", dir_.file("cache")}},
       dir_.file("cache/RUVEVIDAZAD")},
      {"home_cache", {{"TEMP", std::nullopt}}, dir_.file("home/.cache/RUVEVIDAZAD")},
      {"tmp_when_temp_unset",
       {{"TEMP", std::nullopt}, {"TMP", dir_.file("tmp/sub")}},
       dir_.file("tmp/sub")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(dir_.file("record"));
    ASSERT_FALSE(fs::exists(c.expected));
    EXPECT_EQ(run(c.env).exitCode, 0);
    EXPECT_EQ(installerRecord(), (std::vector<std::string>{c.expected, c.expected + "/INSTALL.EXE",
                                                           "VUVIDERO.INF", dist()}));
  }
}

TEST_F(SetupProgram, TemporaryDirectoryThatCannotBeMadeFallsBackToAPrivateOne) {
  // TEMP lies under a file: the loader must not fall back to a shared place such as "/".
  writeInstaller();
  dir_.write("blocker", "a file");
  fs::create_directories(dir_.file("tmpdir"));
  Outcome r = run({{"TEMP", dir_.file("blocker/temp")}, {"TMPDIR", dir_.file("tmpdir")}});
  EXPECT_EQ(r.exitCode, 0) << r.errors;
  std::vector<std::string> record = installerRecord();
  ASSERT_EQ(record.size(), 4u);
  const std::string used = record[0];
  EXPECT_EQ(used.rfind(dir_.file("tmpdir/RUVEVIDAZAD-"), 0), 0u) << used;
  EXPECT_EQ(record[1], used + "/INSTALL.EXE");
  EXPECT_EQ(fs::status(used).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_EQ(r.errors, "setup: the temporary directory \"" + dir_.file("blocker/temp") +
                          "\" cannot be created; using \"" + used + "\" instead\n");
}

TEST_F(SetupProgram, InfCaptionReplacesEveryErrorCaption) {
  dir_.write("dist/SETUPINF.INF", "[SETUP]\n#2=Setup problem\n");
  struct Case {
    const char* name;
    const char* installer;  // content of INSTALL.EXE; nullptr for none
    bool fromTemp;
    std::string expected;
  };
  const Case cases[] = {
      {"installer_missing", nullptr, false, "Setup problem: I cannot find  INSTALL.EXE\n"},
      {"run_from_temp", "#!/bin/sh\n", true,
       "Setup problem: I cannot run from the TEMP directory!\n"},
      {"installer_not_a_program", "not a program", false,
       "Setup problem: I cannot initialize the Installer.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(dist("INSTALL.EXE"));
    if (c.installer) dir_.write("dist/INSTALL.EXE", c.installer);
    Outcome r = c.fromTemp ? run({{"TEMP", dist()}}) : run();
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.errors, c.expected);
  }
}

TEST_F(SetupProgram, CopiesTheUserFileList) {
  writeInstaller();
  for (const char* name : {"A.DAT", "b.dat", "README.TXT", "NOTES.TXT", "C.DAX"}) {
    dir_.write(std::string("dist/") + name, name);
  }
  dir_.write("dist/SURVEY.DA_", szddCompress("survey", 'T'));
  struct Case {
    const char* name;
    const char* list;
    std::vector<std::string> copied;
  };
  const Case cases[] = {
      {"wildcard_and_name", "*.DAT;README.TXT", {"A.DAT", "INSTALL.EXE", "README.TXT", "b.dat"}},
      {"compressed_file_expands",
       "*.DA? ",
       {"A.DAT", "C.DAX", "INSTALL.EXE", "SURVEY.DAT", "b.dat"}},
      // Copying the installer a second time must leave it a program that can be started.
      {"every_file",
       "*.*",
       {"A.DAT", "C.DAX", "INSTALL.EXE", "NOTES.TXT", "README.TXT", "SETUPINF.INF", "SURVEY.DAT",
        "b.dat", "setup"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(temp());
    fs::remove(dir_.file("record"));
    dir_.write("dist/SETUPINF.INF", std::string("[USER-FILES]\n$TEMPDIR=") + c.list + "\n");
    EXPECT_EQ(run().exitCode, 0);
    EXPECT_FALSE(installerRecord().empty());
    EXPECT_EQ(entries(temp()), c.copied);
  }
  EXPECT_EQ(readFile(temp("SURVEY.DAT")), "survey");
}

TEST_F(SetupProgram, CopiesOnlyFilesInsideTheDistributionForTheOwnerOnly) {
  writeInstaller();
  std::string secret = dir_.write("outside/shadow", "root:secret");
  fs::permissions(secret, fs::perms::owner_read | fs::perms::owner_write);
  dir_.write("dist/sub/REAL.DAT", "inside");
  dir_.write("dist/A.DAT", "plain");
  fs::create_symlink(secret, dist("LEAK.DAT"));
  fs::create_symlink(secret, dist("VUVIDERO.TXT"));
  fs::create_symlink("sub/REAL.DAT", dist("LINKED.DAT"));
  dir_.write("dist/SETUPINF.INF", "[USER-FILES]\n$TEMPDIR=*.DAT\n");
  EXPECT_EQ(run().exitCode, 0);
  EXPECT_FALSE(installerRecord().empty());
  EXPECT_EQ(entries(temp()), (std::vector<std::string>{"A.DAT", "INSTALL.EXE", "LINKED.DAT"}));
  EXPECT_EQ(readFile(temp("LINKED.DAT")), "inside");
  // Created by the loader: only the user may enter it; copies keep the owner's bits only.
  EXPECT_EQ(fs::status(temp()).permissions(), fs::perms::owner_all);
  EXPECT_EQ(fs::status(temp("A.DAT")).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(fs::status(temp("INSTALL.EXE")).permissions(), fs::perms::owner_all);
}

TEST_F(SetupProgram, KeepsACtl3dLibraryAlreadyThere) {
  writeInstaller();
  dir_.write("dist/CTL3DV2.DL_", szddCompress("new library", 'L'));
  struct Case {
    const char* name;
    const char* present;  // name of the library already in the temporary directory
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {"missing_is_copied", nullptr, {"CTL3DV2.DLL", "new library"}},
      {"present_is_kept", "CTL3DV2.DLL", {"CTL3DV2.DLL", "old library"}},
      {"present_in_other_case_is_kept", "ctl3dv2.dll", {"ctl3dv2.dll", "old library"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(temp());
    if (c.present) dir_.write(std::string("temp/") + c.present, "old library");
    EXPECT_EQ(run().exitCode, 0);
    EXPECT_THAT(entries(temp()), ::testing::UnorderedElementsAre(c.expected[0], "INSTALL.EXE"));
    EXPECT_EQ(readFile(temp(c.expected[0])), c.expected[1]);
  }
}

TEST_F(SetupProgram, LoaderNamedInstallStartsTheSecondInstaller) {
  fs::remove(dist("setup"));
  installLoader("INSTALL.EXE");
  writeInstaller("INSTALL2.EXE");
  EXPECT_EQ(run().exitCode, 0);
  EXPECT_EQ(installerRecord(),
            (std::vector<std::string>{temp(), temp("INSTALL2.EXE"), "VUVIDERO.INF", dist()}));
}

TEST_F(SetupProgram, ShowsItsSplashOutsideBatchMode) {
  writeInstaller();
  dir_.write("dist/SETUPINF.INF", "[SETUP]\n#1=Getting ready\n#9=0\n");
  Outcome r = run({}, false);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(installerRecord(),
            (std::vector<std::string>{temp(), temp("INSTALL.EXE"), "VUVIDERO.INF", dist()}));
}

}  // namespace
}  // namespace kenmo::setup
