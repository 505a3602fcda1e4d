// Update mode: opening the single-edit card, loading and saving objects and frames, the save
// prompts, and drawing, moving and deleting spots.
#include <gtest/gtest.h>

#include <cmath>

#include "card_fixture.h"
#include "cards/edit_text_check.h"
#include "cards/foreground_frames.h"
#include "shell/update_menu.h"
#include "store/list_walk.h"
#include "store/tree_index.h"

namespace kenmo::testing {
namespace {

// Alpha uses frame 2 with one spot, Beta and Delta have no frame, and frame 7 is given to no
// object. Ids 1, 2 and 4 leave 3 as the first free one, and 7 is the highest frame number, so a
// new object gets id 3 and a new frame number 8. The members a, b and d are indexes into ds.objs,
// not ids; from Delta on the two must not be mixed up.
class SingleEditTest : public ::testing::Test {
 protected:
  void SetUp() override {
    a = f.object(1, "Alpha");
    b = f.object(2, "Beta");
    d = f.object(4, "Delta");
    f.pair(a, "Kind", "Part");
    f.frame(2, {f.spot(1, 1, 10, 10, 50, 40, "^Left text", "2 Beta")}, a);
    f.frame(7, {}, 0);
    f.listAll();
  }
  // Loads the object through the selection, as a user would, and paints once so that card.hitRects
  // matches the loaded spots before a test presses the mouse. The returned reference is good only
  // while the single-edit card stays open.
  Card& edit(std::int32_t obj) {
    f.selectObject(obj);
    f.browser.editSelectedObject();
    Card& card = *f.browser.singleEditCard();
    f.paint(card);
    return card;
  }
  const Obj& scratch() { return f.ds.objs[f.browser.scratchObject()]; }
  // Gives the index in ds.objs of the object with this id, or 0 when there is none.
  std::int32_t byId(std::int32_t id) { return treeFindKey(f.ds, kObjectsTree, {}, id); }
  // Sends a press, a move to the halfway point, a move to the end and a release. Points are in
  // card pixels, which lie 5 to the right of and 28 below the frame's own coordinates. Equal
  // points make a click without movement.
  void drag(Card& card, Point from, Point to) {
    f.browser.mouseDown(card, from);
    f.browser.mouseMove(card, {(from.x + to.x) / 2, (from.y + to.y) / 2});
    f.browser.mouseMove(card, to);
    f.browser.mouseUp(card, to, false);
  }
  ScriptedEditDialogs& dialogs() { return f.desk.dialogs; }

