// The Details dialog (template "Expand"): a card's object listed as text, one entry per line,
// with a Copy button that puts the text on the clipboard.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace kenmo::ui {

inline constexpr int kCtlDetailsText = 700;
inline constexpr int kCtlDetailsCopy = 3;

class DetailsDialog : public QDialog {
 public:
  DetailsDialog(const std::vector<std::string>& entries, QWidget* parent = nullptr);
  QString text() const;

 private:
  QPlainTextEdit* text_ = nullptr;
};

}  // namespace kenmo::ui
