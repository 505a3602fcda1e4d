// The query text field: one logical line of at most a given number of characters, shown wrapped
// over several lines so that a long query can be read whole. Return runs the query.
#pragma once

#include <QPlainTextEdit>
#include <functional>

namespace kenmo::ui {

class QueryTextEdit : public QPlainTextEdit {
 public:
  explicit QueryTextEdit(int maxLength, QWidget* parent = nullptr);

  int maxLength() const { return maxLength_; }
  QString text() const { return toPlainText(); }
  void setText(const QString& text) { setPlainText(text); }

  // Four lines high to start with; the dialog's resizing gives it more.
  QSize sizeHint() const override;

  std::function<void()> submitted;  // Return or Enter was pressed

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  void keepWithinLimit();
  int maxLength_;
};

}  // namespace kenmo::ui