  CardFixture f;
  std::int32_t a = 0, b = 0, d = 0;
};

TEST_F(SingleEditTest, TheCardOpensOnceAtTheLeftWithItsTools) {
  Card* card = f.browser.openSingleEdit();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->title, "Single Edit");
  EXPECT_EQ(f.desk.placements.back().frame.left, 20);
  EXPECT_EQ(f.desk.placements.back().frame.bottom - f.desk.placements.back().frame.top, 455 + 20);
  EXPECT_NE(card->button(kCardSpotTool), nullptr);
  EXPECT_EQ(card->button(kCardPrevious), nullptr);
  EXPECT_TRUE(f.browser.openCards().empty()) << "not a browse card";
  // A second call hands back the same card and records no new placement, so one card serves all
  // edits.
  EXPECT_EQ(f.browser.openSingleEdit(), card);
  EXPECT_EQ(f.desk.placements.size(), 1u);
}

TEST_F(SingleEditTest, F2LoadsTheSelectedObjectWithACopyOfItsFrame) {
  Card& card = edit(a);
  EXPECT_EQ(card.title, "Single Edit : Alpha");
  EXPECT_EQ(scratch().id, 1);
  // This check and the one on spot.text compare references, not contents: equal ones would mean
  // that an edit on the card reaches the stored object or frame before any save.
  EXPECT_NE(scratch().pairs, f.ds.objs[a].pairs) << "a copy of the pair list";
  ASSERT_EQ(f.browser.scratchFrame().spots.size(), 1u);
  const HotSpot& spot = f.browser.scratchFrame().spots[0];
  EXPECT_EQ(heapString(f.ds, spot.text), "Left text") << "the ^ became layout 1";
  EXPECT_EQ(spot.textStyle2, 1);
  EXPECT_NE(spot.text, f.ds.foregrounds[0].spots[0].text) << "its own copy of the text";
  EXPECT_EQ(card.hitRects[0].left, 5 + 10) << "every spot is clickable in update mode";
}

TEST_F(SingleEditTest, SavingAsANewEntryTakesTheFirstFreeIdAndRefusesBadText) {
  Card& card = edit(a);
  // One save command uses all three entries. The quote brings message 106 and \xe9 message 107,
  // and after each refusal the dialog opens again; \xa3 is an extended character that is allowed,
  // so the third text is stored.
  dialogs().savedObjects = {SavedText{"Say \"hi\"", true}, SavedText{"Caf\xe9", true},
                            SavedText{"Copy \xa3", true}};
  f.browser.command(card, kCmdObjectSave);
  EXPECT_EQ(f.host.messages, (std::vector<int>{106, 107}));
  ASSERT_EQ(dialogs().startedWith.size(), 3u);
  EXPECT_EQ(dialogs().startedWith[1].text, "Say \"hi\"") << "asked again with the text as left";
  std::int32_t made = byId(3);
  ASSERT_NE(made, 0);
  EXPECT_EQ(heapString(f.ds, f.ds.objs[made].description), "Copy \xa3");
  EXPECT_EQ(f.ds.modified, 1);
  EXPECT_FALSE(f.browser.objectModified());
  EXPECT_NE(byId(1), 0) << "the original stays";
}

TEST_F(SingleEditTest, OverwritingTheStarterMovesTheStarterToTheCopy) {
  f.ds.starterObject = a;
  f.selectObject(a);
  f.desk.list.newCard = true;
  f.browser.showSelectedObject();  // a browse card holds the object
  Card& card = edit(a);
  dialogs().savedObjects = {SavedText{"Alpha two", false}};
  f.browser.command(card, kCmdObjectSave);
  EXPECT_TRUE(f.browser.openCards().empty()) << "the browse card holding it closed";
  // Overwriting keeps the id but puts the object in another record. An index held elsewhere, as in
  // starterObject or an open browse card, would go stale, so the first is moved to the new record
  // and the card is closed.
  std::int32_t saved = byId(1);
  ASSERT_NE(saved, 0);
  EXPECT_NE(saved, a);
  EXPECT_EQ(f.ds.starterObject, saved);
  EXPECT_EQ(heapString(f.ds, f.ds.objs[saved].description), "Alpha two");
}

TEST_F(SingleEditTest, ANewFrameIsNumberedAfterTheHighestAndRemovingOneClearsItsUsers) {
  Card& card = edit(b);
  // The empty name is refused and the dialog asked again, so the frame gets the second text.
  dialogs().savedFrames = {SavedText{"", true}, SavedText{"New frame", true}};
  f.browser.command(card, kCmdForegroundSave);
  EXPECT_EQ(scratch().foreground, 8);
  ASSERT_NE(findForeground(f.ds, 8), nullptr);
  EXPECT_EQ(heapString(f.ds, findForeground(f.ds, 8)->fileName), "New frame");
  EXPECT_EQ(f.ds.maxForegroundNumber, 8);
  EXPECT_TRUE(f.browser.objectModified());

  // Remove is given a copy, so the browser's own scratch object is not the one passed in. Delta is
  // put on frame 2 by hand to give the removal two users to clear; the second call finds no frame
  // 2 and returns false.
  Obj scratchObj = scratch();
  ForegroundEntry none;
  f.ds.objs[d].foreground = 2;
  EXPECT_TRUE(storeForeground(f.ds, none, scratchObj, 2, StoreMode::Remove));
  EXPECT_EQ(f.ds.objs[a].foreground, 0);
  EXPECT_EQ(f.ds.objs[d].foreground, 0);
  EXPECT_FALSE(storeForeground(f.ds, none, scratchObj, 2, StoreMode::Remove));
  EXPECT_EQ(foregroundEntries(f.ds), (std::vector<std::string>{"   7 : Frame 7", "   8 : New frame"}));
}

TEST_F(SingleEditTest, TheSpotToolDrawsASpotThatEditSpotDescribes) {
  Card& card = edit(b);
  f.browser.command(card, kCardSpotTool);
  EXPECT_TRUE(card.button(kCardSpotTool)->pressed);
  // A click without a drag makes nothing and the tool stays.
  drag(card, {100, 100}, {100, 100});
  EXPECT_TRUE(f.browser.scratchFrame().spots.empty());
  // Mode 3 is the spot tool waiting for a drag. It lasts through an empty one and goes back to 0
  // once a spot has been drawn.
  EXPECT_EQ(f.browser.editMode(), 3);

  dialogs().spots = {SpotForm{2, 1, "Go", "4 Delta", 0, 0}};
  drag(card, {100, 100}, {160, 130});
  ASSERT_EQ(f.browser.scratchFrame().spots.size(), 1u);
  const HotSpot& s = f.browser.scratchFrame().spots[0];
  EXPECT_EQ(s.appearance, 2);
  EXPECT_EQ(s.action, 1);
  EXPECT_EQ(heapString(f.ds, s.actionText), "4 Delta");
  // Drawn from (100, 100) to (160, 130): the release point is (x1, y1), the start (x2, y2).
  EXPECT_EQ(s.x1, 160 - 5);
  // Taking off the card's offset of (5, 28) turns the release point (160, 130) into (155, 102) and
  // the start (100, 100) into (95, 72).
  EXPECT_EQ(s.y1, 130 - 28);
  EXPECT_EQ(s.x2, 100 - 5);
  EXPECT_TRUE(f.browser.foregroundModified());
  EXPECT_EQ(f.browser.editMode(), 0);
  EXPECT_FALSE(card.button(kCardSpotTool)->pressed);

  // Cancelled Edit Spot takes the new spot away again.
  f.browser.command(card, kCardSpotTool);
  // The first drag used up the one scripted form, and an empty script stands for Cancel.
  drag(card, {200, 200}, {260, 240});
  EXPECT_EQ(f.browser.scratchFrame().spots.size(), 1u);
}

TEST_F(SingleEditTest, MovingAndDeletingSpots) {
  Card& card = edit(a);  // one box from (10, 10) to (50, 40): device 15..56 x 38..69
  // The press lands inside the box and away from its corners, so the spot is moved, not resized.
  // The corner (50, 40) goes to (100, 80) and the corner (10, 10) to (60, 50).
  drag(card, {30, 50}, {80, 90});
  const HotSpot& s = f.browser.scratchFrame().spots[0];
  // Moved by (50, 40): the new opposite corner becomes (x1, y1), the new top-left (x2, y2).
  EXPECT_EQ(s.x1, 50 + 50);
  EXPECT_EQ(s.x2, 10 + 50);
  EXPECT_TRUE(f.browser.foregroundModified());

  // Without this paint hitRects would still describe the spot where it was before the move, and
  // the press below could miss it.
  f.paint(card);
  f.browser.command(card, kCardDeleteTool);
  const HitRect r = card.hitRects[0];
  // With the delete tool the press alone removes the spot, and the tool then switches itself off.
  f.browser.mouseDown(card, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  EXPECT_TRUE(f.browser.scratchFrame().spots.empty());
  EXPECT_EQ(f.browser.editMode(), 0);
}

TEST_F(SingleEditTest, ALineIsHitNearItAndNotElsewhereInItsBox) {
  Card& card = edit(b);
  f.browser.command(card, kCardLineTool);
  // No form is scripted, yet the line stays: unlike the spot tool, the line tool does not depend
  // on an answer from Edit Spot.
  drag(card, {50, 50}, {250, 250});
  ASSERT_EQ(f.browser.scratchFrame().spots.size(), 1u);
  f.paint(card);
  // (150, 150) lies on the diagonal from (50, 50) to (250, 250). (200, 80) is in the same box but
  // 120 / √2, about 85 pixels, away from the line.
  f.browser.mouseMove(card, {150, 150});
  EXPECT_EQ(f.browser.selectedSpot(), 0);
  f.browser.mouseMove(card, {200, 80});
  EXPECT_EQ(f.browser.selectedSpot(), -1) << "inside the box, far from the line";
}

TEST_F(SingleEditTest, ClosingAsksAboutTheFrameFirstAndCancelKeepsTheCard) {
  Card& card = edit(a);
  drag(card, {30, 50}, {80, 90});  // the frame changed
  // An empty list is still an accepted answer, so the attributes command marks the object as
  // modified.
  dialogs().attributes = {std::vector<std::int32_t>{}};
  f.browser.command(card, kCmdAttributes);  // and the object
  ASSERT_TRUE(f.browser.objectModified());
  ASSERT_TRUE(f.browser.foregroundModified());
  // Cancel at the frame's question ends the closing at once, so the object is not asked about and
  // the count stays at 1.
  f.host.answer({Answer::Cancel});
  f.browser.command(card, kCardClose);
  EXPECT_NE(f.browser.singleEditCard(), nullptr);
  ASSERT_EQ(f.host.questions.size(), 1u);
  EXPECT_EQ(f.host.questions[0].text.rfind("The current foreground has been modified.", 0), 0u);

  // The questions start again from the frame: two more, both answered No, bring the count from 1
  // to 3, and the card closes although nothing was saved.
  f.host.answer({Answer::No, Answer::No});
  EXPECT_TRUE(f.browser.closeSingleEditCard());
  EXPECT_EQ(f.browser.singleEditCard(), nullptr);
  EXPECT_EQ(f.host.questions.size(), 3u);
}

TEST_F(SingleEditTest, TheSnapSizeFollowsItsMenuAndDrawsAGrid) {
  Card& card = edit(b);
  // The snap commands are 330 plus the step, so 345 sets a step of 15.
  f.browser.command(card, 345);
  EXPECT_EQ(f.browser.snapSize(), 15);
  std::string ops = f.paint(card);
  EXPECT_NE(ops.find("setPixel"), std::string::npos) << "the snap grid";
  EXPECT_NE(ops.find("selectPen solid 1 80,80,80"), std::string::npos) << "the origin cross";
}

TEST(EditTextCheckTest, QuotesAndExtendedCharactersAreRefused) {
  struct Case {
    const char* text;
    bool ok;
    std::vector<int> messages;
  };
  // Empty text is refused without any message, so a caller can't tell a refusal from the message
  // boxes alone and has to look at the result. Of the extended characters, \xa2 to \xa5 pass while
  // \xe9 and \x7f bring 107.
  const Case cases[] = {{"", false, {}},          {"Plain", true, {}},
                        {"a \"b\"", false, {106}}, {"caf\xe9", false, {107}},
                        {"\x7f", false, {107}},    {"\xa2\xa3\xa4\xa5", true, {}}};
  for (const Case& c : cases) {
    ScriptedHost host;
    EXPECT_EQ(checkEditText(c.text, host), c.ok) << c.text;
    EXPECT_EQ(host.messages, c.messages) << c.text;
  }
}

}  // namespace
}  // namespace kenmo::testing

