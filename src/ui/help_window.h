// The help window: contents, a topic by command number, and the keyword search.
#pragma once

#include <QWidget>

class QTextBrowser;

namespace kenmo::ui {

class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  void showContents();
  // The topic of command `context`; the contents page when it has none.
  void showContext(int context);
  // Asks for a keyword (starting from `keyword`) and lists the matching topics.
  void searchKeyword(const QString& keyword);
  void showHelpOnHelp();

  QString currentTitle() const { return title_; }
  QString currentHtml() const { return html_; }

 private:
  void showPage(const QString& title, const QString& html);

  QTextBrowser* browser_;
  QString title_;
  QString html_;
};

}  // namespace kenmo::ui
