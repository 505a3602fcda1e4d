// A Windows Write file held in memory: its header, the character and paragraph property pages,
// the section properties and the font table, as the Write layout and drawing read them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas_types.h"

namespace kenmo {

inline constexpr std::size_t kWritePageSize = 128;
inline constexpr std::uint32_t kWriteTextStart = 128;

struct WriteHeader {
  std::uint16_t ident = 0;  // 0xBE31, or 0xBE32 when OLE objects may be present
  std::uint16_t tool = 0;   // 0xAB00
  std::uint32_t fcMac = 0;  // end of the text
  std::uint16_t pnPara = 0;
  std::uint16_t pnFntb = 0;
  std::uint16_t pnSep = 0;
  std::uint16_t pnSetb = 0;
  std::uint16_t pnFfntb = 0;
  std::uint16_t pnMac = 0;
};

// The header of `file`; nullopt when the file is 128 bytes or less or the header is not Write's.
std::optional<WriteHeader> readWriteHeader(std::span<const std::uint8_t> file);

// Character properties: 6 bytes over the defaults.
struct CharacterProperties {
  std::array<std::uint8_t, 6> bytes{1, 0, 24, 0, 0, 0};

  bool bold() const { return bytes[1] & 0x01; }
  bool italic() const { return bytes[1] & 0x02; }
  int fontNumber() const { return (bytes[1] >> 2) | ((bytes[4] & 0x03) << 6); }
  int halfPoints() const { return bytes[2]; }
  bool underline() const { return bytes[3] & 0x01; }
  bool lowered() const { return bytes[5] & 0x80; }
  bool raised() const { return bytes[5] != 0 && !lowered(); }
  friend bool operator==(const CharacterProperties&, const CharacterProperties&) = default;
};

struct TabStop {
  std::int16_t position = 0;  // twips
};

// Paragraph properties: 78 bytes over the defaults.
struct ParagraphProperties {
  std::array<std::uint8_t, 78> bytes{};
  ParagraphProperties();

  enum Justification { Left = 0, Centred = 1, Right = 2, Both = 3 };
  Justification justification() const { return static_cast<Justification>(bytes[1] & 0x03); }
  std::int16_t rightIndent() const { return word(4); }
  std::int16_t leftIndent() const { return word(6); }
  std::int16_t firstLineIndent() const { return word(8); }
  std::int16_t lineSpacing() const { return word(10); }
  bool runningHead() const { return bytes[16] & 0x07; }
  bool picture() const { return bytes[16] & 0x10; }
  // The tab stops in use (a position of 0 ends the list), at most 14.
  std::vector<TabStop> tabStops() const;

 private:
  std::int16_t word(std::size_t offset) const {
    return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
  }
};

// The section properties the layout uses, in twips.
struct SectionProperties {
  std::int16_t pageHeight = 15840;
  std::int16_t pageWidth = 12240;
  std::int16_t firstPageNumber = -1;
  std::int16_t topMargin = 1440;
  std::int16_t textHeight = 12960;
  std::int16_t leftMargin = 1800;
  std::int16_t textWidth = 8640;
};

struct WriteFontEntry {
  std::uint8_t family = 0;
  std::string faceName;
};

// The property pages from one page up to (not including) another.
class WritePropertyPages {
 public:
  WritePropertyPages() = default;
  WritePropertyPages(std::span<const std::uint8_t> file, std::size_t firstPage,
                     std::size_t endPage);

  struct Run {
    std::span<const std::uint8_t> property;  // the bytes copied over the defaults
    std::uint32_t fcLim = 0;                 // the first position after the run
  };
  // The run holding position `fc`: in the last page whose first position is not beyond it, the
  // first entry whose limit is beyond it. nullopt when there is none.
  std::optional<Run> find(std::uint32_t fc) const;

 private:
  struct Page {
    std::uint32_t fcFirst;
    std::size_t offset;
  };
  std::span<const std::uint8_t> file_;
  std::vector<Page> pages_;          // in file order
  std::vector<std::uint32_t> keys_;  // fcFirst of the pages sorted ascending
  std::vector<std::size_t> latest_;  // latest_[i]: the highest page index among keys_[0..i]
};

class WriteFile {
 public:
  // `file` must outlive this object; `header` is readWriteHeader(file).
  WriteFile(std::span<const std::uint8_t> file, const WriteHeader& header);

  const WriteHeader& header() const { return header_; }
  std::span<const std::uint8_t> bytes() const { return file_; }
  // The characters from `fc` (Windows-1252), cut at the end of the file.
  std::string_view text(std::uint32_t fc, std::size_t length) const;
  // The end of the text that the file really holds.
  std::uint32_t textEnd() const { return textEnd_; }
  const SectionProperties& section() const { return section_; }
  bool hasFontTable() const { return hasFontTable_; }
  const std::vector<WriteFontEntry>& fonts() const { return fonts_; }

  // The character run at `fc` (the default properties up to fc + 1 when none is found).
  CharacterProperties characterProperties(std::uint32_t fc, std::uint32_t& runEnd) const;
  // The paragraph at `fc`; nullopt when its properties cannot be found.
  std::optional<ParagraphProperties> paragraphProperties(std::uint32_t fc,
                                                         std::uint32_t& fcLim) const;
  // The font a run is drawn in.
  Font font(const CharacterProperties& chp) const;

 private:
  // The section properties of page `page` over the defaults.
  void readSection(std::span<const std::uint8_t> file, std::size_t page);

  std::span<const std::uint8_t> file_;
  WriteHeader header_;
  std::uint32_t textEnd_ = kWriteTextStart;
  WritePropertyPages characters_;
  WritePropertyPages paragraphs_;
  SectionProperties section_;
  bool hasFontTable_ = false;
  std::vector<WriteFontEntry> fonts_;
};

}  // namespace kenmo