namespace kenmo::testing {
namespace {

// Each finished gesture adds one undo step, and steps are taken back last first: the deletion,
// then the move. When none are left the frame counts as unmodified again, and a further undo
// changes nothing and returns false.
TEST_F(SingleEditTest, UndoTakesBackSpotGesturesOneAtATime) {
  Card& card = edit(a);
  drag(card, {30, 50}, {80, 90});  // move
  f.paint(card);
  f.browser.command(card, kCardDeleteTool);
  const HitRect r = card.hitRects[0];
  f.browser.mouseDown(card, {(r.left + r.right) / 2, (r.top + r.bottom) / 2});  // delete
  ASSERT_TRUE(f.browser.scratchFrame().spots.empty());
  EXPECT_EQ(f.browser.spotUndoSteps(), 2u);

  EXPECT_TRUE(f.browser.undoSpotGesture());
  ASSERT_EQ(f.browser.scratchFrame().spots.size(), 1u);
  EXPECT_EQ(f.browser.scratchFrame().spots[0].x2, 60) << "back where the move left it";
  // The text has to be readable again after the deletion is undone, so an undo step must keep a
  // deleted spot's strings usable as well as its coordinates.
  EXPECT_EQ(heapString(f.ds, f.browser.scratchFrame().spots[0].text), "Left text");
  EXPECT_TRUE(f.browser.undoSpotGesture());
  EXPECT_EQ(f.browser.scratchFrame().spots[0].x1, 10) << "back where it was loaded";
  EXPECT_FALSE(f.browser.foregroundModified());
  EXPECT_FALSE(f.browser.undoSpotGesture());
}

}  // namespace
}  // namespace kenmo::testing

