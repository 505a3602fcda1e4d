// The card's toolbar: which buttons a card gets and where (from the "Toolbar" settings), their
// command numbers, and the owner-drawn button faces with their 14-pixel glyphs.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/canvas.h"
#include "platform/profile_file.h"

namespace kenmo {

enum CardCommand : int {
  kCardPrevious = 601,
  kCardNext = 602,
  kCardBacktrack = 605,
  kCardDetails = 606,
  kCardClose = 607,
  kCardZoomIn = 608,
  kCardZoomOut = 609,
  kCardSpotTool = 610,
  kCardDeleteTool = 611,
  kCardLineTool = 612,
  kCardSnapshot = 614,
  kCardLaunch = 615,
  kCardSearch = 616,
  kCardMenu = 617,
};

struct CardToolbarButton {
  int command = 0;
  Rect rect;               // in the card's client area
  bool textFace = false;   // an ordinary push button with the text "Close"
  bool visible = true;
  bool enabled = true;
  bool pressed = false;    // the pushed look of an armed or chosen tool
};

// The "Toolbar" settings a card's buttons depend on.
struct ToolbarSettings {
  bool closeAsWord = false;  // "Close" equal to "word", any case
  bool search = false;
  bool details = true;
  bool snapshot = true;
  bool plusMinus = true;
  bool backtrack = true;
  bool launch = false;
  bool status = true;
};
ToolbarSettings readToolbarSettings(const ProfileFile& ini);

// The buttons in creation order with their initial states, for a browse card (`browse`) or the
// single-edit card; a browse card gets the Menu button when `hasMenuObject`.
std::vector<CardToolbarButton> layoutCardToolbar(bool browse, bool hasMenuObject,
                                                 const ToolbarSettings& settings);

// The glyph cell of a command's face (-1: none).
int toolbarGlyphCell(int command);

// The owner-drawn face of `button` drawn at its own rectangle's origin: grey fill, glyph (greyed
// when disabled), raised or sunken bevel and black frame.
void drawToolbarButton(Canvas& canvas, const CardToolbarButton& button);

// The glyph sheet: 256 x 25 pixels, 14-pixel cells, normal glyphs from row 0 and greyed ones
// from row 13.
std::shared_ptr<const Dib> toolbarGlyphSheet();

}  // namespace kenmo
