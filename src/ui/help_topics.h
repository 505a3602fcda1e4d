// The program's help pages: one topic per command number plus a contents page.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kenmo::ui {

struct HelpTopic {
  int context;  // the command number the topic explains; 0 for the contents page
  std::string_view title;
  std::string_view keywords;  // blank-separated, for the keyword search
  std::string_view body;      // HTML
};

// The page that lists every message with what to do about it.
inline constexpr int kMessagesTopic = 1008;

// Command topics carry their command's number; the guide's chapters are numbered from 1000.
std::span<const HelpTopic> helpTopics();
// The topic for a command number, or the contents page when there is none.
const HelpTopic& helpTopicFor(int context);
// The topic's page as shown: its body, with the message list on the messages page.
std::string topicBodyHtml(const HelpTopic& topic);

}  // namespace kenmo::ui
