/*
 * Runs queries through QueryDialog on a small dataset and checks how its search list changes and
 * whether the dialog closes. Control 700 takes the text and button 1 searches; a query that finds
 * something closes the dialog and sets searchCount, while searchDepth counts the recorded steps.
 * With box 705 ticked the query works on the current list, otherwise the list is reset first. The
 * list belongs to the dataset and not to the dialog, so one dialog can continue where another
 * stopped.
 */
#include "ui/query_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>

#include "query/search_list.h"
#include "scripted_host.h"
#include "small_dataset.h"
#include "ui/dialog_controls.h"
#include "ui/query_text_edit.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

class QueryDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kenmo::testing::testApplication();
    ds.attach(&host, nullptr, nullptr);
    // Puts all three objects into the list, which is the searchCount of 3 and searchDepth of 0
    // that the tests start from.
    resetSearchList(ctx, true);
  }

  // Types `text` and presses "Search"; true when the dialog closed.
  bool search(QueryDialog& d, const QString& text) {
    findControl<QueryTextEdit>(&d, 700)->setText(text);
    findControl<QPushButton>(&d, 1)->click();
    // The dialog is not run modally. Its result stays Rejected until it is accepted, so a refused
    // search gives false as long as the dialog is fresh.
    return d.result() == QDialog::Accepted;
  }

  kenmo::testing::ScriptedHost host;
  Dataset ds;
  kenmo::testing::ThreeObjects three{ds};
  QueryContext ctx{ds};
};

TEST_F(QueryDialogTest, OpensAppliedToTheSearchListWithRoomForNineHundredCharacters) {
  QueryDialog d(ctx);
  EXPECT_EQ(d.windowTitle(), "Query");
  EXPECT_TRUE(findControl<QCheckBox>(&d, 705)->isChecked());
  EXPECT_EQ(findControl<QueryTextEdit>(&d, 700)->maxLength(), 900);
  ASSERT_NE(findControl<QPushButton>(&d, 2), nullptr);
}

TEST_F(QueryDialogTest, ALongQueryWrapsInAWideResizableFieldKeptToItsLimit) {
  QueryDialog d(ctx);
  d.show();
  // Widths and line wrapping are settled only after the shown dialog has handled its layout
  // events.
  QApplication::processEvents();
  auto* field = findControl<QueryTextEdit>(&d, 700);
  EXPECT_GE(d.width(), 500);
  EXPECT_GE(field->width(), 450);
  EXPECT_TRUE(d.isSizeGripEnabled());
  EXPECT_LT(d.minimumWidth(), d.maximumWidth());
  const int oneLine = field->document()->size().height();
  // The piece has 27 characters, so 40 of them make 1080 and the limit of 900 cuts off the last
  // 180.
  field->setText(QString("Material LIKE \"%steel%\" OR ").repeated(40));
  EXPECT_EQ(field->text().size(), 900);  // cut at the limit
  EXPECT_GT(field->document()->size().height(), 3 * oneLine);  // wrapped over lines
  d.resize(900, d.height());
  QApplication::processEvents();
  EXPECT_GT(field->width(), 800);
  // A pasted line end is no part of a query; Return searches.
  field->setText("Material = \nsteel");
  // The line end turns into a blank beside the one already there, hence the two blanks before
  // steel.
  EXPECT_EQ(field->text(), "Material =  steel");
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(field, &enter);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(ds.searchCount, 2);
}

TEST_F(QueryDialogTest, EmptyTextOrNoMatchKeepsTheDialogOpen) {
  QueryDialog d(ctx);
  EXPECT_FALSE(search(d, ""));
  EXPECT_TRUE(host.messages.empty());
  // A query without a match reports message 63 and leaves list and depth as they were, whereas
  // empty text is refused without a message.
  EXPECT_FALSE(search(d, "Material = copper"));
  EXPECT_EQ(host.messages, std::vector<int>{63});
  EXPECT_EQ(ds.searchCount, 3);
  EXPECT_EQ(ds.searchDepth, 0);
}

TEST_F(QueryDialogTest, AppliedQueriesNarrowStepByStep) {
  QueryDialog first(ctx);
  EXPECT_TRUE(search(first, "Material = steel"));
  EXPECT_EQ(ds.searchCount, 2);
  QueryDialog second(ctx);
  // On the full list this query would match all three objects. Applied to the two steel ones it
  // keeps 2, yet it still counts as a step and the depth becomes 2.
  EXPECT_TRUE(search(second, "Material = brass OR Material = steel"));
  EXPECT_EQ(ds.searchCount, 2);
  EXPECT_EQ(ds.searchDepth, 2);
}

