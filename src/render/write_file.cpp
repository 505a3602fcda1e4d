// Windows Write files: 128-byte pages, all numbers little-endian, fc = byte offset in the file.
//
// Header (page 0):
//   0  2 wIdent   0xBE31, or 0xBE32 when OLE objects may be present
//   4  2 wTool    0xAB00
//   14 4 fcMac    end of the text, which runs from fc 128
//   18 2 pnPara   first paragraph property page (end of the character property pages)
//   20 2 pnFntb   end of the paragraph property pages
//   22 2 pnSep    section property page
//   24 2 pnSetb   section table page; equal to pnSep when there are no section properties
//   28 2 pnFfntb  font table page
//   96 2 pnMac    number of pages, never 0 (0 marks a file of the word processor Write came
//                 from: its header holds a style-sheet path where Write's page numbers are,
//                 so its pages cannot be read by these rules and it is refused)
// Character property pages start at page (fcMac + 127) / 128. A property page:
//   0   4 fc of its first character
//   4   6 x n entries: fcLim (4), offset of the property counted from byte 4 (2)
//   127 1 n
// A property is a count byte and that many bytes, copied over the defaults from byte 0. An offset
// outside the page (0xFFFF in practice) means the defaults; a count is cut at the page's end and
// at the property's size; a count of entries is cut at the 20 that fit in a page.
// Section properties (page pnSep): a count byte n, two reserved bytes, then the words page
// height (3), page width (5), first page number (7), top margin (9), text height (11), left
// margin (13), text width (15). Words beyond byte n keep their defaults.
// Font table: a 16-bit count, then entries of a 16-bit size (0xFFFF: continued on the next
// page, 0: end), a family byte and a NUL-terminated face name.
#include "render/write_file.h"

#include <algorithm>
#include <numeric>

#include "platform/byte_reader.h"

namespace kenmo {
namespace {

constexpr std::size_t kMaxEntriesPerPage = (kWritePageSize - 4 - 1) / 6;
constexpr std::uint16_t kContinuedOnNextPage = 0xFFFF;

std::size_t pageCount(std::span<const std::uint8_t> file) {
  return file.size() / kWritePageSize;
}

}  // namespace

std::optional<WriteHeader> readWriteHeader(std::span<const std::uint8_t> file) {
  if (file.size() <= kWritePageSize) return std::nullopt;
  ByteReader in(file);
  WriteHeader h;
  h.ident = in.u16le();
  in.seek(4);
  h.tool = in.u16le();
  in.seek(14);
  h.fcMac = in.u32le();
  h.pnPara = in.u16le();
  h.pnFntb = in.u16le();
  h.pnSep = in.u16le();
  h.pnSetb = in.u16le();
  in.seek(28);
  h.pnFfntb = in.u16le();
  in.seek(96);
  h.pnMac = in.u16le();
  if (!in.ok() || (h.ident != 0xBE31 && h.ident != 0xBE32) || h.tool != 0xAB00 || h.pnMac == 0) {
    return std::nullopt;
  }
  return h;
}

ParagraphProperties::ParagraphProperties() {
  bytes[0] = 61;
  bytes[2] = 30;
  bytes[10] = 240;  // line spacing 240 twips
}

std::vector<TabStop> ParagraphProperties::tabStops() const {
  std::vector<TabStop> stops;
  for (std::size_t i = 0; i < 14; ++i) {
    std::int16_t position = word(22 + 4 * i);
    if (position == 0) break;
    stops.push_back({position});
  }
  return stops;
}

WritePropertyPages::WritePropertyPages(std::span<const std::uint8_t> file, std::size_t firstPage,
                                       std::size_t endPage)
    : file_(file) {
  endPage = std::min(endPage, pageCount(file));
  for (std::size_t pn = firstPage; pn < endPage; ++pn) {
    ByteReader in(file);
    in.seek(pn * kWritePageSize);
    pages_.push_back({in.u32le(), pn * kWritePageSize});
  }
  // Pages need not be in order of their first positions; sorting them with a running maximum of
  // the page index answers "the last page not beyond fc" by binary search.
  std::vector<std::size_t> order(pages_.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
    return pages_[a].fcFirst < pages_[b].fcFirst;
  });
  for (std::size_t i : order) {
    keys_.push_back(pages_[i].fcFirst);
    latest_.push_back(latest_.empty() ? i : std::max(latest_.back(), i));
  }
}

std::optional<WritePropertyPages::Run> WritePropertyPages::find(std::uint32_t fc) const {
  auto after = std::upper_bound(keys_.begin(), keys_.end(), fc);
  if (after == keys_.begin()) return std::nullopt;
  const Page& page = pages_[latest_[static_cast<std::size_t>(after - keys_.begin()) - 1]];
  std::span<const std::uint8_t> bytes = file_.subspan(page.offset, kWritePageSize);
  ByteReader in(bytes);
  const std::size_t entries = std::min<std::size_t>(bytes[kWritePageSize - 1], kMaxEntriesPerPage);
  for (std::size_t i = 0; i < entries; ++i) {
    in.seek(4 + 6 * i);
    const std::uint32_t fcLim = in.u32le();
    const std::size_t at = 4 + std::size_t{in.u16le()};
    if (fcLim <= fc) continue;
    Run run;
    run.fcLim = fcLim;
    if (at < kWritePageSize - 1) {
      const std::size_t count = std::min<std::size_t>(bytes[at], kWritePageSize - at - 1);
      run.property = bytes.subspan(at + 1, count);
    }
    return run;
  }
  return std::nullopt;
}

