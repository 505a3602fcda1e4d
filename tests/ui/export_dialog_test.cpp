/*
 * Checks the options dialog shared by exporting to a file and printing, from its opening state to
 * the finished output. The tests build a small dataset, choose names and a layout, queue an answer
 * for the file or print dialog and press the main button, which does the whole job before it
 * returns. File output is compared with golden files. Printed output is read back from a PDF and
 * compared with the lines the exporter gives for the same choices. Cancelling either system
 * dialog, or the print job itself, must leave the options dialog unaccepted.
 */
#include "ui/export_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <cstdio>
#include <filesystem>

#include "../store/dataset_builder.h"
#include "pdf_text.h"
#include "query/search_list.h"
#include "scripted_host.h"
#include "shell/export_objects.h"
#include "temp_dir.h"
#include "ui/dialog_controls.h"
#include "ui/print_job.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

using kenmo::testing::DatasetBuilder;
using kenmo::testing::TempDir;

// The export golden files' dataset (see the export layout tests): "Pump", "valve" with two
// colours, an object without a description and "Actuator long name"; weight only on a spare pair.
void buildGoldenDataset(Dataset& ds) {
  DatasetBuilder build(ds);
  build.object(1, "Pump", {{"colour", "blue"}, {"size", "10"}}, "PLOTS\\PUMP.HPG");
  build.object(2, "valve", {{"colour", "red"}, {"colour", "green"}}, "PLOTS\\V.HPG");
  build.object(3, "", {{"size", "2"}});
  build.object(4, "Actuator long name", {{"material", "steel"}});
  // No object has this pair, so weight is offered as a name and can be chosen, but no object has a
  // value for it.
  build.pairOf("weight", "5");
}

// 150 objects "Part 001" to "Part 150", each with code = C<n>: three printed pages.
void buildPartsDataset(Dataset& ds) {
  DatasetBuilder build(ds);
  // The number is padded in the description but not in the code: object 7 is "Part 007" with code
  // "C7".
  for (int n = 1; n <= 150; ++n) {
    char description[16], code[16];
    std::snprintf(description, sizeof description, "Part %03d", n);
    std::snprintf(code, sizeof code, "C%d", n);
    build.object(n, description, {{"code", code}});
  }
}

