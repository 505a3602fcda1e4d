// The manual page and the bash completion are written by hand; these tests keep them in step
// with the commands and options that `kenmo-tool --help` and `COMMAND --help` print.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "run_tool.h"

namespace kenmo::testing {
namespace {

// A file that cannot be opened yields an empty string and no error, so the failure shows up in the
// caller's assertions.
std::string readSourceFile(const std::string& relative) {
  std::ifstream in(std::string(KENMO_TEST_DATA_DIR) + "/../../" + relative);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> toolCommandNames() {
  ToolResult help = runTool({"--help"});
  std::vector<std::string> names;
  // Two spaces, lower-case letters and a space mark a command row. More deeply indented lines do
  // not match, nor would a command name with a digit or a hyphen.
  std::regex row("^  ([a-z]+) ");
  std::istringstream lines(help.out);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_search(line, m, row)) names.push_back(m[1]);
  }
  return names;
}

std::set<std::string> optionsInUsage(const std::string& command) {
  ToolResult usage = runTool({command, "--help"});
  std::set<std::string> options;
  // An option counts when it starts a line or follows white space, '[' or '|'. "[--text]" thus
  // gives "--text", while the hyphen inside a word such as "--no-merge" does not start a second
  // option.
  std::regex option("(?:^|[\\s\\[|])(--?[a-z][a-z-]*)");
  for (std::sregex_iterator it(usage.out.begin(), usage.out.end(), option), end; it != end; ++it)
    options.insert((*it)[1]);
  // Help is left out so that the hand-written texts need not repeat it for each command.
  options.erase("-h");
  options.erase("--help");
  return options;
}

// The man page's text per command: its .SS lines and the paragraphs after them, with font
// escapes dropped and "\-" read as "-".
std::map<std::string, std::string> manualSections() {
  std::string page = readSourceFile("man/kenmo-tool.1");
  // The escapes go first, since a command name or option wrapped in font changes would not be
  // found by the plain searches later.
  page = std::regex_replace(page, std::regex(R"(\\f[BIRP])"), "");
  page = std::regex_replace(page, std::regex(R"(\\-)"), "-");
  std::map<std::string, std::string> sections;
  std::string current;
  std::istringstream lines(page);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(".SS ")) {
      // For ".SS check FILE" the next space is at 9, so 9 - 4 = 5 characters give "check". Without
      // a second space the count becomes huge and `substr` takes the rest of the line.
      current = line.substr(4, line.find(' ', 4) - 4);
    } else if (line.starts_with(".SH ")) {
      // A new main heading ends the last command's text, so later chapters are not credited to it.
      current.clear();
    }
    if (!current.empty()) sections[current] += line + "\n";
  }
  return sections;
}

TEST(ToolManualPage, DescribesEveryCommandWithItsOptions) {
  std::map<std::string, std::string> sections = manualSections();
  std::vector<std::string> commands = toolCommandNames();
  // If the help output were no longer recognised, the list would be empty and the loop would pass
  // without testing anything.
  ASSERT_GE(commands.size(), 10u);
  for (const std::string& command : commands) {
    SCOPED_TRACE(command);
    // Stopping here also keeps `sections[command]` below from inserting an empty entry.
    ASSERT_TRUE(sections.count(command)) << "no .SS entry";
    for (const std::string& option : optionsInUsage(command))
      EXPECT_NE(sections[command].find(option), std::string::npos) << option;
  }
  for (const auto& [name, text] : sections)
    EXPECT_NE(std::find(commands.begin(), commands.end(), name), commands.end())
        << name << " is in the manual page but not a command";
}

TEST(ToolCompletion, OffersEveryCommandAndItsOptions) {
  std::string script = readSourceFile("completion/kenmo-tool.bash");
  std::smatch listed;
  ASSERT_TRUE(std::regex_search(script, listed, std::regex("commands=\"([^\"]*)\"")));
  // Spaces at both ends let the first and last names be found as whole words too, so a longer name
  // cannot stand in for a shorter one.
  std::string commandList = " " + listed[1].str() + " ";
  for (const std::string& command : toolCommandNames()) {
    SCOPED_TRACE(command);
    EXPECT_NE(commandList.find(" " + command + " "), std::string::npos);
    std::smatch row;
    std::string options;
    // A command without a row in the script leaves `options` empty, which passes if its usage
    // lists no options.
    if (std::regex_search(script, row, std::regex("\\n\\s*" + command + "\\)\\s+options=\"([^\"]*)\"")))
      options = " " + row[1].str() + " ";
    for (const std::string& option : optionsInUsage(command))
      EXPECT_NE(options.find(" " + option + " "), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace kenmo::testing
