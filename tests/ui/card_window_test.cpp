// Card windows in the program, driven by command number on the demo dataset.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QListWidget>
#include <QLineEdit>
#include <QMenuBar>
#include <QToolButton>
#include <QScrollBar>

#include "cards/card_browser.h"
#include "scripted_host.h"
#include "temp_dir.h"
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "ui/card_widget.h"
#include "ui/details_dialog.h"
#include "ui/dialog_controls.h"
#include "ui/text_properties_dialog.h"
#include "ui/value_picker_dialog.h"
#include "ui/entry_list.h"
#include "ui/main_window.h"
#include "ui/query_text_edit.h"
#include "ui/search_window.h"
#include "ui_test_main.h"

namespace kenmo::ui {
namespace {

using kenmo::testing::ScriptedHost;
using kenmo::testing::TempDir;

// The demo is found relative to the test data directory, which is set when the tests are compiled.
const std::string kDemo = std::string(KENMO_TEST_DATA_DIR) + "/../../samples/demo/demo.duv";

// Each test gets a whole main window on the demo dataset, already started, so the starter object's
// card is open before the test body runs.
class CardWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kenmo::testing::testApplication();
    // An empty INI file in the temporary directory gives default options whatever settings the
    // machine has, so each test starts alike.
    window = std::make_unique<MainWindow>(host, ProfileFile(dir.write("KENMO.INI", "")), kDemo);
    window->start();
  }
  void TearDown() override {
    // The window goes first, while host and dir still exist. Qt carries out deleteLater only when
    // its DeferredDelete event is delivered, so those events are sent by hand.
    window.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // Gives null for no card and for a card whose window is not a CardWidget.
  CardWidget* widgetOf(Card* card) { return card ? dynamic_cast<CardWidget*>(card->window) : nullptr; }
  CardWidget* front() { return widgetOf(window->cards().frontCard()); }
  // Call this after closing cards and before checking what is left: it first destroys the widgets
  // waiting for deletion and then handles the other pending events.
  void settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }

  TempDir dir;
  ScriptedHost host;
  // Declared last so that it is destroyed before the host and the directory it uses.
  std::unique_ptr<MainWindow> window;
};

TEST_F(CardWindowTest, OpeningTheDemoShowsItsStarterObjectInACard) {
  ASSERT_EQ(window->cards().openCards().size(), 1u);
  CardWidget* card = front();
  ASSERT_NE(card, nullptr);
  const Dataset& ds = window->dataset();
  EXPECT_EQ(card->card()->entry().object, ds.starterObject);
  EXPECT_EQ(card->objectName(), QString(kCardWindowClass));
  EXPECT_FALSE(card->windowTitle().isEmpty());
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(host.messages.empty()) << host.messages.front();

  QImage shot = card->grab(card->clientRect()).toImage();
  EXPECT_EQ(QColor(shot.pixel(200, 10)), QColor(192, 192, 192)) << "the strip";
  int inked = 0;
  // Every third pixel each way is enough to tell a drawn background from a blank card. y starts at
  // 30 to stay clear of the strip, which is 23 pixels high.
  for (int y = 30; y < shot.height(); y += 3)
    for (int x = 0; x < shot.width(); x += 3)
      if (QColor(shot.pixel(x, y)) != QColor(Qt::white)) ++inked;
  EXPECT_GT(inked, 20) << "the background is drawn below the strip";
}

TEST_F(CardWindowTest, ShowObjectReplacesTheFrontCardOrOpensANewOne) {
  SearchWindow* search = window->searchWindow();
  QListWidget* list = search->entryList();
  ASSERT_GT(list->count(), 2);
  search->setNewCardOption(false);
  list->setCurrentRow(1);
  // Command 206 shows the selected object. With the option off it reuses the front card, so the
  // count stays at one.
  search->dispatch(206);
  ASSERT_EQ(window->cards().openCards().size(), 1u);
  std::int32_t shown = front()->card()->entry().object;
  EXPECT_EQ(shown, search->selectedListedObject());

  search->setNewCardOption(true);
  list->setCurrentRow(2);
  search->dispatch(206);
  ASSERT_EQ(window->cards().openCards().size(), 2u);
  EXPECT_EQ(front()->card()->entry().object, search->selectedListedObject());
  // The option holds for one card: opening that card has turned it off again.
  EXPECT_FALSE(search->newCardOption());
}

