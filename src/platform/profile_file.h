// Initialisation files (KENMO.INI): sections of "key=value" lines, read and written the way the
// program's settings code expects.
//
// Sections and keys match without regard to case. Lines starting with ';' are comments; blanks
// around keys and values are ignored, and a value in matching double quotes loses them. Every call
// reads the file afresh, so edits made outside the program are seen. Writes rewrite the whole file
// through a temporary file in the same directory and a rename, so a failed write never leaves it
// half-written; comments and unknown lines are kept.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kenmo {

class ProfileFile {
 public:
  explicit ProfileFile(std::string path) : path_(std::move(path)) {}

  // $KENMO_INI when set, else $XDG_CONFIG_HOME/kenmo/KENMO.INI (~/.config/kenmo/KENMO.INI).
  static std::string defaultPath();

  const std::string& path() const { return path_; }

  // The key's value as a decimal integer (leading sign and digits; what follows is ignored).
  // A missing key, or a value that does not start with a number, gives `fallback`.
  int readInt(std::string_view section, std::string_view key, int fallback) const;

  // The key's value, or `fallback` when the key is missing, cut to fit a buffer of
  // `bufferSize` characters including its terminator (so at most bufferSize - 1 characters).
  std::string readString(std::string_view section, std::string_view key, std::string_view fallback,
                         std::size_t bufferSize) const;

  struct KeyList {
    std::vector<std::string> keys;  // in file order, each as written in the file
    bool truncated = false;         // some keys did not fit the buffer
  };
  // The keys of a section as they fit a buffer of `bufferSize` characters holding each key with a
  // terminator and a final extra terminator; keys that do not fit whole are left out.
  KeyList readKeys(std::string_view section, std::size_t bufferSize) const;

  // Sets one key (adding the section and key when missing). False when the file cannot be written.
  bool writeString(std::string_view section, std::string_view key, std::string_view value);
  bool writeInt(std::string_view section, std::string_view key, int value);
  // Removes one key; true when the file is as asked afterwards.
  bool deleteKey(std::string_view section, std::string_view key);
  // Removes a section with all its keys.
  bool deleteSection(std::string_view section);

 private:
  std::vector<std::string> readLines() const;
  bool writeLines(const std::vector<std::string>& lines) const;

  std::string path_;
};

}  // namespace kenmo
