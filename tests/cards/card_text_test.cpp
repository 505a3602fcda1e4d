// Spot texts: what they resolve to for the object shown, their style with the defaults, their
// drawing at the card's zoom, and the Details text.
#include <gtest/gtest.h>

#include "card_fixture.h"
#include "cards/card_details.h"
#include "cards/card_text.h"
#include "query/blackboard.h"

namespace kenmo::testing {
namespace {

// Fixture with one full object and one bare one. Spindle has two values of Material, one of
// Finish, a background and frame 4, while Bare has none of these. The Colour pair belongs to no
// object, so the name is known to the dataset but has no value on Spindle.
class CardTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    obj = f.object(1, "Spindle", "PLOTS\\SPINDLE.HPG", 259);
    f.pair(obj, "Material", "Steel");
    f.pair(obj, "Finish", "Black oxide");
    f.pair(obj, "Material", "Chrome");
    f.frame(4, {}, obj);
    other = f.object(2, "Bare");
    f.pair(0, "Colour", "Blue");
  }
  // An object index of 0 stands for Spindle, which lets the table leave it at 0. The text style
  // comes from the fixture member, so a change a test makes there affects its later calls. The
  // colour result is thrown away.
  std::string resolve(std::string_view text, bool singleEdit = false, std::int32_t of = 0) {
    int color = 0;
    return resolveSpotText(f.ds, of ? of : obj, text, style, singleEdit, color);
  }

  CardFixture f;
  EffectiveTextStyle style;
  std::int32_t obj = 0, other = 0;
};

// An exclamation mark reads the object's own values and a question mark reads the blackboard. A
// name without a value gives an empty text, except in single edit, where the reference itself
// stays visible. The 2 in the table is the index of Bare, so the order in which the fixture
// creates its objects matters.
TEST_F(CardTextTest, TextsResolveForTheObjectShown) {
  setBlackboard(f.ds, std::vector<std::int32_t>{f.pair(0, "Colour", "Blue"), f.pair(0, "Colour", "Red")});
  struct Case {
    std::string_view text;
    bool singleEdit;
    std::int32_t of;
    std::string expected;
  };
  const Case cases[] = {
      {"Plain words", false, 0, "Plain words"},
      {"!Material", false, 0, "Chrome, Steel"},  // pair-list order: newest first
      {"!Finish", false, 0, "Black oxide"},
      {"!Colour", false, 0, ""},  // a name the object has no value of
      {"!Nothing", false, 0, ""},
      {"!Nothing", true, 0, "!Nothing"},
      {"?Colour", false, 0, "Blue, Red"},
      {"?Material", false, 0, ""},
      {"?Material", true, 0, "?Material"},
      {"!_description", false, 0, "Spindle"},
      {"!_DESCRIPTION", false, 0, "Spindle"},
      {"!_background", false, 0, "PLOTS\\SPINDLE.HPG (259)"},
      {"!_background", false, 2, "none"},
      {"!_foreground", false, 0, "4:  Frame 4"},
      {"!_foreground", false, 2, "0:"},
  };
  for (const Case& c : cases) EXPECT_EQ(resolve(c.text, c.singleEdit, c.of), c.expected) << c.text;
  // Set after the table, whose expected texts rely on values separated by commas.
  style.multipleValues = MultipleValues::OnePerLine;
  EXPECT_EQ(resolve("!Material"), "Chrome \nSteel");
}

// Each value has 17 characters and its separator 2, so 120 of them need about 2280, far over the
// limit. The lower bound of 30 below it is wider than one value of 19, so the text may stop early
// by roughly one value but no more.
TEST_F(CardTextTest, ManyValuesStopBeforeNineHundredCharacters) {
  for (int i = 0; i < 120; ++i) f.pair(obj, "Note", "value number " + std::to_string(1000 + i));
  std::string text = resolve("!Note");
  EXPECT_LT(text.size(), kMaxCardText);
  EXPECT_GT(text.size(), kMaxCardText - 30);
  EXPECT_NE(text.substr(text.size() - 2), ", ") << "no separator after the last value";
}