void WriteFile::readSection(std::span<const std::uint8_t> file, std::size_t page) {
  struct Field {
    std::size_t offset;
    std::int16_t SectionProperties::*member;
  };
  static constexpr Field kFields[] = {
      {3, &SectionProperties::pageHeight},      {5, &SectionProperties::pageWidth},
      {7, &SectionProperties::firstPageNumber}, {9, &SectionProperties::topMargin},
      {11, &SectionProperties::textHeight},     {13, &SectionProperties::leftMargin},
      {15, &SectionProperties::textWidth}};
  ByteReader in(file);
  const std::size_t start = page * kWritePageSize;
  in.seek(start);
  const std::size_t used = in.u8();  // bytes after the count
  for (const Field& f : kFields) {
    if (f.offset + 1 > used) break;
    in.seek(start + f.offset);
    const std::int16_t value = in.i16le();
    if (!in.ok()) break;
    section_.*f.member = value;
  }
}

WriteFile::WriteFile(std::span<const std::uint8_t> file, const WriteHeader& header)
    : file_(file), header_(header) {
  textEnd_ = static_cast<std::uint32_t>(
      std::clamp<std::uint64_t>(header.fcMac, kWriteTextStart, file.size()));
  const std::size_t firstCharacterPage = (std::uint64_t{header.fcMac} + 127) / kWritePageSize;
  characters_ = WritePropertyPages(file, firstCharacterPage, header.pnPara);
  paragraphs_ = WritePropertyPages(file, header.pnPara, header.pnFntb);

  if (header.pnSetb != header.pnSep && header.pnSep < pageCount(file))
    readSection(file, header.pnSep);

  if (header.pnFfntb != header.pnMac && header.pnFfntb < pageCount(file)) {
    hasFontTable_ = true;
    ByteReader in(file);
    std::size_t pos = std::size_t{header.pnFfntb} * kWritePageSize;
    in.seek(pos);
    const std::uint16_t count = in.u16le();
    pos += 2;
    while (fonts_.size() < count && in.ok()) {
      in.seek(pos);
      const std::uint16_t size = in.u16le();
      if (!in.ok() || size == 0) break;
      if (size == kContinuedOnNextPage) {
        pos = (pos / kWritePageSize + 1) * kWritePageSize;
        continue;
      }
      WriteFontEntry entry;
      entry.family = in.u8();
      for (std::size_t i = 1; i < size && in.remaining() > 0; ++i) {
        const char c = static_cast<char>(in.u8());
        if (c == '\0') break;
        entry.faceName.push_back(c);
      }
      fonts_.push_back(std::move(entry));
      pos += 2 + std::size_t{size};
    }
  }
}

std::string_view WriteFile::text(std::uint32_t fc, std::size_t length) const {
  if (fc >= file_.size()) return {};
  std::span<const std::uint8_t> bytes = file_.subspan(fc, std::min(length, file_.size() - fc));
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

CharacterProperties WriteFile::characterProperties(std::uint32_t fc, std::uint32_t& runEnd) const {
  CharacterProperties chp;
  std::optional<WritePropertyPages::Run> run = characters_.find(fc);
  if (!run) {
    runEnd = fc + 1;
    return chp;
  }
  runEnd = run->fcLim;
  std::copy_n(run->property.begin(), std::min(run->property.size(), chp.bytes.size()),
              chp.bytes.begin());
  return chp;
}

std::optional<ParagraphProperties> WriteFile::paragraphProperties(std::uint32_t fc,
                                                                  std::uint32_t& fcLim) const {
  std::optional<WritePropertyPages::Run> run = paragraphs_.find(fc);
  if (!run) return std::nullopt;
  fcLim = run->fcLim;
  ParagraphProperties pap;
  std::copy_n(run->property.begin(), std::min(run->property.size(), pap.bytes.size()),
              pap.bytes.begin());
  return pap;
}

Font WriteFile::font(const CharacterProperties& chp) const {
  Font f;
  f.height = -(chp.halfPoints() * 2 / 3);
  f.weight = chp.bold() ? 700 : 400;
  f.italic = chp.italic();
  f.underline = chp.underline();
  f.charSet = 1;
  const std::size_t number = static_cast<std::size_t>(chp.fontNumber());
  if (number < fonts_.size()) {
    f.pitchAndFamily = fonts_[number].family | 0x04;
    f.faceName = fonts_[number].faceName;
  } else {
    f.pitchAndFamily = 0x04;
  }
  return f;
}

}  // namespace kenmo
