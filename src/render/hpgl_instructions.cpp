// The instruction table. The set of the first HP-GL plotters is read as it always was; HP-GL/2's
// set-up, attribute and drawing instructions were added for the files plotter drivers and CAD
// programs write today. Instructions that only matter to a real plotter (paper, pens, memory,
// raster data, fonts the renderer does not use) are recognised and skipped.
#include "render/hpgl_instructions.h"

#include <array>
#include <string_view>

namespace kenmo {
namespace {

constexpr char kEscChar = 27;

struct Mnemonic {
  char first;  // ESC for the device-control instructions
  char second;
  HpglAction action;
};

using A = HpglAction;

constexpr auto kMnemonics = std::to_array<Mnemonic>({
    {'P', 'A', A::PlotAbsolute},
    {'P', 'R', A::PlotRelative},
    {'P', 'D', A::PenDown},
    {'P', 'U', A::PenUp},
    {'P', 'E', A::EncodedPolyline},
    {'B', 'Z', A::BezierAbsolute},
    {'B', 'R', A::BezierRelative},
    {'C', 'I', A::Circle},
    {'A', 'A', A::ArcAbsolute},
    {'A', 'R', A::ArcRelative},
    {'A', 'T', A::ArcThreePoint},
    {'R', 'T', A::ArcThreePointRelative},
    {'E', 'A', A::EdgeRectangleAbsolute},
    {'E', 'R', A::EdgeRectangleRelative},
    {'R', 'A', A::FillRectangleAbsolute},
    {'R', 'R', A::FillRectangleRelative},
    {'E', 'W', A::EdgeWedge},
    {'W', 'G', A::FillWedge},
    {'P', 'M', A::PolygonMode},
    {'E', 'P', A::EdgePolygon},
    {'F', 'P', A::FillPolygon},
    {'F', 'T', A::FillType},
    {'L', 'B', A::Label},
    {'B', 'L', A::BufferLabel},
    {'P', 'B', A::PrintBuffer},
    {'D', 'T', A::DefineTerminator},
    {'S', 'I', A::CharacterSize},
    {'D', 'I', A::Direction},
    {'D', 'R', A::RelativeDirection},
    {'L', 'O', A::LabelOrigin},
    {'E', 'S', A::ExtraSpace},
    {'S', 'L', A::Slant},
    {'S', 'D', A::DefineStandardFont},
    {'A', 'D', A::DefineAlternateFont},
    {'S', 'S', A::SelectStandardFont},
    {'S', 'A', A::SelectAlternateFont},
    {'S', 'M', A::SymbolMode},
    {'S', 'P', A::SelectPen},
    {'L', 'T', A::LineType},
    {'P', 'W', A::PenWidth},
    {'W', 'U', A::WidthUnit},
    {'P', 'C', A::PenColor},
    {'C', 'R', A::ColorRange},
    {'I', 'N', A::Initialize},
    {'D', 'F', A::Defaults},
    {'I', 'P', A::InputP1P2},
    {'S', 'C', A::Scale},
    {'I', 'W', A::InputWindow},
    {'P', 'S', A::PageSize},
    {'R', 'O', A::Rotate},
    {'B', 'P', A::IgnoreQuoted},
    {'C', 'O', A::IgnoreQuoted},
    {'C', 'S', A::IgnoreParameters},
    {'W', 'D', A::IgnoreLabel},
    {kEscChar, 'A', A::EscToComma},
    {kEscChar, 'H', A::EscToColon},
    {kEscChar, 'I', A::EscToColon},
    {kEscChar, 'M', A::EscToColon},
    {kEscChar, 'N', A::EscToColon},
});

// Recognised and skipped: the rest of the first plotters' set, then HP-GL/2's set-up and
// attribute instructions that change nothing this renderer draws (number of pens, merge
// control, transparency, quality, line attributes, user line types, pixel placement, screened
// vectors, raster fill, transparent data, label mode, font kind, vertical labels, character
// fill, messages, the hatch anchor, frame advance; IR, whose P1 and P2 are shares of a
// plotter's hard limits that a file does not tell).
constexpr std::string_view kSkipped =
    "AF AH AP AS BF CA CC CM CP CT CV DC DL DP DS EC FS GC GM IM IV KY NR OA OC OD OE OF OG OH "
    "OI OK OL OO OP OS OT OW PG PT RP SR TL UC UF VS XT YT "
    "NP MC TR QL LA UL PP SV RF TD LM SB DV CF MG AC FR IR";
constexpr std::string_view kSkippedEsc = "()@BEJKLOPQRSTUYZ";

// Rows 'A'..'Z' and one row for ESC; columns the second characters 0x28 '(' .. 0x5A 'Z'.
constexpr int kFirstLetters = 27;
constexpr int kSecondLow = 0x28;
constexpr int kSeconds = 0x5A - kSecondLow + 1;
using ActionTable = std::array<std::array<HpglAction, kSeconds>, kFirstLetters>;

constexpr int rowOf(char first) {
  return first == kEscChar ? 26 : first - 'A';
}

constexpr ActionTable buildActions() {
  ActionTable table{};
  for (auto& row : table) row.fill(A::Error);
  for (std::size_t i = 0; i + 1 < kSkipped.size(); i += 3) {
    table[rowOf(kSkipped[i])][kSkipped[i + 1] - kSecondLow] = A::Skip;
  }
  for (char c : kSkippedEsc) table[26][c - kSecondLow] = A::Skip;
  for (const Mnemonic& m : kMnemonics) table[rowOf(m.first)][m.second - kSecondLow] = m.action;
  return table;
}

constexpr ActionTable kActions = buildActions();

}  // namespace

HpglAction hpglActionOf(int first, int second) {
  if (first != kEscChar && (first < 'A' || first > 'Z')) return A::Error;
  if (second < kSecondLow || second >= kSecondLow + kSeconds) return A::Error;
  if (first != kEscChar && second < 'A') return A::Error;
  return kActions[rowOf(static_cast<char>(first))][second - kSecondLow];
}

}  // namespace kenmo
