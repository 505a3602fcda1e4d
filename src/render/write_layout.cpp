// Write layout. Units: twips / 15 = drawing units (96 per inch); the text starts 19 units from
// the left and 4 from the top.
//
// Quirks kept from the format's own program:
//   - a word is measured with the one space after it, and a line may end exactly at its edge;
//   - further spaces take no room, but an item that grows over them still holds them;
//   - a word wider than the line first finishes the line (an empty one when it is the first
//     word) and then stands alone, running past the edge;
//   - centring and right alignment move only the items placed since the line's last tab.
// A paragraph that ends without a line end has its last line finished too, so that the next
// paragraph does not write over it; the layout stops at the first line below y 29999.
#include "render/write_layout.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "platform/byte_reader.h"

namespace kenmo {
namespace {

constexpr std::int32_t kTwipsPerUnit = 15;
constexpr std::int32_t kFirstY = 4;
constexpr std::size_t kItemGrowth = 1024;
constexpr std::int32_t kDefaultTabTwips = 720;
constexpr std::int32_t kDefaultTabUnits = 48;

bool isWordCharacter(std::uint8_t c) {
  return c >= '!';
}

class WriteLayouter {
 public:
  WriteLayouter(const WriteFile& file, Canvas& measure) : file_(file), measure_(measure) {}

  WriteLayout run();

 private:
  void textParagraph(const ParagraphProperties& pap, std::uint32_t first, std::uint32_t end);
  void pictureParagraph(const ParagraphProperties& pap, std::uint32_t first, std::uint32_t end);
  void useCharacterProperties(std::uint32_t fc);
  void word(std::uint32_t first, std::uint32_t withSpace);
  void control(std::uint8_t c, std::uint32_t fc, std::uint32_t paragraphStart);
  void tab();
  void beginLine();
  void finishLine();
  void addItem(const WriteItem& item);
  std::uint8_t at(std::uint32_t fc) const { return file_.bytes()[fc]; }
  std::int32_t textWidthUnits() const { return file_.section().textWidth / kTwipsPerUnit; }

  const WriteFile& file_;
  Canvas& measure_;
  std::vector<WriteItem> items_;
  bool full_ = false;     // the item list cannot grow
  bool stopped_ = false;  // the layout reached its last line

  // Character properties in force, valid from chpStart_ to chpEnd_.
  std::optional<CharacterProperties> chp_;
  std::uint32_t chpStart_ = 0;
  std::uint32_t chpEnd_ = 0;
  FontMetrics metrics_;
  bool fontChanged_ = false;

