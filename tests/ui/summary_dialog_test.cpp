/*
 * Shows a SummaryDialog for three objects and measures the form as laid out, once with a path too
 * long for the window and once with a short one. Geometry and elided text depend on the layout, so
 * each dialog is shown and pending events are processed before anything is read.
 */
#include "ui/summary_dialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <string>

#include "scripted_host.h"
#include "ui/print_job.h"
#include "small_dataset.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

// The value widget beside the label `label`, or nullptr.
QWidget* valueOf(QFormLayout* form, const QString& label) {
  // A row without a label item, or whose label is not a QLabel, is passed over; the first matching
  // row wins.
  for (int row = 0; row < form->rowCount(); ++row) {
    auto* item = form->itemAt(row, QFormLayout::LabelRole);
    auto* text = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
    if (text && text->text() == label) return form->itemAt(row, QFormLayout::FieldRole)->widget();
  }
  return nullptr;
}

TEST(SummaryDialog, LabelsAndValuesStandApartAndALongPathIsElidedWhole) {
  kenmo::testing::testApplication();
  kenmo::testing::ScriptedHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  kenmo::testing::ThreeObjects three(ds);
  std::string path = "/home/user";
  while (path.size() < 300) path += "/a rather long directory name";
  // The loop stops at 300 characters, which is 10 plus ten repeats of 29, so the full path has
  // 309.
  path += "/Data.duv";
  ds.path = path;

  PrintSettings print;
  SummaryDialog dialog(ds, 3, print, host);
  dialog.show();
  QApplication::processEvents();
  QFormLayout* form = dialog.form();
  // Every label ends before its value starts ("Total foregrounds" against its figure).
  for (int row = 0; row < form->rowCount(); ++row) {
    QLayoutItem* label = form->itemAt(row, QFormLayout::LabelRole);
    QLayoutItem* value = form->itemAt(row, QFormLayout::FieldRole);
    // A row that spans both columns has no label and value to compare.
    if (!label || !value) continue;
    auto* text = qobject_cast<QLabel*>(label->widget());
    ASSERT_NE(text, nullptr);
    // This measures the text itself, since the label's cell may be wider or narrower than what is
    // drawn in it.
    EXPECT_LT(label->geometry().left() + text->fontMetrics().horizontalAdvance(text->text()),
              value->geometry().left())
        << text->text().toStdString();
  }
  auto* file = dynamic_cast<PathLabel*>(valueOf(form, "Dataset file"));
  // Catches both a missing row and a value widget of another type, as the cast gives null for
  // either.
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(file->toolTip().toStdString(), path);
  // Eliding must touch only the displayed text; path() and the tooltip keep the whole path.
  EXPECT_EQ(file->path().toStdString(), path);
  const QString shown = file->text();
  EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();  // elided in the middle
  EXPECT_TRUE(shown.startsWith("/home/user"));
  EXPECT_TRUE(shown.endsWith("Data.duv"));
  EXPECT_LE(file->fontMetrics().horizontalAdvance(shown), file->width());
  EXPECT_TRUE(file->textInteractionFlags() & Qt::TextSelectableByMouse);
  auto* total = qobject_cast<QLabel*>(valueOf(form, "Total objects"));
  ASSERT_NE(total, nullptr);
  EXPECT_EQ(total->text(), "3");

  // A short path is shown whole: the window grows with its contents.
  ds.path = "/d/x.duv";
  // A second dialog is built after the path has changed, so its width is worked out from the short
  // path.
  SummaryDialog small(ds, 3, print, host);
  small.show();
  QApplication::processEvents();
  EXPECT_EQ(qobject_cast<QLabel*>(valueOf(small.form(), "Dataset file"))->text(), "/d/x.duv");
}

}  // namespace
}  // namespace kenmo::ui