// The numbers pack several fields. 528 is 16 + 2 * 256, so height 16 and colour 2. 37 is 1 + 1 * 4
// + 2 * 16, so alignment 1, multiple values 1 and overflow 2. A field of 0 in the spot takes the
// default.
TEST(CardTextStyleTest, ZeroBitsFallBackToTheDefaults) {
  TextDefaults defaults;  // 528: height 16, red; 37: left, separated, no mark; 259: blue, green
  EffectiveTextStyle s = effectiveTextStyle(0, 0, defaults);
  EXPECT_EQ(s.height, 16);
  EXPECT_EQ(s.color, 2);
  EXPECT_EQ(s.cardValuesColor, 1);
  EXPECT_EQ(s.blackboardValuesColor, 3);
  EXPECT_FALSE(s.bold);
  EXPECT_EQ(s.alignment, 1);
  EXPECT_EQ(s.multipleValues, MultipleValues::Separated);
  EXPECT_EQ(s.overflow, Overflow::DoNotIndicate);

  // Height 30, Magenta, bold; centred, one per line, overflow marked.
  s = effectiveTextStyle(static_cast<std::int16_t>(30 | (7 << 8) | (1 << 11)),
                         static_cast<std::int16_t>(2 | (2 << 2) | (1 << 4)), defaults);
  EXPECT_EQ(s.height, 30);
  EXPECT_EQ(s.color, 7);
  EXPECT_EQ(s.cardValuesColor, 7) << "a spot's own colour is used for values too";
  EXPECT_TRUE(s.bold);
  EXPECT_EQ(s.alignment, 2);
  EXPECT_EQ(s.multipleValues, MultipleValues::OnePerLine);
  EXPECT_EQ(s.overflow, Overflow::Indicate);

  // Bit 12 is italic. A spot has no way to say "not italic", as its 0 bit means the default
  // applies.
  defaults.font = static_cast<std::int16_t>(12 | (1 << 12));
  EXPECT_TRUE(effectiveTextStyle(0, 0, defaults).italic) << "a default bit is on for every spot";
}

// The default height of 16 is multiplied by the zoom: 2.0 gives 32, while 40.0 would give 640 and
// is held at 255.
TEST_F(CardTextTest, TextScalesWithTheZoomUpToTwoHundredFiftyFivePixels) {
  HotSpot spot = f.spot(1, 0, 0, 0, 10, 10, "Label");
  for (auto [zoom, height] : {std::pair{1.0, 16}, std::pair{2.0, 32}, std::pair{40.0, 255}}) {
    std::string out;
    auto canvas = dumpCanvas(out);
    drawSpotText(*canvas, {10, 40, 300, 100}, spot, zoom, f.ds, obj, TextDefaults{}, false);
    EXPECT_NE(out.find("selectFont " + std::to_string(height) + " 0 weight 400"), std::string::npos)
        << zoom << "\n" << out;
    EXPECT_NE(out.find("\"Label\""), std::string::npos) << out;
    EXPECT_NE(out.find("setTextColor 87,0,0"), std::string::npos) << out;
  }
}

TEST_F(CardTextTest, AnOverflowingTextIsMarked) {
  HotSpot spot = f.spot(1, 0, 0, 0, 10, 10, "A long text that cannot possibly fit into so small a spot");
  // Sets just the overflow field to 1, which asks for the mark. The other fields stay 0 and use
  // the defaults, which alone would not show it.
  spot.textStyle2 = static_cast<std::int16_t>(1 << 4);
  std::string out;
  auto canvas = dumpCanvas(out);
  drawSpotText(*canvas, {10, 40, 70, 60}, spot, 1.0, f.ds, obj, TextDefaults{}, false);
  EXPECT_NE(out.find("\"--\""), std::string::npos) << out;
}

// The pair list runs newest first, so the details walk it backwards to give Steel, Finish, Chrome.
// Every entry ends in a tab, and a lone tab divides the object's own fields from its pairs.
TEST_F(CardTextTest, DetailsListTheObjectOldestPairFirst) {
  std::vector<std::string> details = detailsEntries(f.ds, obj);
  EXPECT_EQ(details, (std::vector<std::string>{
                         "_description = Spindle\t", "_foreground = 4: Frame 4\t",
                         "_background = PLOTS\\SPINDLE.HPG (Type 259)\t", "\t",
                         "Material = Steel\t", "Finish = Black oxide\t", "Material = Chrome\t"}));
  // A background type of 0 keeps the file name but replaces the type with a note. Bare has no
  // frame or background, so those lines are left out, yet the dividing entry remains.
  f.ds.objs[obj].backgroundType = 0;
  EXPECT_EQ(detailsEntries(f.ds, obj)[2], "_background = PLOTS\\SPINDLE.HPG (missing/corrupted)\t");
  EXPECT_EQ(detailsEntries(f.ds, other), (std::vector<std::string>{"_description = Bare\t", "\t"}));
}

}  // namespace
}  // namespace kenmo::testing
