#include "setup/preparation.h"

#include <sys/stat.h>

#include <array>
#include <filesystem>

#include "setup/directory_search.h"
#include "setup/file_copy.h"
#include "setup/installer_start.h"
#include "setup/lz_file.h"
#include "setup/name_rules.h"

namespace kenmo::setup {
namespace {

constexpr std::array<const char*, 7> kSupportFiles = {
    "VUVIDERO.INF", "VUVIDERO.HLP", "VUVIDERO.DLL", "RIZUVIDU.DLL",
    "VUVIDERO.BMP", "VUVIDERO.TXT", "DURIZUVO.DLL",
};

// Added to the source's owner bits: the installer copy must run whatever the medium's modes.
constexpr mode_t kProgramMode = S_IXUSR;
constexpr mode_t kDataMode = 0;

PreparationResult failure(std::string text, bool beepFirst = false) {
  return {false, std::move(text), beepFirst};
}

std::string withoutSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

bool sameDirectory(const std::string& a, const std::string& b) {
  std::error_code ec;
  bool same = std::filesystem::equivalent(a, b, ec);
  return ec ? a == b : same;
}

// The name a source file is copied under: its expanded name when it is compressed and stores
// the missing character, else `plainName`.
std::string targetName(const std::string& sourcePath, const std::string& foundForm,
                       const std::string& plainName) {
  LzFile probe;
  if (!probe.open(sourcePath) || !probe.compressed()) return plainName;
  std::string name = expandedName(foundForm, true, probe.lastChar());
  return name.back() == '_' ? plainName : name;
}

class Copier {
 public:
  Copier(const std::string& source, const std::string& temp) : source_(source), temp_(temp) {}

  // Copies one of the distribution's own files, present as `name` or in its compressed form;
  // the name it was copied under, or nullopt when it is missing or the copy failed.
  std::optional<std::string> copyNamed(const std::string& name, mode_t mode) const {
    std::string form = name;
    std::optional<std::string> found = findFile(source_, name);
    if (!found) {
      form = compressedName(name);
      found = findFile(source_, form);
    }
    if (!found) return std::nullopt;
    std::optional<std::string> from = pathInside(source_, *found);
    if (!from) return std::nullopt;
    std::string to = targetName(*from, form, name);
    if (!copyExpanded(*from, joinPath(temp_, to), mode)) return std::nullopt;
    return to;
  }

  // Copies a file found in the source directory under its expanded name; a list like "*.*"
  // copies the installer again, which must stay executable.
  void copyFound(const std::string& found, const std::string& installerCopy) const {
    std::optional<std::string> from = pathInside(source_, found);
    if (!from) return;
    std::string to = targetName(*from, found, found);
    copyExpanded(*from, joinPath(temp_, to), to == installerCopy ? kProgramMode : kDataMode);
  }

 private:
  const std::string& source_;
  const std::string& temp_;
};

}  // namespace

PreparationResult prepareInstall(const PreparationInput& input, const SetupTexts& texts) {
  const std::string& source = input.sourceDirectory;
  const std::string installer = installerName(input.ownFileName);
  std::string pattern = installer;
  pattern.back() = '?';
  if (matchingFiles(source, pattern).empty()) {
    return failure(texts[kCannotFind] + " " + installer);
  }

  const std::string requested = requestedTempDirectory(input.environment);
  const PreparedTemp prepared =
      prepareTempDirectory(requested, fallbackTempParent(input.environment));
  const std::string& temp = prepared.directory;
  if (prepared.fellBack) {
    input.trace("the temporary directory \"" + requested + "\" cannot be created; " +
                (temp.empty() ? std::string("no private one could be made either")
                              : "using \"" + withoutSlash(temp) + "\" instead"));
  }
  if (temp.empty()) return failure(texts[kCannotStart]);
  const std::string tempPlace = withoutSlash(temp);
  if (sameDirectory(tempPlace, source)) return failure(texts[kRunFromTemp], true);
  std::optional<std::uint64_t> free = input.freeSpace(temp);
  if (!free || *free < kMinimumFreeSpace) {
    return failure(texts[kNoSpace] + " \"" + tempPlace + "\"", true);
  }

  // There is no system directory on this platform; the library goes beside the installer, the
  // first place a program looks for its libraries, and one already there is kept.
  Copier copier(source, temp);
  if (!findFile(temp, kCtl3dName)) copier.copyNamed(kCtl3dName, kDataMode);

  input.letMessagesThrough();
  std::optional<std::string> copied = copier.copyNamed(installer, kProgramMode);
  // A failed copy would leave whatever was in its place, or nothing, to be started.
  if (!copied) return failure(texts[kCannotStart]);

  for (const char* name : kSupportFiles) {
    input.letMessagesThrough();
    copier.copyNamed(name, kDataMode);
  }
  for (const std::string& userPattern : input.userFiles) {
    for (const std::string& found : matchingFiles(source, userPattern)) {
      copier.copyFound(found, *copied);
      input.letMessagesThrough();
    }
  }

  if (!startInstaller(joinPath(temp, *copied), source, tempPlace)) {
    return failure(texts[kCannotStart]);
  }
  return {true, {}, false};
}

}  // namespace kenmo::setup
