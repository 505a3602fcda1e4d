/*
 * Prints small jobs into a PDF device and looks at page measures, at how often the job asks
 * whether to go on, and at the text on the saved pages. A QtPrintJob draws on the device that
 * PdfPrintDevice lends it; the file appears only when save() is called. The keepGoing callback is
 * set before printing and decides whether another page begins.
 */
#include "ui/draw/qt_print_job.h"

#include <gtest/gtest.h>

#include <vector>

#include "gui_app.h"
#include "pdf_text.h"
#include "temp_dir.h"
#include "ui/draw/pdf_print_device.h"

namespace kenmo {
namespace {

class QtPrintJobTest : public ::testing::Test {
 protected:
  void SetUp() override { testing::ensureGuiApplication(); }

  // Prints "Page 1", "Page 2", ... one to a page until the job refuses a new page or `pages`
  // are done; returns what finish() said.
  bool printPages(QtPrintJob& job, int pages) {
    for (int n = 1; n <= pages; ++n) {
      // The job starts with its first page open, so newPage() is called from the second on. A
      // refusal leaves the loop, but finish() still runs.
      if (n > 1 && !job.newPage()) break;
      job.surface().textOut(Point{100, 100}, "Page " + std::to_string(job.page()));
    }
    return job.finish();
  }

  testing::TempDir dir;
};

TEST_F(QtPrintJobTest, HasAHundredUnitsToTheInchAndTheExportPageOfItsPaper) {
  PdfPrintDevice pdf(pdfPrintLayout(false), 300, "KENMO");
  QtPrintJob job(pdf.device());
  ASSERT_TRUE(job.started());
  const Mapping& m = job.surface().mapping();
  EXPECT_EQ(m.mode, MapMode::Isotropic);
  // In whole numbers the expected page is 2480 * 95 / 100 = 2356 wide and 3508 * 92 / 100 = 3227
  // high.
  const PrintPage page = job.exportPage();
  // A4 is 2480 x 3508 pixels at 300 per inch, give or take the rounding of millimetres.
  EXPECT_NEAR(page.width, 2480 * 95 / 100, 2);
  EXPECT_NEAR(page.height, 3508 * 92 / 100, 2);
  EXPECT_EQ(page.fontHeight, 50);
  EXPECT_TRUE(job.finish());
}

TEST_F(QtPrintJobTest, TheAbortProcedureIsAskedBetweenPagesAndStopsTheJobKeepingWhatWasPrinted) {
  PdfPrintDevice pdf(pdfPrintLayout(true), 300, "KENMO");
  std::vector<int> asked;
  bool printed = false;
  {
    QtPrintJob job(pdf.device());
    job.keepGoing = [&](int next) {
      asked.push_back(next);
      // Page 2 is allowed and page 3 refused, so the callback sees 2 and 3, and two pages stay in
      // the PDF although finish() reports failure.
      return next <= 2;
    };
    printed = printPages(job, 5);
    EXPECT_TRUE(job.cancelled());
  }
  EXPECT_FALSE(printed);
  EXPECT_EQ(asked, (std::vector<int>{2, 3}));
  std::string error;
  ASSERT_TRUE(pdf.save(dir.file("two.pdf"), error)) << error;
  const auto pages = testing::pdfPageLines(dir.file("two.pdf"));
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1], (std::vector<std::string>{"Page 2"}));
}

TEST_F(QtPrintJobTest, AJobNobodyStopsAsksOnceMoreAtTheEnd) {
  PdfPrintDevice pdf(pdfPrintLayout(false), 300, "KENMO");
  int asks = 0;
  QtPrintJob job(pdf.device());
  job.keepGoing = [&](int) {
    ++asks;
    return true;
  };
  EXPECT_TRUE(printPages(job, 3));
  // Two questions come before pages 2 and 3, and the third comes from finish().
  EXPECT_EQ(asks, 3);
  std::string error;
  // The folder is not there, so saving must fail and say why.
  EXPECT_FALSE(pdf.save(dir.file("missing/out.pdf"), error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace kenmo