  // The paragraph and the line being laid out.
  const ParagraphProperties* pap_ = nullptr;
  std::int32_t left_ = 0;
  std::int32_t right_ = 0;
  std::int32_t paragraphLineHeight_ = 0;
  std::int32_t y_ = kFirstY;  // top of the current line
  std::int32_t x_ = 0;
  std::int32_t lineHeight_ = 0;
  std::int32_t lineDescent_ = 0;
  std::int32_t largestLowering_ = 0;
  std::size_t lineFirstItem_ = 0;
  std::size_t alignFirstItem_ = 0;  // first item moved by centring or right alignment
  bool beginItem_ = true;
};

WriteLayout WriteLayouter::run() {
  WriteLayout layout;
  layout.width = textWidthUnits() + kWriteXOrigin;
  const Font oldFont = measure_.state().font;
  if (file_.hasFontTable()) {
    std::uint32_t fc = kWriteTextStart;
    while (fc < file_.textEnd() && y_ <= kWriteLastY && !stopped_) {
      std::uint32_t fcLim = 0;
      std::optional<ParagraphProperties> pap = file_.paragraphProperties(fc, fcLim);
      if (!pap) break;
      const std::uint32_t end = std::min(fcLim, file_.textEnd());
      if (pap->picture())
        pictureParagraph(*pap, fc, end);
      else if (!pap->runningHead())
        textParagraph(*pap, fc, end);
      fc = fcLim;
    }
  }
  measure_.selectFont(oldFont);
  layout.items = std::move(items_);
  layout.height = y_;
  return layout;
}

void WriteLayouter::useCharacterProperties(std::uint32_t fc) {
  if (chp_ && fc >= chpStart_ && fc < chpEnd_) return;
  std::uint32_t runEnd = 0;
  CharacterProperties chp = file_.characterProperties(fc, runEnd);
  chpStart_ = fc;
  chpEnd_ = runEnd;
  if (chp_ && *chp_ == chp) return;
  chp_ = chp;
  measure_.selectFont(file_.font(chp));
  metrics_ = measure_.fontMetrics();
  fontChanged_ = true;
}

void WriteLayouter::textParagraph(const ParagraphProperties& pap, std::uint32_t first,
                                  std::uint32_t end) {
  pap_ = &pap;
  const std::int32_t textWidth = file_.section().textWidth;
  left_ = kWriteXOrigin + pap.leftIndent() / kTwipsPerUnit;
  right_ = left_ + (textWidth - pap.rightIndent() - pap.leftIndent()) / kTwipsPerUnit;
  paragraphLineHeight_ = pap.lineSpacing() / kTwipsPerUnit;
  useCharacterProperties(first);
  beginLine();
  x_ = left_ + pap.firstLineIndent() / kTwipsPerUnit;

  std::uint32_t fc = first;
  while (fc < end && !stopped_) {
    const std::uint8_t c = at(fc);
    if (isWordCharacter(c)) {
      useCharacterProperties(fc);
      std::uint32_t wordEnd = fc;
      while (wordEnd < end && wordEnd < chpEnd_ && isWordCharacter(at(wordEnd))) ++wordEnd;
      const std::uint32_t withSpace = (wordEnd < end && at(wordEnd) == ' ') ? wordEnd + 1 : wordEnd;
      word(fc, withSpace);
      fc = withSpace;
    } else if (c == ' ') {
      ++fc;
    } else {
      control(c, fc, first);
      ++fc;
    }
  }
  if (!stopped_ && items_.size() > lineFirstItem_) finishLine();
  pap_ = nullptr;
}

// Places the word from `first` up to `withSpace` (its following space included, if any).
void WriteLayouter::word(std::uint32_t first, std::uint32_t withSpace) {
  const Size extent = measure_.textExtent(file_.text(first, withSpace - first));
  if (x_ + extent.cx > right_) finishLine();
  if (stopped_) return;

  const std::int32_t h = extent.cy;
  const std::int32_t v = chp_->raised() ? -(h / 3) : chp_->lowered() ? h / 4 : 0;
  lineHeight_ = std::max(lineHeight_, h - v);
  largestLowering_ = std::max(largestLowering_, v);
  const std::int32_t baseline = y_ + paragraphLineHeight_ - lineDescent_ + v;

  const bool extend = !beginItem_ && !fontChanged_ && items_.size() > lineFirstItem_ &&
                      withSpace - items_.back().fc <= 0xFFFF;
  if (extend) {
    items_.back().length = static_cast<std::uint16_t>(withSpace - items_.back().fc);
  } else {
    const std::uint32_t length = std::min<std::uint32_t>(withSpace - first, 0xFFFF);
    addItem({x_, baseline, first, static_cast<std::uint16_t>(length),
             static_cast<std::uint16_t>(kWriteText | (fontChanged_ ? kWriteNewFont : 0))});
    fontChanged_ = false;
    beginItem_ = false;
  }
  x_ += extent.cx;
}

void WriteLayouter::control(std::uint8_t c, std::uint32_t fc, std::uint32_t paragraphStart) {
  // A control character right after a space takes the trailing space off the line's last item.
  if (fc > paragraphStart && at(fc - 1) == ' ' && items_.size() > lineFirstItem_) {
    WriteItem& last = items_.back();
    if ((last.flags & kWriteKindMask) == kWriteText && last.length > 0 &&
        at(last.fc + last.length - 1) == ' ') {
      --last.length;
    }
  }
  beginItem_ = true;
  switch (c) {
    case '\t':
      tab();
      break;
    case '\f': {
      finishLine();
      if (stopped_) return;
      const std::int32_t lineY = (y_ + y_ + paragraphLineHeight_) / 2;
      addItem({kWriteXOrigin, lineY, static_cast<std::uint32_t>(kWriteXOrigin + textWidthUnits()),
               0, kWriteLine});
      alignFirstItem_ = items_.size();  // the rule spans the text width: never centred or moved
      finishLine();
      break;
    }
    case '\r':
      finishLine();
      break;
    case '\n':
      if (fc == kWriteTextStart || at(fc - 1) != '\r') finishLine();
      break;
    default:
      break;
  }
}

void WriteLayouter::tab() {
  const std::int32_t twips = (x_ - kWriteXOrigin) * kTwipsPerUnit;
  bool found = false;
  for (const TabStop& stop : pap_->tabStops()) {
    if (stop.position > twips) {
      x_ = kWriteXOrigin + stop.position / kTwipsPerUnit;
      found = true;
      break;
    }
  }
  if (!found) x_ = kWriteXOrigin + (twips / kDefaultTabTwips + 1) * kDefaultTabUnits;
  if (x_ > right_) finishLine();
  alignFirstItem_ = items_.size();
}

void WriteLayouter::beginLine() {
  lineHeight_ = paragraphLineHeight_;
  largestLowering_ = 0;
  lineDescent_ = metrics_.descent;
  x_ = left_;
  lineFirstItem_ = alignFirstItem_ = items_.size();
  beginItem_ = true;
}

void WriteLayouter::finishLine() {
  const std::int32_t free = right_ - x_;
  std::int32_t shift = 0;
  if (pap_->justification() == ParagraphProperties::Centred)
    shift = free / 2;
  else if (pap_->justification() == ParagraphProperties::Right)
    shift = free;
  for (std::size_t i = alignFirstItem_; i < items_.size(); ++i) items_[i].x += shift;
  if (lineHeight_ > paragraphLineHeight_) {
    const std::int32_t down = lineHeight_ - paragraphLineHeight_;
    for (std::size_t i = lineFirstItem_; i < items_.size(); ++i) items_[i].y += down;
  }
  y_ += lineHeight_ + largestLowering_;
  if (y_ > kWriteLastY) stopped_ = true;
  beginLine();
}

void WriteLayouter::pictureParagraph(const ParagraphProperties& pap, std::uint32_t first,
                                     std::uint32_t end) {
  // Picture header: 0 mm (2), xExt, yExt, hMF, 8 dxaOffset, 10 dxaSize, 12 dyaSize, ...,
  // 36 mx, 38 my (scales in thousandths); the picture's own data follows at 40.
  ByteReader in(file_.bytes());
  in.seek(first + 8);
  const std::int16_t offset = in.i16le();
  const std::uint16_t widthTwips = in.u16le();
  const std::uint16_t heightTwips = in.u16le();
  in.seek(first + 36);
  const std::uint16_t scaleX = in.u16le();
  const std::uint16_t scaleY = in.u16le();
  if (!in.ok()) return;

  const auto scaled = [](std::uint16_t twips, std::uint16_t scale) {
    return static_cast<std::int32_t>(std::lround(static_cast<double>(twips) * scale / 15000.0));
  };
  const std::int32_t width = scaled(widthTwips, scaleX);
  const std::int32_t height = scaled(heightTwips, scaleY);
  const std::int32_t available =
      (file_.section().textWidth - pap.rightIndent() - pap.leftIndent()) / kTwipsPerUnit;
  std::int32_t x = pap.leftIndent() / kTwipsPerUnit;
  const auto jc = pap.justification();
  if ((jc == ParagraphProperties::Centred || jc == ParagraphProperties::Right) &&
      width <= available) {
    x += jc == ParagraphProperties::Centred ? (available - width) / 2 : available - width;
  } else if (offset >= pap.leftIndent()) {
    x = offset / kTwipsPerUnit;
  }
  addItem({x, y_, first, static_cast<std::uint16_t>(std::min<std::uint32_t>(end - first, 0xFFFF)),
           kWritePicture});
  y_ += height;
}

void WriteLayouter::addItem(const WriteItem& item) {
  if (full_) return;
  if (items_.size() == items_.capacity()) {
    try {
      items_.reserve(items_.capacity() + kItemGrowth);
    } catch (const std::bad_alloc&) {
      full_ = true;
      return;
    }
  }
  items_.push_back(item);
}

}  // namespace

WriteLayout layoutWriteDocument(const WriteFile& file, Canvas& measure) {
  return WriteLayouter(file, measure).run();
}

}  // namespace kenmo