TEST_F(QueryDialogTest, WithoutApplyTheListIsResetFirst) {
  QueryDialog narrow(ctx);
  ASSERT_TRUE(search(narrow, "Material = steel"));
  QueryDialog fresh(ctx);
  findControl<QCheckBox>(&fresh, 705)->setChecked(false);
  EXPECT_TRUE(search(fresh, "Material = brass"));
  // Brass is searched among all three objects again. Had the steel list been kept, nothing would
  // have matched; the depth of 1 shows that the earlier step is gone too.
  EXPECT_EQ(ds.searchCount, 1);
  EXPECT_EQ(ds.searchDepth, 1);
}

TEST_F(QueryDialogTest, AQueryOfEveryObjectWithoutApplyRecordsNoStep) {
  QueryDialog d(ctx);
  findControl<QCheckBox>(&d, 705)->setChecked(false);
  EXPECT_TRUE(search(d, "Material = steel OR Material = brass"));
  EXPECT_EQ(ds.searchCount, 3);
  EXPECT_EQ(ds.searchDepth, 0);
}

TEST_F(QueryDialogTest, TypedTextReachesTheQueryAsDatasetBytes) {
  // The literal is split because a hex escape takes every hex digit that follows, so the 5 would
  // become part of it.
  kenmo::testing::makeObject(ds, 4, "Cup",
                             "\xa3"
                             "5");  // the pound sign in Windows-1252
  // The list was filled before the fourth object existed, so it is filled again to include it.
  resetSearchList(ctx, true);
  QueryDialog d(ctx);
  EXPECT_TRUE(search(d, QString::fromUtf8("Material = \"\xc2\xa3"
                                          "5\"")));
  EXPECT_EQ(ds.searchCount, 1);
}

TEST_F(QueryDialogTest, CardValuesWithoutACardAskTheHostForTheBlackboard) {
  struct Row {
    const char* name;
    Answer answer;
    bool closes;
  };
  for (const Row& row : {Row{"cancel_selects_nothing", Answer::Cancel, false},
                         Row{"ok_falls_back_to_the_blackboard", Answer::Ok, true}}) {
    // Both rows share one host, so the question of the previous row is removed before the count is
    // checked.
    host.questions.clear();
    host.answer({row.answer});
    QueryDialog d(ctx);
    EXPECT_EQ(search(d, "!!Material"), row.closes) << row.name;
    ASSERT_EQ(host.questions.size(), 1u) << row.name;
    EXPECT_EQ(host.questions[0].text,
              "No card (!) values for Material.\nOK to use blackboard value ?");
  }
}

}  // namespace
}  // namespace kenmo::ui

#include <QComboBox>

#include "query/saved_queries.h"
#include "temp_dir.h"

namespace kenmo::ui {
namespace {

// Reopening the unnamed namespace within one source file continues the same namespace, so the
// fixture from above can be used here.
TEST_F(QueryDialogTest, SavedQueriesAreKeptByNameAndBroughtBack) {
  kenmo::testing::TempDir dir;
  ProfileFile ini(dir.file("KENMO.INI"));
  QueryDialog d(ctx, nullptr, &ini);
  auto* field = findControl<QueryTextEdit>(&d, 700);
  auto* saved = findControl<QComboBox>(&d, 1030);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->count(), 1) << "only (none)";
  field->setText("Material = \"steel\"");
  ASSERT_TRUE(d.saveAs("Steel parts"));
  EXPECT_EQ(savedQuery(ini, "Steel parts"), "Material = \"steel\"");
  ASSERT_EQ(saved->count(), 2);

  field->setText("something else");
  // Choosing an entry in code does not emit activated(), so the signal is sent by hand in place of
  // the user's pick. Index 0 is (none), which makes the first saved query index 1.
  saved->activated(1);
  EXPECT_EQ(field->text(), "Material = \"steel\"");

  // 450 characters fit into the field, so the refusal comes from saveAs() and not from the length
  // limit of the field.
  field->setText(QString(450, '"'));
  EXPECT_FALSE(d.saveAs("Too long"));
  EXPECT_EQ(host.texts.size(), 1u) << "the refusal says why";
  QueryDialog plain(ctx);
  EXPECT_EQ(findControl<QComboBox>(&plain, 1030), nullptr) << "without a settings file, no saved list";
}

}  // namespace
}  // namespace kenmo::ui
