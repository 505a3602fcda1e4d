/*
 * Keeps the query field to one logical line within its length limit. Return goes to the submitted
 * callback, pasted line ends become blanks, and keepWithinLimit() corrects the text after every
 * change, including text set by the program.
 */
#include "ui/query_text_edit.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>

namespace kenmo::ui {

QueryTextEdit::QueryTextEdit(int maxLength, QWidget* parent)
    : QPlainTextEdit(parent), maxLength_(maxLength) {
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // A query may hold long words (quoted patterns): they wrap too rather than scroll sideways.
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // Tab moves on to the next control instead of entering a tab character in the query.
  setTabChangesFocus(true);
  setMinimumHeight(sizeHint().height());
  connect(this, &QPlainTextEdit::textChanged, this, [this] { keepWithinLimit(); });
}

QSize QueryTextEdit::sizeHint() const {
  constexpr int kLines = 4;
  const int height = fontMetrics().lineSpacing() * kLines + 2 * frameWidth() +
                     static_cast<int>(document()->documentMargin() * 2);
  return {QPlainTextEdit::sizeHint().width(), height};
}

void QueryTextEdit::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    if (submitted) submitted();
    return;
  }
  QPlainTextEdit::keyPressEvent(event);
}

void QueryTextEdit::insertFromMimeData(const QMimeData* source) {
  // The query is one line: pasted line ends become blanks.
  QString text = source->text();
  // The pair "\r\n" is replaced first so that it becomes one blank, not two.
  text.replace("\r\n", " ").replace('\n', ' ').replace('\r', ' ');
  textCursor().insertText(text);
}

void QueryTextEdit::keepWithinLimit() {
  const QString text = toPlainText();
  if (text.size() <= maxLength_ && !text.contains('\n')) return;
  QString kept = text;
  kept.replace('\n', ' ');
  kept.truncate(maxLength_);
  // Setting the text moves the cursor to the start, so its position is saved and capped: with a
  // limit of 900, position 903 becomes 900.
  const int position = std::min(textCursor().position(), static_cast<int>(kept.size()));
  // Blocks textChanged while the text is replaced, which would otherwise call this method again.
  const QSignalBlocker block(this);
  setPlainText(kept);
  QTextCursor cursor = textCursor();
  cursor.setPosition(position);
  setTextCursor(cursor);
}

}  // namespace kenmo::ui
