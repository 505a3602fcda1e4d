// What the user can do about each of the program's numbered messages, for the help pages.
#pragma once

#include <string>
#include <string_view>

namespace kenmo::ui {

// The advice for message `number`; empty when the help pages have none.
std::string_view messageAdvice(int number);

// The help page's list of every message the program shows, its text and its advice (HTML).
std::string messageListHtml();

}  // namespace kenmo::ui
