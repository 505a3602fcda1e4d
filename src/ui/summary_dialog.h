// The "Summary Information" window (template STATS): the dataset's figures as a two-column form
// of labels and values that grows with them.
#pragma once

#include <QDialog>
#include <QLabel>
#include <cstdint>

#include "store/dataset.h"

class QFormLayout;

namespace kenmo::ui {

// A path shown in one line: elided in the middle when it does not fit, the whole path as its
// tool tip and in what it copies.
class PathLabel : public QLabel {
 public:
  explicit PathLabel(const QString& path, QWidget* parent = nullptr);
  const QString& path() const { return path_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void elide(int room);
  QString path_;
};

class SummaryDialog : public QDialog {
 public:
  // `searchObjects` is the number of entries the search window lists.
  SummaryDialog(const Dataset& dataset, std::int64_t searchObjects, QWidget* parent = nullptr);

  QFormLayout* form() const { return form_; }

 private:
  void fill();

  const Dataset& dataset_;
  std::int64_t searchObjects_;
  QFormLayout* form_ = nullptr;
};

}  // namespace kenmo::ui