TEST_F(CardWindowTest, ToolbarButtonsRunTheirCommands) {
  CardWidget* card = front();
  ASSERT_NE(card, nullptr);
  QListWidget* list = window->searchWindow()->entryList();
  list->setCurrentRow(0);
  // Enabled by hand first, so that finding it disabled at row 0 proves that loading the entry set
  // it.
  card->button(kCardPrevious)->setEnabled(true);  // as after any step
  window->cards().stepSearchList(0, true);
  window->cards().loadCardEntry(*card->card(), true);
  EXPECT_FALSE(card->button(kCardPrevious)->isEnabled());
  EXPECT_TRUE(card->button(kCardNext)->isEnabled());
  card->button(kCardNext)->click();
  EXPECT_EQ(list->currentRow(), 1);
  // Next moves the search list and the card together, so the card must show the object of row 1.
  EXPECT_EQ(card->card()->entry().object, entryIndex(entryOf(list->item(1))));
  EXPECT_TRUE(card->button(kCardPrevious)->isEnabled());

  QGuiApplication::clipboard()->clear();
  card->button(kCardSnapshot)->click();
  QImage copied = QGuiApplication::clipboard()->image();
  EXPECT_EQ(copied.width(), card->clientRect().width());
  // The copy leaves out the strip of buttons, which takes the top 23 pixels.
  EXPECT_EQ(copied.height(), card->clientRect().height() - 23);

  card->button(kCardClose)->click();
  settle();
  EXPECT_TRUE(window->cards().openCards().empty());
  // With no card left to replace, the option is on again.
  EXPECT_TRUE(window->searchWindow()->newCardOption());
}

TEST_F(CardWindowTest, ClearingTheDatasetClosesEveryCard) {
  // A second card is opened so that clearing has more than one to close.
  window->searchWindow()->setNewCardOption(true);
  window->cards().showSelectedObject();
  EXPECT_EQ(window->cards().openCards().size(), 2u);
  window->dispatch(102);
  settle();
  EXPECT_TRUE(window->cards().openCards().empty());
}

