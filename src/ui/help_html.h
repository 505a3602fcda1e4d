// The help pages as a set of HTML files, to install beside the program and read in a browser.
#pragma once

#include <string>
#include <vector>

namespace kenmo::ui {

struct HelpHtmlFile {
  std::string name;  // "index.html" for the contents, "topic-N.html" for the others
  std::string html;  // a whole document, its links turned into file names
};

// The file of topic `context`.
std::string helpHtmlFileName(int context);

// Every page, the contents first.
std::vector<HelpHtmlFile> helpHtmlFiles();

}  // namespace kenmo::ui