// Answers the next file dialog with `file`.
void chooseInFileDialog(const std::string& file) {
  kenmo::testing::onNextModal<QFileDialog>([file](QFileDialog* dialog) {
    dialog->selectFile(QString::fromStdString(file));
    // QFileDialog's accept is protected, so it is called by name through Qt's meta-object system.
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

// Answers the next print dialog: printing to the PDF file `file`, or cancelled when "".
void answerPrintDialog(const std::string& file) {
  kenmo::testing::onNextModal<QPrintDialog>([file](QPrintDialog* dialog) {
    if (file.empty()) return dialog->reject();
    // The output settings must be on the printer before the dialog ends, since the job starts as
    // soon as the dialog returns.
    dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog->printer()->setOutputFileName(QString::fromStdString(file));
    dialog->done(QDialog::Accepted);
  });
}

// The lines an export writes, each cut at its line feeds, blank ones left out and runs of blanks
// made one, as the printed text reads back.
std::vector<std::string> printedForm(const std::vector<std::string>& exportLines) {
  // For example, "a  b \n\nc" becomes "a b" and "c": the second blank is skipped, the one before
  // the line feed is trimmed and the empty piece is dropped.
  std::vector<std::string> lines;
  for (const std::string& line : exportLines) {
    std::string piece;
    auto end = [&] {
      while (!piece.empty() && piece.back() == ' ') piece.pop_back();
      if (!piece.empty()) lines.push_back(piece);
      piece.clear();
    };
    for (char c : line) {
      if (c == '\n')
        end();
      else if (c != ' ' || (!piece.empty() && piece.back() != ' '))
        piece += c;
    }
    // The last piece has no line feed after it, so it is closed here.
    end();
  }
  return lines;
}

// Collects exported lines in memory. Each is copied, because the view need not outlive the call,
// and the result is true each time, so the exporter never sees a failed write.
class LinesSink : public ExportSink {
 public:
  bool writeLine(std::string_view line) override {
    lines.emplace_back(line);
    return true;
  }
  std::vector<std::string> lines;
};

class ExportDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kenmo::testing::testApplication();
    ds.attach(&host, nullptr, nullptr);
  }

  // Needed only where a test is about the search list, as choose() switches to the whole dataset.
  void fillSearchList() { resetSearchList(ctx, true); }

  // Chooses the names shown as `names`, the fields, the layout and the whole dataset.
  void choose(ExportDialog& d, std::initializer_list<QString> names, const QString& layout,
              bool includeNames, bool fields) {
    auto* list = findControl<QListWidget>(&d, 707);
    for (const QString& name : names) {
      auto found = list->findItems(name, Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1) << name.toStdString();
      found[0]->setSelected(true);
    }
    findControl<QCheckBox>(&d, 1008)->setChecked(includeNames);
    findControl<QCheckBox>(&d, 1003)->setChecked(fields);
    findControl<QCheckBox>(&d, 1004)->setChecked(fields);
    auto* box = findControl<QComboBox>(&d, 1005);
    // findText gives -1 for a layout that is not offered, which clears the box and is then caught
    // by the check on the next line.
    box->setCurrentIndex(box->findText(layout));
    ASSERT_GE(box->currentIndex(), 0) << layout.toStdString();
    findControl<QRadioButton>(&d, 1002)->setChecked(true);
  }
  void press(ExportDialog& d, int id) { findControl<QPushButton>(&d, id)->click(); }

  // Runs the exporter directly with the dialog's current choices, which gives the expected lines
  // without going through the printer.
  std::vector<std::string> exportedLines(ExportDialog& d) {
    ExportChoices choices;
    EXPECT_TRUE(d.choices(choices));
    LinesSink sink;
    exportObjects(ds, choices, sink);
    return sink.lines;
  }

  // The application comes before the printer record.
  struct Application {
    // Members are built before SetUp runs, so the call there would be too late for the print
    // settings. Being declared first makes this one run ahead of them.
    Application() { kenmo::testing::testApplication(); }
  } application;
  kenmo::testing::ScriptedHost host;
  Dataset ds;
  QueryContext ctx{ds};
  PrintSettings print;
  TempDir dir;
};

TEST_F(ExportDialogTest, OpensWithTheNamesFixedColumnsAndTheSearchList) {
  buildGoldenDataset(ds);
  fillSearchList();
  ExportDialog d(ctx, ExportMode::File, print, dir.path().string());
  EXPECT_EQ(d.windowTitle(), "Export Options");
  EXPECT_EQ(findControl<QPushButton>(&d, 1006)->text(), "Export");
  auto* names = findControl<QListWidget>(&d, 707);
  // Colour, material, size and weight: a name counts even if its only pair is spare.
  ASSERT_EQ(names->count(), 4);
  EXPECT_EQ(names->item(0)->text(), "colour");
  EXPECT_EQ(names->item(3)->text(), "weight");
  EXPECT_TRUE(names->selectedItems().isEmpty());
  EXPECT_TRUE(findControl<QCheckBox>(&d, 1008)->isChecked());
  EXPECT_FALSE(findControl<QCheckBox>(&d, 1003)->isChecked());
  EXPECT_FALSE(findControl<QCheckBox>(&d, 1004)->isChecked());
  EXPECT_TRUE(findControl<QRadioButton>(&d, 1001)->isChecked());
  auto* layouts = findControl<QComboBox>(&d, 1005);
  QStringList offered;
  for (int i = 0; i < layouts->count(); ++i) offered << layouts->itemText(i);
  EXPECT_EQ(offered, (QStringList{"Comma separated fields", "Fixed width columns",
                                  "Paragraph per object", "Tabbed columns"}));
  EXPECT_EQ(layouts->currentText(), "Fixed width columns");

  press(d, 709);  // Select All
  EXPECT_EQ(names->selectedItems().size(), 4);
}

TEST_F(ExportDialogTest, PrintModeIsPrintOptionsWithoutTabbedColumns) {
  buildGoldenDataset(ds);
  ExportDialog d(ctx, ExportMode::Print, print, dir.path().string());
  EXPECT_EQ(d.windowTitle(), "Print Options");
  EXPECT_EQ(findControl<QPushButton>(&d, 1006)->text(), "Print");
  auto* layouts = findControl<QComboBox>(&d, 1005);
  EXPECT_EQ(layouts->count(), 3);
  EXPECT_EQ(layouts->findText("Tabbed columns"), -1);
  EXPECT_EQ(layouts->currentText(), "Fixed width columns");
}

TEST_F(ExportDialogTest, NothingChosenIsMessage91AndTheDialogStays) {
  buildGoldenDataset(ds);
  ExportDialog d(ctx, ExportMode::File, print, dir.path().string());
  // Shown without waiting for it, so the test can press the button and then see that the dialog is
  // still open.
  d.show();
  press(d, 1006);
  EXPECT_EQ(host.messages, (std::vector<int>{91}));
  EXPECT_TRUE(d.isVisible());
  // Rejected is also the result a QDialog has before it ends, so it is the visibility check that
  // proves the dialog stayed.
  EXPECT_EQ(d.result(), QDialog::Rejected);
  d.close();
}

// One layout to run through a parameterised test. The name becomes part of the test's name, so it
// may hold only letters, digits and underscores. The golden file is left empty for printing, which
// does not use it.
struct LayoutCase {
  const char* name;
  const char* layout;
  bool includeNames;
  const char* golden;
};

class ExportDialogLayouts : public ExportDialogTest,
                            public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(ExportDialogLayouts, ExportWritesTheGoldenFile) {
  const LayoutCase& c = GetParam();
  buildGoldenDataset(ds);
  ExportDialog d(ctx, ExportMode::File, print, dir.path().string());
  // Includes weight, so the golden files also cover a chosen name for which no object has a value.
  choose(d, {"colour", "size", "weight"}, c.layout, c.includeNames, true);
  const std::string file = dir.file("out.cdf");
  chooseInFileDialog(file);
  press(d, 1006);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(TempDir::read(file),
            TempDir::read(std::string(KENMO_TEST_DATA_DIR "/export/") + c.golden));
}

class PrintDialogLayouts : public ExportDialogTest,
                           public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(PrintDialogLayouts, PrintPutsTheSameLinesOnPdfPages) {
  const LayoutCase& c = GetParam();
  buildPartsDataset(ds);
  ExportDialog d(ctx, ExportMode::Print, print, dir.path().string());
  choose(d, {"code"}, c.layout, c.includeNames, true);
  const std::string pdf = dir.file("list.pdf");
  answerPrintDialog(pdf);
  press(d, 1006);
  EXPECT_EQ(d.result(), QDialog::Accepted);

  const auto pages = kenmo::testing::pdfPageLines(pdf);
  // Fewer than three pages would leave the page breaks below hardly tested.
  ASSERT_GE(pages.size(), 3u) << c.name;
  const std::vector<std::string> expected = printedForm(exportedLines(d));
  // Every line once, in order: the first and last line of each page follow those of the page
  // before, and a full page holds what fits in 92 percent of the page height.
  std::size_t at = 0;
  for (std::size_t p = 0; p < pages.size(); ++p) {
    // Stops before a page with too many lines would make the lookups below run past the expected
    // list.
    ASSERT_LE(at + pages[p].size(), expected.size()) << "page " << p + 1;
    EXPECT_EQ(pages[p].front(), expected[at]) << "page " << p + 1;
    at += pages[p].size();
    EXPECT_EQ(pages[p].back(), expected[at - 1]) << "page " << p + 1;
  }
  EXPECT_EQ(at, expected.size());
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, ExportDialogLayouts,
    ::testing::Values(LayoutCase{"comma", "Comma separated fields", true, "layout_C.txt"},
                      LayoutCase{"fixed", "Fixed width columns", true, "layout_F.txt"},
                      LayoutCase{"tabbed", "Tabbed columns", true, "layout_T.txt"},
                      LayoutCase{"paragraph", "Paragraph per object", false, "layout_P.txt"},
                      LayoutCase{"paragraph_with_names", "Paragraph per object", true,
                                 "layout_W.txt"}),
    [](const auto& info) { return std::string(info.param.name); });

// Tabbed columns are not offered for printing.
INSTANTIATE_TEST_SUITE_P(
    Layouts, PrintDialogLayouts,
    ::testing::Values(LayoutCase{"comma", "Comma separated fields", true, ""},
                      LayoutCase{"fixed", "Fixed width columns", true, ""},
                      LayoutCase{"paragraph", "Paragraph per object", false, ""},
                      LayoutCase{"paragraph_with_names", "Paragraph per object", true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportDialogTest, CancelledFileOrPrintDialogsKeepTheDialogOpen) {
  buildGoldenDataset(ds);
  {
    ExportDialog d(ctx, ExportMode::File, print, dir.path().string());
    choose(d, {"colour"}, "Comma separated fields", true, false);
    QString title, suffix;
    QStringList filters;
    kenmo::testing::onNextModal<QFileDialog>([&](QFileDialog* f) {
      title = f->windowTitle();
      filters = f->nameFilters();
      suffix = f->defaultSuffix();
      f->reject();
    });
    press(d, 1006);
    // The two halves use separate dialogs, so a result left by the file case cannot hide a failure
    // in the print case.
    EXPECT_NE(d.result(), QDialog::Accepted);
    EXPECT_EQ(title, "Export As");
    ASSERT_FALSE(filters.isEmpty());
    EXPECT_EQ(filters.front(), "Comma delimited file (*.cdf *.csv)");
    EXPECT_EQ(suffix, "cdf");
  }
  {
    ExportDialog d(ctx, ExportMode::Print, print, dir.path().string());
    choose(d, {"colour"}, "Comma separated fields", true, false);
    answerPrintDialog("");
    press(d, 1006);
    EXPECT_NE(d.result(), QDialog::Accepted);
  }
  // Cancelling is the user's own choice, so neither case may report a message.
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(ExportDialogTest, CancelInThePrintBoxStopsAfterThePageBeingPrinted) {
  buildPartsDataset(ds);
  ExportDialog d(ctx, ExportMode::Print, print, dir.path().string());
  choose(d, {"code"}, "Fixed width columns", true, true);
  const std::string pdf = dir.file("list.pdf");
  answerPrintDialog(pdf);
  // Cancel is pressed while page 2 prints, as soon as the box says so.
  QString boxText;
  QTimer poll;
  // An interval of 0 makes the timer fire whenever events are processed, so the box is examined
  // each time the print job lets events through.
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* box = dynamic_cast<PrintCancelBox*>(w);
      if (!box || !box->isVisible()) continue;
      boxText = box->text();
      if (box->pageText() == "Page 2") findControl<QPushButton>(box, 2)->click();
    }
  });
  // Has to run before the button is pressed, because the press returns only when printing has
  // ended.
  poll.start();
  press(d, 1006);
  poll.stop();
  EXPECT_NE(d.result(), QDialog::Accepted);  // cancelled: the dialog stays
  EXPECT_EQ(boxText, QString("Now printing\nto PDF on %1").arg(QString::fromStdString(pdf)));
  const auto pages = kenmo::testing::pdfPageLines(pdf);
  // The cancel arrives during page 2 of three, so that page is finished and the third is never
  // begun.
  ASSERT_EQ(pages.size(), 2u);  // the printed part stays printed
  EXPECT_EQ(pages[1].front(), printedForm(exportedLines(d))[pages[0].size()]);
}

}  // namespace
}  // namespace kenmo::ui
