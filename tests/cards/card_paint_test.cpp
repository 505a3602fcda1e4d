// The mapping from drawing units to card pixels, painting through the renderers and loaders,
// zoom and scrolling.
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "render/plot_fit.h"

namespace kenmo::testing {
namespace {

constexpr BackgroundCode kHpgl = static_cast<BackgroundCode>(BackgroundType::Hpgl);
constexpr BackgroundCode kBitmap = static_cast<BackgroundCode>(BackgroundType::WindowsBitmap);
constexpr BackgroundCode kMetafile = static_cast<BackgroundCode>(BackgroundType::WindowsMetafile);
constexpr BackgroundCode kAutotrol = static_cast<BackgroundCode>(BackgroundType::S7kDos);
constexpr BackgroundCode kMirrored = static_cast<BackgroundCode>(BackgroundType::S7kUnix);

// Gives the mapping tests a stack entry without a file, dataset or browser; only the two extents
// are filled in.
CardStackEntry entryWith(Extents content, Extents view) {
  CardStackEntry e;
  e.content = content;
  e.view = view;
  return e;
}

// A 5-pixel margin on each side leaves 500 x 422 of the 510 x 432 area. The plot is therefore 422
// pixels square and centred across: (510 - 422) / 2 = 44, with its origin at 455 - 5 = 450 because
// y runs upwards. Mirrored, the origin moves to 44 + 422 = 466 and 23 + 5 = 28. Halving the view
// doubles the scale to 0.0844. A raster keeps scale 1, and its offset is the margin less the
// scroll position.
TEST(CardMappingTest, VectorAndRasterViewsFitTheCardArea) {
  Rect area{0, 23, 510, 455};  // W 510, H 432
  struct Case {
    const char* name;
    BackgroundCode code;
    Extents content;
    Extents view;
    CardMapping expected;
  };
  // 257: scaleX 500/10000 and scaleY -(422/10000): the smaller wins on both axes.
  const Case cases[] = {
      {"plot", kAutotrol, {0, 0, 10000, 10000}, {0, 0, 10000, 10000},
       {44, 0.0422, -0.0422, 450, 0.0422 / 0.0447}},
      {"mirrored plot", kMirrored, {10000, 10000, 0, 0}, {10000, 10000, 0, 0},
       {466, -0.0422, 0.0422, 28, 0.0422 / 0.0447}},
      {"zoomed plot", kAutotrol, {0, 0, 10000, 10000}, {0, 0, 5000, 5000},
       {44, 0.0844, -0.0844, 450, 0.0844 / 0.0447}},
      {"raster scrolled", kBitmap, {0, 0, 800, 600}, {40, 30, 800, 600}, {5 - 40, 1, 1, 28 - 30, 1}},
  };
  for (const Case& c : cases) {
    CardMapping m;
    ASSERT_TRUE(computeCardMapping(entryWith(c.content, c.view), c.code, area, m)) << c.name;
    EXPECT_NEAR(m.scaleX, c.expected.scaleX, 1e-6) << c.name;
    EXPECT_NEAR(m.scaleY, c.expected.scaleY, 1e-6) << c.name;
    // Offsets are pixels, so one pixel of rounding is allowed, while the scales must match
    // closely: an error of 1e-6 over 10000 units is only 0.01 pixel.
    EXPECT_NEAR(m.offsetX, c.expected.offsetX, 1) << c.name;
    EXPECT_NEAR(m.offsetY, c.expected.offsetY, 1) << c.name;
    EXPECT_NEAR(m.zoomRatio, c.expected.zoomRatio, 1e-4) << c.name;
  }
  // The whole mirrored plot lies inside the area.
  CardMapping m;
  computeCardMapping(entryWith({10000, 10000, 0, 0}, {10000, 10000, 0, 0}), kMirrored, area, m);
  Point topLeft = m.toDevice(10000, 10000);
  Point bottomRight = m.toDevice(0, 0);
  EXPECT_GE(topLeft.x, 0);
  EXPECT_GE(topLeft.y, 23);
  EXPECT_LE(bottomRight.x, 510);
  EXPECT_LE(bottomRight.y, 455);
}

TEST(CardMappingTest, AnEmptyViewGivesNoMappingAndFloatToShortClamps) {
  CardMapping m;
  // The view has left and right both at 5, so there is no width to divide by. The next case does
  // the same with the height.
  EXPECT_FALSE(computeCardMapping(entryWith({0, 0, 100, 100}, {5, 0, 5, 100}), kHpgl,
                                  {0, 23, 510, 455}, m));
  EXPECT_EQ(m.scaleX, 1.0);
  EXPECT_FALSE(computeCardMapping(entryWith({0, 0, 100, 100}, {0, 7, 100, 7}), kHpgl,
                                  {0, 23, 510, 455}, m));
  struct Case {
    double in;
    std::int16_t out;
  };
  // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. The limit is 32000 either way,
  // short of what a 16-bit integer could hold.
  for (Case c : {Case{32000.4, 32000}, Case{40000, 32000}, Case{2.5, 3}, Case{0, 0},
                 Case{-2.5, -3}, Case{-32000, -32000}, Case{-1e9, -32000}})
    EXPECT_EQ(floatToShort(c.in), c.out) << c.in;
}

class CardPaintTest : public ::testing::Test {
 protected:
  // The order matters: refilling the list clears its selection, so the object is selected after
  // listAll and shown last.
  Card& open(std::int32_t obj) {
    f.listAll();
    f.selectObject(obj);
    f.browser.showSelectedObject();
    return *f.browser.frontCard();
  }
  CardFixture f;
};

TEST_F(CardPaintTest, APlotIsRecordedOnceAndItsButtonsShown) {
  f.dir.write("plot.hpg", "IN;SP1;PU0,0;PD4000,3000;PU;");
  std::int32_t obj = f.object(1, "Plot", "plot.hpg", kHpgl);
  Card& card = open(obj);
  // The content is larger than the pen's travel, which ends at 4000, 3000, so it is not simply the
  // box around the drawn lines.
  EXPECT_EQ(card.entry().content, (Extents{0, 0, 8079, 5520}));
  EXPECT_TRUE(card.button(kCardZoomIn)->visible);
  // The card opens on the whole content, so there is nothing to zoom out to.
  EXPECT_FALSE(card.button(kCardZoomOut)->enabled);
  EXPECT_FALSE(card.button(kCardLaunch)->visible);
  std::string ops = f.paint(card);
  EXPECT_NE(ops.find("lineTo"), std::string::npos) << ops;
  ASSERT_TRUE(card.entry().recording.has_value());
  const Recording* first = &*card.entry().recording;
  f.paint(card);
  EXPECT_EQ(&*card.entry().recording, first) << "a repaint replays the recording";
  EXPECT_TRUE(f.host.messages.empty());
}

// The type set to 0 is what prevents another try. The test drops every cache before painting
// again, so that a kept result cannot be the reason for the silence.
TEST_F(CardPaintTest, AFailedRendererClearsTheTypeAndIsNotTriedAgain) {
  f.dir.write("bad.hpg", "\x01\x02\x03 not a plot");
  std::int32_t obj = f.object(1, "Bad", "bad.hpg", kHpgl);
  Card& card = open(obj);
  f.paint(card);
  EXPECT_EQ(f.ds.objs[obj].backgroundType, 0);
  // Messages and texts are added up because the test does not care which way the failure is
  // reported, only that the total stops growing.
  std::size_t reported = f.host.messages.size() + f.host.texts.size();
  EXPECT_GE(reported, 1u);
  f.browser.refreshCard(card, CardRefreshScope::Area, CardCacheDrop::All);
  f.paint(card);
  EXPECT_EQ(f.host.messages.size() + f.host.texts.size(), reported);
}

TEST_F(CardPaintTest, AMissingFileIsReportedOnce) {
  std::int32_t obj = f.object(1, "Gone", "gone.hpg", kHpgl);
  Card& card = open(obj);
  f.paint(card);
  f.paint(card);
  // Two paints, one message: the first failure also clears the type, as the next check shows.
  EXPECT_EQ(f.host.messages, (std::vector<int>{4}));
  EXPECT_EQ(f.ds.objs[obj].backgroundType, 0);
}

TEST_F(CardPaintTest, WhatAPaintReportsWaitsForTheWindowAndNothingStopsItHalfway) {
  std::string plot = "IN;SP1;";
  for (int i = 0; i < 200; ++i) plot += "PU0,0;PD" + std::to_string(10 * i) + ",100;";
  f.dir.write("plot.hpg", plot);
  std::int32_t gone = f.object(2, "Gone", "gone.hpg", kHpgl);
  std::int32_t drawn = f.object(1, "Plot", "plot.hpg", kHpgl);
  Card& card = open(gone);
  // The window asks for paint messages to be held back, so the missing file's message 4 stays away
  // from the host until flushPaintMessages is called.
  f.window(card).defers = true;
  f.paint(card);
  EXPECT_TRUE(f.host.messages.empty()) << "held back while the card paints";
  f.browser.flushPaintMessages();
  EXPECT_EQ(f.host.messages, (std::vector<int>{4}));

  // An Escape poll would process window events inside the paint: the paint does not poll.
  f.host.stopAfterPolls = 0;
  f.selectObject(drawn);
  f.browser.showSelectedObject();
  // The front card is fetched again because `card` refers to the one opened for the missing file.
  std::string ops = f.paint(*f.browser.frontCard());
  std::size_t lines = 0;
  for (std::size_t at = ops.find("lineTo"); at != std::string::npos; at = ops.find("lineTo", at + 1)) ++lines;
  // The plot has 200 pen-down moves, each drawing one line. A paint that gave in to the host's
  // stop request would record fewer.
  EXPECT_GE(lines, 200u);
}

// An 800 x 900 picture exceeds the card both ways, so both scroll bars show. Vertical scrolling
// goes in lines of 15 pixels, and the view's top is checked as a line number times 15.
TEST_F(CardPaintTest, ARasterLandsFivePixelsInAndScrollsByLines) {
  f.dir.write("big.bmp", bmpBytes(800, 900, RgbQuad{0, 0, 255, 0}));
  std::int32_t obj = f.object(1, "Picture", "big.bmp", kBitmap);
  Card& card = open(obj);
  std::string ops = f.paint(card);
  EXPECT_NE(ops.find("drawDib 5 28"), std::string::npos) << ops;
  EXPECT_EQ(card.entry().content, (Extents{0, 0, 800, 900}));
  EXPECT_TRUE(card.vertical.shown);
  EXPECT_TRUE(card.horizontal.shown);
  EXPECT_EQ(card.vertical.position, 0);

  // A = 432: page steps of 28 lines; the last line is (900 - 432) / 15 + 1 = 32.
  FakeCardWindow& w = f.window(card);
  f.browser.scrollVertically(card, ScrollCode::PageDown, 0);
  EXPECT_EQ(card.entry().view.top, 28 * 15);
  // The window contents move the opposite way to the view: going down 420 pixels shifts the
  // picture up by 420.
  EXPECT_EQ(w.scrolled.back(), (Point{0, -28 * 15}));
  f.browser.scrollVertically(card, ScrollCode::PageDown, 0);
  EXPECT_EQ(card.entry().view.top, 32 * 15);
  EXPECT_EQ(card.vertical.position, 100);
  std::size_t scrolls = w.scrolled.size();
  f.browser.scrollVertically(card, ScrollCode::PageDown, 0);
  f.browser.scrollVertically(card, ScrollCode::Bottom, 0);
  EXPECT_EQ(w.scrolled.size(), scrolls) << "nothing past the last line";
  f.browser.scrollVertically(card, ScrollCode::Thumb, 50);
  EXPECT_EQ(card.entry().view.top, 16 * 15);
  f.browser.scrollHorizontally(card, ScrollCode::LineDown, 0);
  // A horizontal step is 8 pixels, unlike the 15 of a vertical line.
  EXPECT_EQ(card.entry().view.left, 8);
  ops = f.paint(card);
  // With the view at 8, 240, the 5-pixel margin has scrolled away and the picture fills the area.
  // The source starts at 8 - 5 = 3 and 240 - 5 = 235, and runs 510 across and 432 down to 513 and
  // 667.
  EXPECT_NE(ops.find("drawDib 0 23 510 455 from 3 235 513 667"), std::string::npos) << "only the visible part: " << ops;
  EXPECT_TRUE(card.entry().bitmap) << "a raster keeps its bitmap while scrolling";
}

TEST_F(CardPaintTest, ASmallRasterHasNoScrollBarsAndTheStatusShowsTheStarter) {
  f.dir.write("small.bmp", bmpBytes(20, 10, RgbQuad{0, 255, 0, 0}));
  std::int32_t obj = f.object(1, "Small", "small.bmp", kBitmap);
  // Set before the card opens, so the first paint already knows this object is the starter.
  f.ds.starterObject = obj;
  Card& card = open(obj);
  std::string ops = f.paint(card);
  EXPECT_FALSE(card.vertical.shown);
  EXPECT_FALSE(card.horizontal.shown);
  // The quotes are part of the search, so only a text that consists of the single letter matches,
  // not a letter inside a longer one.
  EXPECT_NE(ops.find("\"B\""), std::string::npos) << ops;
  EXPECT_NE(ops.find("\"S\""), std::string::npos) << ops;
  EXPECT_NE(ops.find("\"1\""), std::string::npos) << "the stack depth: " << ops;
  EXPECT_EQ(ops.find("\"F\""), std::string::npos);
}

// The content's height is known only after the text is laid out, so the size and the scroll bar
// are checked after the paint. Eighty lines are enough to run past the card's bottom at 455.
TEST_F(CardPaintTest, ATextDocumentIsRecordedAndGrowsTheContent) {
  std::string text;
  for (int i = 0; i < 80; ++i) text += "Line " + std::to_string(i) + " of the operating notes\r\n";
  f.dir.write("notes.txt", text);
  std::int32_t obj = f.object(1, "Notes", "notes.txt", static_cast<BackgroundCode>(BackgroundType::AsciiText));
  Card& card = open(obj);
  EXPECT_FALSE(card.button(kCardZoomIn)->visible);
  std::string ops = f.paint(card);
  EXPECT_NE(ops.find("Line 0 of the operating notes"), std::string::npos) << ops;
  EXPECT_GT(card.entry().content.bottom, 455) << "the page is longer than the card";
  EXPECT_TRUE(card.vertical.shown);
  EXPECT_TRUE(f.host.messages.empty());
}

TEST_F(CardPaintTest, ZoomIntoARectangleRefuseAnEmptyOneAndZoomOut) {
  f.dir.write("plot.hpg", "IN;SP1;PU0,0;PD4000,3000;PU;");
  std::int32_t obj = f.object(1, "Plot", "plot.hpg", kHpgl);
  Card& card = open(obj);
  f.paint(card);
  // The untouched view is kept, because the expected corners are worked out from the mapping that
  // held during the drag.
  Extents whole = card.entry().view;

  // Zooming in takes a command and then a drag: the command arms the tool, moving the mouse shows
  // the rubber band, and releasing the button applies the rectangle, disarms the tool and removes
  // the band.
  f.browser.command(card, kCardZoomIn);
  EXPECT_TRUE(f.browser.zoomArmed());
  EXPECT_TRUE(card.button(kCardZoomIn)->pressed);
  f.browser.mouseDown(card, {100, 100});
  f.browser.mouseMove(card, {200, 180});
  EXPECT_EQ(f.window(card).rubberBand, (Rect{100, 100, 200, 180}));
  f.browser.mouseUp(card, {200, 180}, false);
  EXPECT_FALSE(f.browser.zoomArmed());
  EXPECT_FALSE(f.window(card).rubberBand);
  CardMapping before;
  computeCardMapping(entryWith(whole, whole), kHpgl, {0, 23, 510, 455}, before);
  Extents zoomed = card.entry().view;
  // A pixel is turned back into drawing units by taking off the offset and dividing by the scale.
  // As the vertical scale is negative, the upper pixel row, 100, gives the larger y and so the
  // view's bottom, while row 180 gives its top.
  EXPECT_NEAR(zoomed.left, (100 - before.offsetX) / before.scaleX, 1);
  EXPECT_NEAR(zoomed.right, (200 - before.offsetX) / before.scaleX, 1);
  EXPECT_NEAR(zoomed.bottom, (100 - before.offsetY) / before.scaleY, 1);
  EXPECT_NEAR(zoomed.top, (180 - before.offsetY) / before.scaleY, 1);
  EXPECT_TRUE(card.button(kCardZoomOut)->enabled);
  EXPECT_TRUE(f.host.messages.empty());

  f.browser.command(card, kCardZoomIn);
  // Both ends of the drag have x 150, so the rectangle has no width. It is refused with message
  // 90, and the view stays as the first zoom left it.
  f.browser.mouseDown(card, {150, 100});
  f.browser.mouseMove(card, {150, 200});
  f.browser.mouseUp(card, {150, 200}, false);
  EXPECT_EQ(f.host.messages, (std::vector<int>{90}));
  EXPECT_EQ(card.entry().view, zoomed);

  f.browser.command(card, kCardZoomOut);
  EXPECT_EQ(card.entry().view, card.entry().content);
  EXPECT_FALSE(card.button(kCardZoomOut)->enabled);
}

TEST_F(CardPaintTest, AMetafileRefusesAZoomBeyondItsLimits) {
  // This card is built by hand and does not belong to the browser, so zoomToRectangle can be
  // called directly, without opening or painting a metafile.
  Card card;
  card.stack[0] = entryWith({0, 0, 1000, 1000}, {0, 0, 1000, 1000});
  std::int32_t obj = f.object(1, "Metafile", "m.wmf", kMetafile);
  card.stack[0].object = obj;
  FakeCardWindow window({510, 455});
  card.window = &window;
  // One pixel square asks for too great an enlargement: the call returns 0 and leaves the view
  // alone. The 200-pixel square below is accepted with 1, and the rectangle passed in is reset to
  // empty.
  Rect tiny{200, 200, 201, 201};
  EXPECT_EQ(f.browser.zoomToRectangle(card, tiny), 0);
  EXPECT_EQ(card.entry().view, (Extents{0, 0, 1000, 1000}));
  Rect fair{100, 100, 300, 300};
  EXPECT_EQ(f.browser.zoomToRectangle(card, fair), 1);
  EXPECT_EQ(fair, Rect{});
  EXPECT_LT(card.entry().view.top, card.entry().view.bottom) << "top and bottom exchanged";
  // The window is declared after the card and is destroyed first, so the card must not keep
  // pointing to it.
  card.window = nullptr;
}

TEST_F(CardPaintTest, LaunchAsksBeforeRunningAProgramAndUsesTheDesktopOtherwise) {
  f.dir.write("tool.sh", "#!/bin/sh\n");
  f.dir.write("notes.txt", "text");
  std::int32_t program = f.object(1, "Tool", "tool.sh", static_cast<BackgroundCode>(BackgroundType::Program));
  Card& card = open(program);
  ASSERT_TRUE(card.button(kCardLaunch)->visible);
  // The first launch is answered No and starts nothing, the second is answered Yes, and the third
  // runs without asking. That makes two starts from three commands and two questions.
  f.host.answer({Answer::No, Answer::Yes});
  f.browser.command(card, kCardLaunch);
  EXPECT_TRUE(f.desk.started.empty());
  f.browser.command(card, kCardLaunch);
  f.browser.command(card, kCardLaunch);
  EXPECT_EQ(f.desk.started.size(), 2u);
  EXPECT_EQ(f.host.questions.size(), 2u) << "asked until allowed, then not again";
  EXPECT_EQ(f.host.questions[0].text, "Run the program " + f.dir.file("tool.sh") + "?");

  // Other types launch only when the setting asks for it.
  f.ini.writeString("Toolbar", "Launch", "1");
  // A second browser is made after the setting is written, so that the setting is in place from
  // its construction on.
  CardBrowser browser(f.ds, f.desk, f.ini, f.options, fixedTextMeasurer());
  f.listAll();
  std::int32_t notes = f.object(2, "Notes", "notes.txt", static_cast<BackgroundCode>(BackgroundType::AsciiText));
  // The list has to be filled again, since the notes object did not exist when the previous call
  // built the entries.
  f.listAll();
  f.selectObject(notes);
  f.desk.list.newCard = true;
  browser.showSelectedObject();
  Card& other = *browser.frontCard();
  EXPECT_TRUE(other.button(kCardLaunch)->visible);
  // The desktop refuses the file: the path is still recorded as tried, and the user gets message
  // 17.
  f.desk.desktopAnswers = false;
  browser.command(other, kCardLaunch);
  EXPECT_EQ(f.desk.opened, (std::vector<std::string>{f.dir.file("notes.txt")}));
  EXPECT_EQ(f.host.messages, (std::vector<int>{17}));
  // This browser is local to the test, so its cards are closed before it goes out of scope.
  browser.closeAllCards();
}

TEST(CardToolbarTest, LayoutFollowsTheSettings) {
  ToolbarSettings s;
  std::vector<CardToolbarButton> b = layoutCardToolbar(true, false, s);
  // Captures `b` by reference, so after each new layout the same helper looks at the new buttons.
  // A button that is not in the layout gives -1.
  auto at = [&](int command) {
    for (const CardToolbarButton& x : b)
      if (x.command == command) return x.rect.left;
    return -1;
  };
  EXPECT_EQ(at(kCardClose), 3);
  EXPECT_EQ(at(kCardDetails), 22);
  EXPECT_EQ(at(kCardSnapshot), 41);
  EXPECT_EQ(at(kCardPrevious), 63);
  EXPECT_EQ(at(kCardBacktrack), 101);
  // Neighbours stand 19 pixels apart and a new group adds 3 more: 3, 22, 41, then 41 + 22 = 63.
  // With launch off its place is not reserved, so zoom in has the same left edge, 123.
  EXPECT_EQ(at(kCardLaunch), 123);
  EXPECT_EQ(at(kCardZoomIn), 123);
  EXPECT_EQ(at(kCardZoomOut), 142);
  EXPECT_EQ(at(kCardSearch), -1);

  s.closeAsWord = true;
  s.launch = true;
  s.search = true;
  b = layoutCardToolbar(true, true, s);
  EXPECT_EQ(b[0].rect, (Rect{3, 1, 53, 21}));
  EXPECT_TRUE(b[0].textFace);
  // The word button ends at 53 and the next one starts at 52, so neighbours overlap by one pixel.
  EXPECT_EQ(at(kCardSearch), 52);
  EXPECT_EQ(at(kCardMenu), 71);
  // With launch switched on, both buttons are shown and zoom in moves one group step to the right.
  EXPECT_EQ(at(kCardZoomIn), at(kCardLaunch) + 22);

  b = layoutCardToolbar(false, true, ToolbarSettings{});
  EXPECT_EQ(at(kCardMenu), -1);
  EXPECT_EQ(at(kCardSpotTool), 63);
  EXPECT_EQ(at(kCardPrevious), -1);
}

}  // namespace
}  // namespace kenmo::testing
