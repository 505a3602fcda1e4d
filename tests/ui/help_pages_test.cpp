/*
 * Holds the help pages together with the program they describe: menus, toolbar commands and
 * message texts are walked, and each must lead to a page or to advice. Links are checked twice,
 * first as topic:N in the page bodies and then as file names in the exported HTML. The last test
 * drives the help window's keyword search through its input dialog. Adding a command, a message or
 * a link without its help text makes one of these tests fail.
 */
#include <gtest/gtest.h>

#include <QInputDialog>
#include <QRegularExpression>
#include <set>
#include <string>
#include <vector>

#include "cards/card_toolbar.h"
#include "shell/main_menu.h"
#include "shell/message_table.h"
#include "shell/search_menu.h"
#include "shell/update_menu.h"
#include "ui/help_html.h"
#include "ui/help_messages.h"
#include "ui/help_topics.h"
#include "ui/help_window.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

// A set drops repeated numbers without notice, so the uniqueness test keeps its own record of what
// it has seen.
std::set<int> topicIds() {
  std::set<int> ids;
  for (const HelpTopic& t : helpTopics()) ids.insert(t.context);
  return ids;
}

// The targets of every href="topic:N" in `html`.
std::vector<int> topicLinks(const std::string& html) {
  std::vector<int> links;
  // The optional minus sign lets negative page numbers count as links too. For href="topic:1002"
  // the captured group is 1002.
  static const QRegularExpression link("href=\"topic:(-?\\d+)\"");
  auto it = link.globalMatch(QString::fromStdString(html));
  while (it.hasNext()) links.push_back(it.next().captured(1).toInt());
  return links;
}

TEST(HelpPages, EveryPageHasItsOwnNumberAndEveryLinkLeadsToAPage) {
  std::set<int> seen;
  for (const HelpTopic& t : helpTopics()) {
    // insert() reports false in second when the number was already there, which is how a repeated
    // page number shows up.
    EXPECT_TRUE(seen.insert(t.context).second) << "two pages numbered " << t.context;
    EXPECT_FALSE(t.title.empty()) << t.context;
    EXPECT_FALSE(t.body.empty()) << t.context;
    for (int target : topicLinks(topicBodyHtml(t)))
      EXPECT_TRUE(topicIds().count(target)) << "page " << t.context << " links to " << target;
  }
}

TEST(HelpPages, EveryCommandOfEveryMenuAndToolbarHasAPage) {
  // The Edit menu's commands on many objects get their pages with their work.
  const std::set<int> pagesComeWithTheirWork = {305, 309, 314, 315, 316, 317, 318,
                                                319, 321, 322, 323, 324, 326, 327};
  const std::set<int> ids = topicIds();
  for (auto menu : {mainMenu(), searchMenu(), updateMenu()}) {
    for (const MenuEntry& e : menu) {
      // Popup headers and other rows that are not commands need no page, and the commands listed
      // above are excused.
      if (e.row != MenuRow::Command || pagesComeWithTheirWork.count(e.id)) continue;
      EXPECT_TRUE(ids.count(e.id)) << "no page for " << e.id << " " << e.text;
    }
  }
  for (int command : {kCardPrevious, kCardNext, kCardBacktrack, kCardDetails, kCardClose,
                      kCardZoomIn, kCardZoomOut, kCardSpotTool, kCardDeleteTool, kCardLineTool,
                      kCardSnapshot, kCardLaunch, kCardSearch, kCardMenu})
    EXPECT_TRUE(ids.count(command)) << command;
  for (int control : {206, 207}) EXPECT_TRUE(ids.count(control)) << control;
}

TEST(HelpPages, EveryMessageHasAdviceOnTheMessagesPage) {
  for (int n = 1; n <= 6000; ++n) {
    // Message numbers have gaps, so numbers without a text are skipped; a message numbered above
    // 6000 would not be checked.
    if (!hasMessageText(n)) continue;
    EXPECT_FALSE(messageAdvice(n).empty()) << "no advice for message " << n;
  }
  // Having advice is not enough: the messages page must also show the texts, which two samples
  // confirm.
  const std::string page = topicBodyHtml(helpTopicFor(kMessagesTopic));
  EXPECT_NE(page.find("The named file cannot be found."), std::string::npos);
  EXPECT_NE(page.find("Invalid use of LIKE operator."), std::string::npos);
}

TEST(HelpPages, TheHtmlFilesLinkOnlyToEachOther) {
  const auto files = helpHtmlFiles();
  ASSERT_EQ(files.size(), helpTopics().size());
  EXPECT_EQ(files.front().name, "index.html");
  // All names are gathered before any link is checked, because a page may link to one that comes
  // later in the list.
  std::set<std::string> names;
  for (const HelpHtmlFile& f : files) names.insert(f.name);
  static const QRegularExpression href("href=\"([^\"]*)\"");
  for (const HelpHtmlFile& f : files) {
    // The in-program topic: form means nothing to a browser, so the export must have turned each
    // such link into a file name.
    EXPECT_EQ(f.html.find("topic:"), std::string::npos) << f.name;
    auto it = href.globalMatch(QString::fromStdString(f.html));
    while (it.hasNext()) {
      const std::string target = it.next().captured(1).toStdString();
      // The whole href must equal a file name. A web address or a name followed by #section would
      // fail here.
      EXPECT_TRUE(names.count(target)) << f.name << " links to " << target;
    }
  }
  // The contents reach every page.
  std::string contents = files.front().html;
  for (const HelpHtmlFile& f : files) {
    if (f.name != "index.html") {
      EXPECT_NE(contents.find("href=\"" + f.name + "\""), std::string::npos) << f.name;
    }
  }
}

TEST(HelpPages, KeywordSearchFindsTheGuidesSubjects) {
  kenmo::testing::testApplication();
  HelpWindow help;
  for (const char* word : {"query", "LIKE", "quote", "blackboard", "export"}) {
    // searchKeyword opens a modal input dialog and does not return until it is closed, so the
    // answer is queued first.
    kenmo::testing::onNextModal<QInputDialog>([word](QInputDialog* d) {
      d->setTextValue(word);
      d->accept();
    });
    help.searchKeyword("");
    // Each hit is a list item in the result page, so counting the opening tags counts the hits.
    const int found = static_cast<int>(help.currentHtml().count("<li>"));
    EXPECT_GT(found, 0) << word;
  }
  kenmo::testing::onNextModal<QInputDialog>([](QInputDialog* d) {
    d->setTextValue("query");
    d->accept();
  });
  help.searchKeyword("");
  // A nonzero count could come from unrelated pages, so this looks for one particular page among
  // the hits.
  EXPECT_TRUE(help.currentHtml().contains("href=\"topic:1002\""));  // the query language page
  help.close();
}

}  // namespace
}  // namespace kenmo::ui