// The middle of hit rectangle `index` of a painted card.
Point spotCentre(const Card& card, int index) {
  // The card must have been painted, and index must be that of a spot before the end marker. Sides
  // at 10 and 30 give a middle of 20.
  const HitRect& r = card.hitRects[static_cast<std::size_t>(index)];
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST_F(CardWindowTest, TheDemoLinksQueryLinksAndPromptsWork) {
  CardWidget* widget = front();
  ASSERT_NE(widget, nullptr);
  Card& card = *widget->card();
  CardBrowser& cards = window->cards();
  widget->grab();  // paints: the hit rectangles are known
  // Frame 1: five direct links, then two query links, a prompt and a prompting query link.
  int spots = 0;
  while (!card.hitRects[static_cast<std::size_t>(spots)].isEndMarker()) ++spots;
  ASSERT_EQ(spots, 9);

  // The click goes straight to the browser as a point on the card, with no mouse event. Following
  // a link puts a new entry on the card, which depth counts.
  cards.mouseDown(card, spotCentre(card, 0));  // the head
  EXPECT_EQ(card.depth, 1);
  EXPECT_EQ(widget->windowTitle(), "Head assembly");
  // The hit rectangles belong to the entry last painted, so the card is painted again before a
  // spot on the new entry is used.
  widget->grab();

  // "Its parts": the head's parts in the search list, the first of them on a new entry.
  cards.mouseDown(card, spotCentre(card, 1));
  EXPECT_EQ(card.depth, 2);
  QString status = window->searchWindow()->statusText();
  EXPECT_TRUE(status.startsWith("10 out of 41")) << status.toStdString();
  // Backtracking undoes both effects of the query link: the card returns to the head, and the
  // search list to all 41 objects.
  cards.command(card, kCardBacktrack);
  EXPECT_EQ(card.depth, 1);
  EXPECT_TRUE(window->searchWindow()->statusText().startsWith("41 out of 41"));

  // "Pick a material" puts the chosen value on the blackboard ...
  widget->grab();
  // The handler is set before the click that opens the dialog, since the dialog has to be answered
  // while that call is still running.
  kenmo::testing::onNextModal<QDialog>([](QDialog* dialog) {
    auto* d = dynamic_cast<ValuePickerDialog*>(dialog);
    ASSERT_NE(d, nullptr);
    auto* list = findControl<QListWidget>(d, 708);
    for (int row = 0; row < list->count(); ++row)
      if (list->item(row)->text() == "Steel") list->item(row)->setSelected(true);
    findControl<QPushButton>(d, 1)->click();
  });
  cards.mouseDown(card, spotCentre(card, 2));
  // The field is the start of a list of pairs, and 0 means that the list is empty.
  ASSERT_NE(window->dataset().blackboard, 0);
  // ... which "Its parts in it" then uses without asking.
  cards.mouseDown(card, spotCentre(card, 3));
  status = window->searchWindow()->statusText();
  EXPECT_TRUE(status.startsWith("4 out of 41")) << status.toStdString();
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(CardWindowTest, DetailsListTheObjectAndCopyIt) {
  Card& card = *front()->card();
  kenmo::testing::onNextModal<QDialog>([](QDialog* dialog) {
    auto* d = dynamic_cast<DetailsDialog*>(dialog);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Details");
    EXPECT_TRUE(d->text().startsWith("_description = KD-200 bench drill\n_foreground = 1: DRILL.FRM"))
        << d->text().toStdString();
    // Copy comes before OK, which closes the dialog. The clipboard is read once the command has
    // returned.
    findControl<QPushButton>(d, kCtlDetailsCopy)->click();
    findControl<QPushButton>(d, 1)->click();
  });
  window->cards().command(card, kCardDetails);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("Part number = KD-200"));
}

TEST_F(CardWindowTest, TextDefaultsChangeTheOptionsAndRepaintTheCards) {
  kenmo::testing::onNextModal<QDialog>([](QDialog* dialog) {
    auto* d = dynamic_cast<TextPropertiesDialog*>(dialog);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Text Defaults");
    auto* size = findControl<QComboBox>(d, 1011);
    EXPECT_EQ(size->currentText(), "16");
    // Picked by its text, so the test does not depend on where 24 stands in the list.
    size->setCurrentIndex(size->findText("24"));
    findControl<QCheckBox>(d, 1012)->setChecked(true);
    findControl<QPushButton>(d, 1)->click();
  });
  window->dispatch(406);
  // The value is 24 + 512 + 2048 = 2584. Its low byte carries the size, so the 24 picked above
  // shows there in place of 16.
  EXPECT_EQ(window->options().defaultFont, 24 | (2 << 8) | (1 << 11));
}

TEST_F(CardWindowTest, F2OpensTheSingleEditCardWithItsMenuOnTheSelectedObject) {
  QListWidget* list = window->searchWindow()->entryList();
  list->setCurrentRow(0);
  window->dispatch(301);
  Card* card = window->cards().singleEditCard();
  ASSERT_NE(card, nullptr);
  auto* widget = dynamic_cast<CardWidget*>(card->window);
  ASSERT_NE(widget, nullptr);
  ASSERT_NE(widget->menuBar(), nullptr);
  QStringList menus;
  for (QAction* a : widget->menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus, (QStringList{"&Object", "&Foreground", "&Background", "&Attributes..", "&Snap"}));
  EXPECT_TRUE(widget->windowTitle().startsWith("Single Edit : ")) << widget->windowTitle().toStdString();
  // Command 300 is off while a single edit card is open and comes back once the card is closed.
  EXPECT_FALSE(window->action(300)->isEnabled());
  EXPECT_EQ(widget->clientRect().top(), 0);
  EXPECT_NE(widget->button(kCardSpotTool), nullptr);

  window->cards().command(*card, kCardClose);
  // The closed card's widget may still be waiting for deletion, so pending events run before the
  // state is checked.
  settle();
  EXPECT_EQ(window->cards().singleEditCard(), nullptr);
  EXPECT_TRUE(window->action(300)->isEnabled());
}

TEST_F(CardWindowTest, TheStepsListFollowsQueriesAndGoesBackToAStep) {
  SearchWindow* search = window->searchWindow();
  for (const char* query : {"Kind = Part", "Material = Steel"}) {
    // The handler serves one dialog only, so it is set again for each query.
    kenmo::testing::onNextModal<QDialog>([query](QDialog* d) {
      findControl<QueryTextEdit>(d, 700)->setText(query);
      findControl<QPushButton>(d, 1)->click();
    });
    search->dispatch(204);
  }
  QListWidget* steps = search->stepsList();
  // The full set counts as the first step, so two queries give three entries.
  ASSERT_EQ(steps->count(), 3);
  EXPECT_EQ(steps->item(0)->text(), "All objects (41)");
  EXPECT_TRUE(steps->item(1)->text().startsWith("Kind = Part ("));
  EXPECT_TRUE(steps->item(2)->text().startsWith("Material = Steel ("));
  search->stepsButton()->setChecked(true);
  EXPECT_TRUE(steps->isVisible());
  // Going back to step 1 keeps steps 0 and 1 and drops what came after, so three entries become
  // two.
  search->backToStep(1);
  EXPECT_EQ(steps->count(), 2);
  search->dispatch(203);  // Reset
  EXPECT_EQ(steps->count(), 1);
  EXPECT_TRUE(search->statusText().startsWith("41 out of 41"));
  // Only step 0 is left, so going back to it has nothing to drop. The next query must then add a
  // step as usual, with no card open.
  search->backToStep(0);
  window->cards().closeAllCards();
  kenmo::testing::onNextModal<QDialog>([](QDialog* d) {
    findControl<QueryTextEdit>(d, 700)->setText("Kind = Part");
    findControl<QPushButton>(d, 1)->click();
  });
  search->dispatch(204);
  EXPECT_EQ(steps->count(), 2);
  window->dispatch(102);  // Clear: a new dataset starts without steps
  EXPECT_EQ(steps->count(), 1);
}

}  // namespace
}  // namespace kenmo::ui
