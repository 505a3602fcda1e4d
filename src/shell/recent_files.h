// The recent-files entries of the File menu ("&1 path" ... "&4 path", newest first) and their
// persistence in section "Recent Files".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/profile_file.h"

namespace kenmo {

inline constexpr std::size_t kRecentFileCount = 4;

// The menu texts after `path` was opened: the new entry goes first, an entry naming the same file
// (the same text, or one differing only in case that opens the same file) moves up rather than
// repeating, the fifth falls off.
std::vector<std::string> addRecentFile(std::vector<std::string> menuTexts, std::string_view path);

// The file name an entry stands for (its text from the fourth character on).
std::string recentFilePath(std::string_view menuText);

// Menu texts from "File1".."File4", skipping empty keys.
std::vector<std::string> readRecentFiles(const ProfileFile& ini);
// Writes "FileN" for every entry longer than two characters.
void writeRecentFiles(ProfileFile& ini, const std::vector<std::string>& menuTexts);

}  // namespace kenmo
