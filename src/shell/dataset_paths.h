// How object file names relate to the dataset's directory, and the readability check made before
// a file is opened.
#pragma once

#include <string>
#include <string_view>

#include "platform/host.h"

namespace kenmo {

// Names and paths are limited to 255 characters; joining that would reach 256 is not done.
inline constexpr std::size_t kMaxPathLength = 255;

// The directory part of `path` with its trailing separator ("" when it has none).
std::string directoryOf(std::string_view path);

// `name` unchanged when it is absolute (a drive, or a leading '/' or '\'); otherwise the dataset
// directory in front of it, unless the two together reach 256 characters.
std::string resolveDatasetPath(std::string_view datasetDirectory, std::string_view name);

// The stored form of a chosen file: the dataset directory removed from its front (compared
// without regard to case), '/' written as '\', letters a-z in upper case.
std::string makeDatasetRelative(std::string_view datasetDirectory, std::string_view path);

// True when the file can be opened for reading; otherwise reports the message that fits the
// system's error (2, 14, 12, 8, 13 or 26), naming `path`, and returns false. `path` is a stored or chosen name;
// it is opened through the case-insensitive resolver.
bool checkFileReadable(std::string_view path, Host& host);

// The message checkFileReadable reports for a DOS error number.
int unreadableFileMessage(int dosError);

}  // namespace kenmo
