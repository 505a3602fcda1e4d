// The program's help pages: one topic per command number plus a contents page.
#pragma once

#include <span>
#include <string_view>

namespace kenmo::ui {

struct HelpTopic {
  int context;  // the command number the topic explains; 0 for the contents page
  std::string_view title;
  std::string_view keywords;  // blank-separated, for the keyword search
  std::string_view body;      // HTML
};

std::span<const HelpTopic> helpTopics();
// The topic for a command number, or the contents page when there is none.
const HelpTopic& helpTopicFor(int context);

}  // namespace kenmo::ui
