/*
 * Builds the dialog's contents from the path and the type switches, and turns the chosen name back
 * into a code through its index.
 */
#include "render/file_type_choices.h"

#include "render/extension_table.h"

namespace kenmo {
namespace {

// "C:\drawings\plots\house.plt" has 27 characters and becomes "C:\drawing...\house.plt".
std::string captionFor(std::string_view path) {
  if (path.size() < 25) return std::string(path);
  std::size_t sep = path.find_last_of("\\/");
  if (sep == std::string_view::npos) return std::string(path);
  std::string caption(path.substr(0, 10));
  caption += "...";
  caption += path.substr(sep);
  return caption;
}

}  // namespace

FileTypeChoices fileTypeChoices(std::string_view path, const TypeSwitches& switches) {
  FileTypeChoices choices;
  choices.caption = captionFor(path);
  for (int index = 1; index <= kFileTypeCount; ++index) {
    if (typeIndexListed(index, switches)) choices.names.push_back(typeIndexName(index));
  }
  int suggested = typeIndexFromExtension(path);
  // Index 0 means no suggestion; one the switches leave out is dropped, so the preselected name is
  // also in `names`.
  if (suggested != 0 && typeIndexListed(suggested, switches)) {
    choices.selected = typeIndexName(suggested);
  }
  return choices;
}

BackgroundCode codeOfChosenTypeName(std::string_view name) {
  return codeOfTypeIndex(typeIndexOfName(name));
}

}  // namespace kenmo