namespace kenmo::testing {
namespace {

TEST_F(SingleEditTest, DeletingObjectsClosesTheirCardsAndClearsTheStarter) {
  f.ds.starterObject = b;
  f.selectObject(b);
  f.desk.list.newCard = true;
  f.browser.showSelectedObject();
  // Takes indexes into objs. The starter is among the deleted, so it must become 0 instead of
  // pointing at a record that is gone. Message 34 comes once although two objects go, and Delta is
  // the one entry left in the list.
  f.browser.deleteObjects({a, b});
  EXPECT_EQ(byId(1), 0);
  EXPECT_EQ(byId(2), 0);
  EXPECT_NE(byId(4), 0);
  EXPECT_EQ(f.ds.starterObject, 0);
  EXPECT_TRUE(f.browser.openCards().empty());
  EXPECT_EQ(f.host.messages, (std::vector<int>{34}));
  EXPECT_EQ(f.desk.list.count(), 1);
}

TEST_F(SingleEditTest, DeletingAFrameTakesItFromEveryObjectAndTheScratchObject) {
  edit(a);
  f.ds.objs[d].foreground = 2;
  // Takes frame numbers, not indexes. The scratch object has a foreground number of its own, which
  // clearing the stored objects would not reach. Frame 7 still exists, so the highest number stays
  // 7.
  f.browser.deleteForegrounds({2});
  EXPECT_EQ(findForeground(f.ds, 2), nullptr);
  EXPECT_EQ(f.ds.objs[a].foreground, 0);
  EXPECT_EQ(f.ds.objs[d].foreground, 0);
  EXPECT_EQ(scratch().foreground, 0);
  EXPECT_EQ(f.ds.maxForegroundNumber, 7);
}

}  // namespace
}  // namespace kenmo::testing

