/*
 * Lays out and paints the buttons of a card's toolbar. Settings read from the profile go into
 * layoutCardToolbar, which returns a list of rectangles with visible and enabled flags, and
 * drawToolbarButton paints one entry of such a list. The glyphs come from one shared sheet, built
 * from the text pictures on first use and holding a normal and a greyed copy of each. A command
 * finds its glyph by cell number, so the command table and the pictures must agree on the cells.
 */
#include "cards/card_toolbar.h"

#include <array>
#include <string_view>

#include "platform/ascii_case.h"
#include "shell/settings.h"

namespace kenmo {
namespace {

constexpr int kButtonSize = 20;
// One less than the button size, so neighbours share a border column: the first button covers 3 up
// to 23 and the next starts at 22.
constexpr int kButtonStep = 19;
constexpr int kFirstButtonX = 3;
constexpr int kGroupGap = 3;
constexpr int kCellWidth = 14;
// Holds cells 0 to 17, the last of which ends at 252; a cell 18 would not fit.
constexpr int kSheetWidth = 256;
constexpr int kSheetHeight = 25;
// The greyed copy takes rows 13 to 23, below the normal rows 0 to 10 and still inside the 25-row
// sheet.
constexpr int kGreyedRow = 13;

constexpr Color kFace{192, 192, 192};
constexpr Color kShadow{80, 80, 80};

struct GlyphCell {
  int command;
  int cell;
};
// Cells are places on the sheet, not positions in this table; 2, 3, 11 and 12 have no entry. A new
// command needs its cell here and a picture with the same cell in kGlyphArt.
constexpr std::array<GlyphCell, 14> kGlyphCells{{{kCardPrevious, 0},
                                                 {kCardNext, 1},
                                                 {kCardBacktrack, 4},
                                                 {kCardDetails, 5},
                                                 {kCardClose, 6},
                                                 {kCardZoomIn, 7},
                                                 {kCardZoomOut, 8},
                                                 {kCardSpotTool, 9},
                                                 {kCardDeleteTool, 10},
                                                 {kCardLineTool, 13},
                                                 {kCardSnapshot, 14},
                                                 {kCardLaunch, 15},
                                                 {kCardSearch, 16},
                                                 {kCardMenu, 17}}};

// Our own glyphs, 12 x 11 pixels each, drawn one pixel into their 14-pixel cell: '#' ink,
// '+' a lighter ink, anything else the button face.
struct GlyphArt {
  int cell;
  std::array<std::string_view, 11> rows;
};
constexpr std::array<GlyphArt, 14> kGlyphArt{{
    {0, {"      #     ", "     ##     ", "    ###     ", "   ####     ", "  #####     ",
         " ######     ", "  #####     ", "   ####     ", "    ###     ", "     ##     ",
         "      #     "}},
    {1, {"     #      ", "     ##     ", "     ###    ", "     ####   ", "     #####  ",
         "     ###### ", "     #####  ", "     ####   ", "     ###    ", "     ##     ",
         "     #      "}},
    {4, {"   #        ", "  ##        ", " ########   ", "##########  ", " ######### #",
         "  ##     ###", "   #      ##", "          ##", "         ## ", "      ####  ",
         "      ###   "}},
    {5, {" ########## ", " #        # ", " # ###### # ", " #        # ", " # ###### # ",
         " #        # ", " # ####   # ", " #        # ", " # ###### # ", " #        # ",
         " ########## "}},
    {6, {"##        ##", "###      ###", " ###    ### ", "  ###  ###  ", "   ######   ",
         "    ####    ", "   ######   ", "  ###  ###  ", " ###    ### ", "###      ###",
         "##        ##"}},
    {7, {"   ####     ", "  #    #    ", " #  ##  #   ", " # #### #   ", " #  ##  #   ",
         "  #    #    ", "   #####    ", "       ##   ", "        ##  ", "         ## ",
         "          # "}},
    {8, {"   ####     ", "  #    #    ", " #      #   ", " # #### #   ", " #      #   ",
         "  #    #    ", "   #####    ", "       ##   ", "        ##  ", "         ## ",
         "          # "}},
    {9, {"            ", " ########## ", " #        # ", " #        # ", " #        # ",
         " #        # ", " #        # ", " #        # ", " #        # ", " ########## ",
         "            "}},
    {10, {"            ", " ++++++++++ ", " +#      #+ ", " + #    # + ", " +  #  #  + ",
          " +   ##   + ", " +  #  #  + ", " + #    # + ", " +#      #+ ", " ++++++++++ ",
          "            "}},
    {13, {"          ##", "         ## ", "        ##  ", "       ##   ", "      ##    ",
          "     ##     ", "    ##      ", "   ##       ", "  ##        ", " ##         ",
          "##          "}},
    {14, {"            ", "    ####    ", " ########## ", "##    ##  ##", "#   ##  #  #",
          "#  #    #  #", "#  #    #  #", "#   #  #   #", "##   ##    #", " ########## ",
          "            "}},
    {15, {"      ###   ", "     #####  ", "    ##  ### ", "   ##    ## ", "  ##   ##   ",
          " ##   ##    ", "##   ##     ", "++  ##      ", "+++##       ", " +++        ",
          "  +        "}},
    {16, {"   ####     ", "  #    #    ", " #      #   ", " #      #   ", " #      #   ",
          "  #    #    ", "   #####    ", "       ##   ", "        ##  ", "         ## ",
          "          # "}},
    {17, {"     ##     ", "    ####    ", "   ##  ##   ", "  ##    ##  ", " ##      ## ",
          "############", " #        # ", " #  ##    # ", " #  ##    # ", " #  ##    # ",
          " ########## "}},
}};

Dib makeGlyphSheet() {
  Dib dib;
  dib.width = kSheetWidth;
  dib.height = kSheetHeight;
  dib.bitCount = 8;
  // 0 face, 1 ink, 2 light ink, 3 greyed ink, 4 greyed light ink.
  dib.colors = {RgbQuad{192, 192, 192, 0}, RgbQuad{0, 0, 0, 0}, RgbQuad{0, 0, 160, 0},
                RgbQuad{128, 128, 128, 0}, RgbQuad{160, 160, 160, 0}};
  std::size_t stride = dib.rowStride();
  // Index 0 is the face colour, so blank picture pixels need no writing.
  dib.bits.assign(dib.imageSize(), 0);
  auto put = [&](int x, int y, std::uint8_t index) {
    // Rows are stored bottom-up: picture row 0 goes to the last row in memory, 24 strides in.
    dib.bits[static_cast<std::size_t>(kSheetHeight - 1 - y) * stride + static_cast<std::size_t>(x)] =
        index;
  };
  for (const GlyphArt& art : kGlyphArt) {
    for (int y = 0; y < static_cast<int>(art.rows.size()); ++y) {
      std::string_view row = art.rows[y];
      for (int x = 0; x < static_cast<int>(row.size()); ++x) {
        // Cell 5 starts at 70, so its picture fills columns 71 to 82.
        int sheetX = art.cell * kCellWidth + 1 + x;
        if (row[x] == '#') {
          put(sheetX, y, 1);
          put(sheetX, kGreyedRow + y, 3);
        } else if (row[x] == '+') {
          put(sheetX, y, 2);
          put(sheetX, kGreyedRow + y, 4);
        }
      }
    }
  }
  return dib;
}

// Points are offsets from origin. The first just places the pen, so three points give two strokes.
void line(Canvas& canvas, Point origin, std::initializer_list<Point> points) {
  bool first = true;
  for (Point p : points) {
    Point q{origin.x + p.x, origin.y + p.y};
    if (first) canvas.moveTo(q);
    else canvas.lineTo(q);
    first = false;
  }
}

bool truthy(const ProfileFile& ini, std::string_view key) {
  return readIntSetting(ini, kToolbarSection, key) != 0;
}

}  // namespace

ToolbarSettings readToolbarSettings(const ProfileFile& ini) {
  ToolbarSettings s;
  // Whatever is not "word", in any mix of case, selects the glyph button.
  s.closeAsWord = equalsIgnoringAsciiCase(readStringSetting(ini, kToolbarSection, "Close"), "word");
  s.search = truthy(ini, "Search");
  s.details = truthy(ini, "Details");
  s.snapshot = truthy(ini, "Snapshot");
  s.plusMinus = truthy(ini, "Plus&Minus");
  s.backtrack = truthy(ini, "Backtrack");
  s.launch = truthy(ini, "Launch");
  s.status = truthy(ini, "Status");
  return s;
}

std::vector<CardToolbarButton> layoutCardToolbar(bool browse, bool hasMenuObject,
                                                 const ToolbarSettings& settings) {
  std::vector<CardToolbarButton> buttons;
  int x = kFirstButtonX;
  // Appends a button at x and moves x on. The new button is the last in the list, which is why the
  // code below can adjust it through buttons.back().
  auto add = [&](int command, bool enabled = true) {
    buttons.push_back({command, Rect{x, 1, x + kButtonSize, 1 + kButtonSize}, false, true, enabled});
    x += kButtonStep;
  };
  if (settings.closeAsWord) {
    buttons.push_back({kCardClose, Rect{x, 1, x + 50, 1 + kButtonSize}, true});
    // The word button ends at 53, so starting at 52 shares one border column, as between glyph
    // buttons.
    x = 52;
  } else {
    add(kCardClose);
  }
  if (browse && settings.search) add(kCardSearch);
  if (browse && hasMenuObject) add(kCardMenu);
  if (settings.details) add(kCardDetails);
  if (settings.snapshot) add(kCardSnapshot);
  x += kGroupGap;
  if (browse) {
    if (settings.plusMinus) {
      // Created disabled, as nothing passed in here tells whether there is a card to go to.
      add(kCardPrevious, false);
      add(kCardNext, false);
    }
    if (settings.backtrack) add(kCardBacktrack, false);
  } else {
    add(kCardSpotTool);
    add(kCardDeleteTool);
    add(kCardLineTool);
  }
  x += kGroupGap;
  // Launch gets an entry even when its setting is off; the setting decides whether space is kept
  // for it. With launchX 28, zoom in lands at 50 (a step of 19 plus a gap of 3), or without the
  // setting at 28, the same place as launch. All three buttons from here on start hidden.
  int launchX = x;
  add(kCardLaunch);
  buttons.back().visible = false;
  x = settings.launch ? launchX + 22 : launchX;
  add(kCardZoomIn);
  buttons.back().visible = false;
  add(kCardZoomOut, false);
  buttons.back().visible = false;
  return buttons;
}

int toolbarGlyphCell(int command) {
  for (const GlyphCell& g : kGlyphCells)
    if (g.command == command) return g.cell;
  // drawToolbarButton takes a negative cell as "no glyph" and paints just the face and edges.
  return -1;
}

std::shared_ptr<const Dib> toolbarGlyphSheet() {
  // Built on the first call and then shared by all callers, hence the const pixels.
  static const std::shared_ptr<const Dib> sheet = std::make_shared<const Dib>(makeGlyphSheet());
  return sheet;
}

void drawToolbarButton(Canvas& canvas, const CardToolbarButton& button) {
  Point o{button.rect.left, button.rect.top};
  canvas.save();
  // The whole sheet is drawn below, so without this clip it would paint over neighbouring buttons.
  canvas.intersectClipRect({o.x, o.y, o.x + kButtonSize, o.y + kButtonSize});
  canvas.fillRect({o.x + 1, o.y + 1, o.x + kButtonSize, o.y + kButtonSize}, Brush{BrushStyle::Solid, kFace});
  int cell = toolbarGlyphCell(button.command);
  if (cell >= 0) {
    int shift = button.pressed ? 5 : 4;
    // Slides the sheet until the wanted cell lies on the button: for cell 5 it moves 70 left,
    // which puts the picture's first column 5 pixels in. A disabled button lifts the sheet by 13
    // rows, so the greyed copy lands at the height of the normal one. Pressing moves an enabled
    // glyph one pixel right and down.
    Point at{o.x + shift - kCellWidth * cell, o.y + (button.enabled ? shift : 4 - kGreyedRow)};
    canvas.drawDib({at.x, at.y, at.x + kSheetWidth, at.y + kSheetHeight}, toolbarGlyphSheet());
  }
  // The edges come after the sheet, which would otherwise cover the right and bottom ones. A
  // pressed button has a shadow at the top and left; a released one has white there and a shadow
  // two pixels thick opposite.
  if (button.pressed) {
    canvas.selectPen(Pen{PenStyle::Solid, 1, kShadow});
    line(canvas, o, {{18, 1}, {1, 1}, {1, 19}});
  } else {
    canvas.selectPen(Pen{PenStyle::Solid, 1, kWhite});
    line(canvas, o, {{18, 1}, {1, 1}, {1, 18}});
    canvas.selectPen(Pen{PenStyle::Solid, 1, kShadow});
    line(canvas, o, {{1, 18}, {18, 18}, {18, 0}});
    line(canvas, o, {{17, 2}, {17, 17}, {1, 17}});
  }
  canvas.selectPen(Pen{PenStyle::Solid, 1, kBlack});
  // The black frame is four separate strokes, each starting one pixel away from a corner.
  line(canvas, o, {{0, 1}, {0, 19}});
  line(canvas, o, {{1, 19}, {19, 19}});
  line(canvas, o, {{19, 18}, {19, 0}});
  line(canvas, o, {{18, 0}, {0, 0}});
  canvas.restore();
}

}  // namespace kenmo
