#include "shell/recent_files.h"

#include <sys/stat.h>

#include "platform/ascii_case.h"
#include "platform/path_resolver.h"
#include "shell/settings.h"

namespace kenmo {
namespace {

std::string menuText(std::size_t n, std::string_view path) {
  return "&" + std::to_string(n) + " " + std::string(path);
}

// Both names open one existing file.
bool resolveToOneFile(std::string_view a, std::string_view b) {
  struct stat sa {}, sb {};
  return ::stat(resolveStoredPath(a).c_str(), &sa) == 0 &&
         ::stat(resolveStoredPath(b).c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// Entries are compared from their third character on, so the digit does not count. Names that
// differ only in case are one entry only when they open the same file: on a case-sensitive file
// system "Data.duv" and "data.duv" can be two datasets.
bool sameFile(std::string_view a, std::string_view b) {
  a = a.size() > 2 ? a.substr(2) : std::string_view{};
  b = b.size() > 2 ? b.substr(2) : std::string_view{};
  if (a == b) return true;
  // The menu text starts with a blank before the path.
  auto path = [](std::string_view t) { return t.empty() ? t : t.substr(1); };
  return equalsIgnoringAsciiCase(a, b) && resolveToOneFile(path(a), path(b));
}

}  // namespace

std::vector<std::string> addRecentFile(std::vector<std::string> texts, std::string_view path) {
  const std::string added = menuText(1, path);
  std::string placing = added;
  for (std::size_t n = 1; n <= kRecentFileCount; ++n) {
    placing[1] = static_cast<char>('0' + n);
    if (texts.size() < n) {
      texts.push_back(placing);
      return texts;
    }
    std::string old = texts[n - 1];
    texts[n - 1] = placing;
    if (sameFile(old, added)) return texts;  // the file moved up from position n
    placing = old;
  }
  return texts;
}

std::string recentFilePath(std::string_view text) {
  return text.size() > 3 ? std::string(text.substr(3)) : std::string();
}

std::vector<std::string> readRecentFiles(const ProfileFile& ini) {
  std::vector<std::string> texts;
  for (std::size_t n = 1; n <= kRecentFileCount; ++n) {
    std::string path = readStringSetting(ini, kRecentFilesSection, "File" + std::to_string(n));
    if (!path.empty()) texts.push_back(menuText(texts.size() + 1, path));
  }
  return texts;
}

void writeRecentFiles(ProfileFile& ini, const std::vector<std::string>& texts) {
  for (std::size_t n = 1; n <= kRecentFileCount; ++n) {
    const std::string key = "File" + std::to_string(n);
    if (n > texts.size()) {
      // The entries were read without the file's gaps, so a key past them is one that moved up.
      ini.deleteKey(kRecentFilesSection, key);
    } else if (texts[n - 1].size() > 2) {
      ini.writeString(kRecentFilesSection, key, recentFilePath(texts[n - 1]));
    }
  }
}

}  // namespace kenmo