#include "files/binary_dataset_writer.h"
#include "files/open_dataset_file.h"
#include "files/text_index_writer.h"
#include "query/dataset_selections.h"

namespace kenmo::testing {
namespace {

TEST_F(SingleEditTest, ABlankCardSavesANewObjectAQueryFinds) {
  Card* card = f.browser.openSingleEdit();
  ASSERT_NE(card, nullptr);
  // Object 0 means that the pair is made but given to no object. It gets onto the new object
  // through the attributes dialog alone, so the query proves that the save carried it over.
  std::int32_t kind = f.pair(0, "Kind", "Gadget");
  dialogs().attributes = {std::vector<std::int32_t>{kind}};
  f.browser.command(*card, kCmdAttributes);
  dialogs().savedObjects = {SavedText{"Gadget one", true}};
  f.browser.command(*card, kCmdObjectSave);
  EXPECT_TRUE(dialogs().startedWith.at(0).newEntry) << "a blank object starts as a new entry";
  std::int32_t made = byId(3);
  ASSERT_NE(made, 0);
  EXPECT_EQ(card->title, "Single Edit : Gadget one");
  ObjectList found = runQuery(f.ctx, "Kind = Gadget");
  ASSERT_NE(found, 0);
  // The result is the index of the first list node, with 0 for no match, and the node's item is an
  // index into objs.
  EXPECT_EQ(f.ds.lists[found].item, made);
}

TEST_F(SingleEditTest, ABackgroundRecognisedByContentIsNotAskedAbout) {
  // The extension tells nothing about the format, so type 769 can come only from the bytes in the
  // file.
  f.dir.write("plan.xyz", bmpBytes(4, 4, RgbQuad{0, 0, 255, 0}));
  f.dir.write("mystery.xyz", "\x01\x02 nothing known");
  Card& card = edit(b);
  dialogs().files = {"plan.xyz", "mystery.xyz"};
  dialogs().types = {0};
  f.browser.command(card, kCmdBackgroundLoad);
  EXPECT_EQ(scratch().backgroundType, 769);
  EXPECT_EQ(heapString(f.ds, scratch().background), "plan.xyz");
  EXPECT_EQ(dialogs().types.size(), 1u) << "recognised: no question";
  f.browser.command(card, kCmdBackgroundLoad);
  EXPECT_TRUE(dialogs().types.empty()) << "asked about the unknown file";
  EXPECT_EQ(heapString(f.ds, scratch().background), "plan.xyz") << "type 0 changes nothing";
}

TEST_F(SingleEditTest, SpotsSetInTheDialogsSurviveABinaryAndATextIndexSave) {
  Card& card = edit(b);
  f.browser.command(card, kCardSpotTool);
  // The first style packs 30 into the low byte and 3 into the next, 798 together, so a format that
  // kept just one byte would fail below.
  dialogs().spots = {SpotForm{4, 3, "Same kind", "Kind = !Kind", 30 | (3 << 8), 2}};
  drag(card, {100, 100}, {180, 140});
  dialogs().savedFrames = {SavedText{"Gadget frame", true}};
  // The frame is saved before the object because this step writes the new frame number into the
  // scratch object. Saved the other way round, Beta would be stored without the frame.
  f.browser.command(card, kCmdForegroundSave);
  dialogs().savedObjects = {SavedText{"Beta", false}};
  f.browser.command(card, kCmdObjectSave);
  ASSERT_TRUE(f.browser.closeSingleEditCard());

  for (bool text : {false, true}) {
    std::string path = f.dir.file(text ? "saved_index.duv" : "saved.duv");
    ASSERT_NE(text ? writeAsciiDataset(f.ds, path) : writeBinaryDataset(f.ds, f.options, path), 0);
    // Each format is read into a new dataset, so nothing still held in f.ds can hide a value that
    // was lost. The object is looked up by id, since its index need not survive a save.
    Dataset back;
    Options options;
    ScriptedHost host;
    back.attach(&host, nullptr, nullptr);
    ASSERT_EQ(openDatasetFile(back, options, path), kFileLoaded) << path;
    std::int32_t obj = treeFindKey(back, kObjectsTree, {}, 2);
    ASSERT_NE(obj, 0);
    const ForegroundEntry* frame = findForeground(back, back.objs[obj].foreground);
    ASSERT_NE(frame, nullptr) << path;
    EXPECT_EQ(heapString(back, frame->fileName), "Gadget frame");
    ASSERT_EQ(frame->spots.size(), 1u);
    const HotSpot& s = frame->spots[0];
    EXPECT_EQ(s.appearance, 4);
    EXPECT_EQ(s.action, 3);
    EXPECT_EQ(heapString(back, s.text), "Same kind");
    EXPECT_EQ(heapString(back, s.actionText), "Kind = !Kind");
    EXPECT_EQ(s.textStyle1, 30 | (3 << 8));
    EXPECT_EQ(s.textStyle2, 2);
    EXPECT_EQ(s.x1, 180 - 5);
    EXPECT_EQ(s.y2, 100 - 28);
  }
}

}  // namespace
}  // namespace kenmo::testing

