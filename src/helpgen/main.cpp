// Writes the help pages as HTML files into the directory given, for installing with the program.
#include <cstdio>
#include <fstream>

#include "ui/help_html.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "Usage: kenmo-help-html DIRECTORY\nWrites the help pages as HTML files.\n");
    return 2;
  }
  const std::string directory = argv[1];
  for (const kenmo::ui::HelpHtmlFile& file : kenmo::ui::helpHtmlFiles()) {
    std::ofstream out(directory + "/" + file.name, std::ios::binary | std::ios::trunc);
    out << file.html;
    if (!out.flush()) {
      std::fprintf(stderr, "kenmo-help-html: cannot write %s/%s\n", directory.c_str(),
                   file.name.c_str());
      return 1;
    }
  }
  return 0;
}
