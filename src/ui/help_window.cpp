/*
 * Builds help pages as HTML from the topic table and shows them in one reused window around a text
 * browser. Each page goes through showPage(), which also remembers its title and text. Links of
 * the form topic:NUMBER come back through the browser's click signal to showContext(), which falls
 * back to the contents for 0 and for numbers without a topic.
 */
#include "ui/help_window.h"

#include <QInputDialog>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "ui/help_topics.h"

namespace kenmo::ui {
namespace {

QString text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The guide's chapters are linked from the contents text itself; the list is of the commands.
constexpr int kFirstGuideTopic = 1000;

// `include` is a plain function pointer, so the lambdas passed in can capture nothing; the keyword
// travels as an argument instead. The contents page, number 0, is left out of each list.
QString topicLinks(bool (*include)(const HelpTopic&, const QString&), const QString& keyword) {
  QString html = "<ul>";
  for (const HelpTopic& t : helpTopics()) {
    if (t.context != 0 && include(t, keyword))
      html += QString("<li><a href=\"topic:%1\">%2</a></li>").arg(t.context).arg(text(t.title));
  }
  return html + "</ul>";
}

}  // namespace

// Owned by the main window like its dialogs, so that it stays above it; otherwise a plain window.
HelpWindow::HelpWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      browser_(new QTextBrowser) {
  setWindowTitle("KENMO Help");
  resize(640, 560);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(browser_);
  // Without this the browser would try to load topic:12 as a document of its own; now the click is
  // only reported, and the handler below shows the topic.
  browser_->setOpenLinks(false);
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    // topic:12 has the path 12; a path that is no number gives 0 and so the contents.
    if (url.scheme() == "topic") showContext(url.path().toInt());
  });
}

void HelpWindow::showPage(const QString& title, const QString& html) {
  title_ = title;
  html_ = html;
  browser_->setHtml("<h2>" + title.toHtmlEscaped() + "</h2>" + html);
  show();
  raise();
  activateWindow();
}

void HelpWindow::showContents() {
  const HelpTopic& contents = helpTopicFor(0);
  showPage(text(contents.title),
           text(contents.body) +
               topicLinks([](const HelpTopic& t, const QString&) { return t.context < kFirstGuideTopic; },
                          {}));
}

void HelpWindow::showContext(int context) {
  const HelpTopic& t = helpTopicFor(context);
  if (t.context == 0) {
    showContents();
    return;
  }
  showPage(text(t.title), QString::fromStdString(topicBodyHtml(t)) +
                             "<p><a href=\"topic:0\">Contents</a></p>");
}

void HelpWindow::searchKeyword(const QString& keyword) {
  bool ok = false;
  QString word = QInputDialog::getText(this, "Search for Help On", "Keyword:", QLineEdit::Normal,
                                       keyword, &ok);
  if (!ok) return;
  // Plain substring match on keywords and title, so prin finds print; an empty word matches each
  // topic, the guide's chapters included.
  auto matches = [](const HelpTopic& t, const QString& w) {
    return w.isEmpty() || text(t.keywords).contains(w, Qt::CaseInsensitive) ||
           text(t.title).contains(w, Qt::CaseInsensitive);
  };
  showPage("Topics for \"" + word + "\"", topicLinks(matches, word.trimmed()));
}

void HelpWindow::showHelpOnHelp() {
  showPage("How to Use Help",
           "<p>Press F1 for the contents. For help on one command press Shift+F1, then choose the "
           "command from the menu: its topic is shown instead of the command running. "
           "<b>Search for Help On</b> lists the topics for a keyword.</p>");
}

}  // namespace kenmo::ui