namespace kenmo::testing {
namespace {

TEST_F(SingleEditTest, DrawnSpotsSnapToTheGridAtEverySnapSize) {
  Card& card = edit(b);
  for (int snap : {1, 5, 10, 15, 20, 25}) {
    f.browser.command(card, 330 + snap);
    f.browser.command(card, kCardSpotTool);
    // Every round needs a form of its own, as a cancelled one would take the new spot away.
    dialogs().spots = {SpotForm{1, 0, "", "", 0, 0}};
    // In frame coordinates the drag runs from (101, 102) to (163, 141). With a step of 25 that
    // becomes (100, 100) to (175, 150); with a step of 1 it stays as it is.
    drag(card, {5 + 101, 28 + 102}, {5 + 163, 28 + 141});
    // The spot just drawn is the last one, and the reference is taken anew each round because
    // adding a spot may move the others in memory.
    const HotSpot& s = f.browser.scratchFrame().spots.back();
    // Drawing units are pixels here; each coordinate is rounded to the nearest step.
    auto snapped = [&](int v) { return static_cast<float>(snap * static_cast<int>(std::lround(static_cast<double>(v) / snap))); };
    EXPECT_EQ(s.x2, snapped(101)) << snap;
    EXPECT_EQ(s.y2, snapped(102)) << snap;
    EXPECT_EQ(s.x1, snapped(163)) << snap;
    EXPECT_EQ(s.y1, snapped(141)) << snap;
  }
  EXPECT_EQ(f.browser.scratchFrame().spots.size(), 6u);
}

TEST_F(SingleEditTest, ASpotIsResizedFromTheCornerItIsTakenBy) {
  Card& card = edit(a);  // the box (10, 10)-(50, 40): hit rectangle 15..55 x 38..68
  // The corner opposite the one taken stays as (x1, y1); the released point becomes (x2, y2).
  const HitRect r = card.hitRects[0];
  ASSERT_EQ(r.left, 15);
  ASSERT_EQ(r.bottom, 68);
  // Pressing one pixel inside the right and bottom edges takes that corner. The release at (75,
  // 78) less (5, 28) gives (70, 50): the corner goes to the released point itself, without
  // allowing for the pixel between press and edge.
  drag(card, {r.right - 1, r.bottom - 1}, {r.right + 20, r.bottom + 10});
  const HotSpot& grown = f.browser.scratchFrame().spots[0];
  EXPECT_EQ(grown.x1, 10);
  EXPECT_EQ(grown.y1, 10);
  EXPECT_EQ(grown.x2, 55 + 20 - 5);
  EXPECT_EQ(grown.y2, 68 + 10 - 28);
  f.paint(card);
  const HitRect g = card.hitRects[0];
  // Taking the top-left corner makes the bottom-right one the fixed point, so x1 now comes from
  // g.right.
  drag(card, {g.left + 1, g.top + 1}, {g.left - 8, g.top - 6});
  const HotSpot& moved = f.browser.scratchFrame().spots[0];
  EXPECT_EQ(moved.x1, g.right - 5) << "the opposite corner stays";
  EXPECT_EQ(moved.x2, g.left - 8 - 5);
  EXPECT_EQ(moved.y2, g.top - 6 - 28);
}

}  // namespace
}  // namespace kenmo::testing
