/*
 * Turns the help topics into complete HTML documents held in memory, one per topic, with the links
 * between topics rewritten as file names. helpHtmlFiles takes each topic's body, adds the list of
 * command pages to the contents page, and passes the body to document(), which wraps it and has
 * linkedToFiles convert the links. helpHtmlFileName names both the files and the link targets, so
 * the two agree. Nothing is written to disk here.
 */
#include "ui/help_html.h"

#include <string_view>

#include "ui/help_topics.h"

namespace kenmo::ui {
namespace {

// The match starts at href and not at the tag, so a link whose `<a` stands at the end of the line
// before is found too. The text must be exact: another spacing or single quotes would leave a link
// unconverted.
constexpr std::string_view kTopicLink = "href=\"topic:";
// Topics from this number on are left out of the generated command list; the contents body already
// links to them by hand.
constexpr int kFirstGuideTopic = 1000;

// `html` with each href="topic:N" pointing at topic N's file.
std::string linkedToFiles(const std::string& html) {
  // `at` is the first character of `html` not yet copied. The loop copies the text before a link,
  // writes the new link, and moves `at` past the link's closing quote, so the input itself is not
  // changed while it is searched.
  std::string out;
  std::size_t at = 0;
  for (std::size_t found; (found = html.find(kTopicLink, at)) != std::string::npos;) {
    out.append(html, at, found - at);
    std::size_t number = found + kTopicLink.size();
    std::size_t end = html.find('"', number);
    if (end == std::string::npos) break;
    // For href="topic:600" the number starts 12 characters after the match, the digits up to the
    // quote give 600, and href="topic-600.html" is written. Topic 0 becomes index.html. std::stoi
    // throws when the link does not begin with a number, which stops the whole generation.
    out += "href=\"" + helpHtmlFileName(std::stoi(html.substr(number, end - number))) + "\"";
    at = end + 1;
  }
  // Copies what follows the last link. In a page without topic links `at` is still 0, so the whole
  // text is copied unchanged.
  out.append(html, at, std::string::npos);
  return out;
}

// Makes a plain title fit to stand as HTML text: "A & B" becomes "A &amp; B". Only & and < can
// start markup in text, so > stays as it is. Quotes stay too, so the result is not meant for use
// inside an attribute.
std::string escapedTitle(std::string_view title) {
  std::string out;
  for (char c : title) out += c == '&' ? std::string("&amp;") : c == '<' ? "&lt;" : std::string(1, c);
  return out;
}

// The title is plain text and is escaped; the body is already HTML and goes in as it stands apart
// from its links. The link back to the contents is written with its file name directly, because it
// is added outside linkedToFiles, and the contents page itself gets none.
std::string document(const HelpTopic& topic, const std::string& body) {
  const std::string title = escapedTitle(topic.title);
  return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>KENMO Help: " +
         title + "</title></head>\n<body>\n<h1>" + title + "</h1>\n" + linkedToFiles(body) +
         (topic.context != 0 ? "\n<p><a href=\"index.html\">Contents</a></p>" : "") +
         "\n</body></html>\n";
}

}  // namespace

// Pages and links both take their names from here, so a change of the pattern keeps them in step.
// Topic 204 gives topic-204.html.
std::string helpHtmlFileName(int context) {
  return context == 0 ? "index.html" : "topic-" + std::to_string(context) + ".html";
}

// Files come out in the order of helpTopics(), so the contents page is first because its topic is
// first in that table. Two topics with the same number would give two files of the same name.
std::vector<HelpHtmlFile> helpHtmlFiles() {
  std::vector<HelpHtmlFile> files;
  for (const HelpTopic& t : helpTopics()) {
    std::string body = topicBodyHtml(t);
    if (t.context == 0) {
      // The contents page lists every command's page, as the help window does.
      body += "<ul>";
      // The list follows the order of the table, not the numbers. Its links are written in the
      // topic: form because document() converts them later together with the links of the body.
      for (const HelpTopic& c : helpTopics()) {
        // Topic 0 is the page being built and would link to itself, so it is left out along with
        // the guide pages: 100 and 999 would be listed, 1000 would not.
        if (c.context != 0 && c.context < kFirstGuideTopic)
          body += "<li><a href=\"topic:" + std::to_string(c.context) + "\">" +
                  escapedTitle(c.title) + "</a></li>";
      }
      body += "</ul>";
    }
    // The body must be complete by now, since document() converts the links and closes the page.
    files.push_back({helpHtmlFileName(t.context), document(t, body)});
  }
  return files;
}

}  // namespace kenmo::ui
