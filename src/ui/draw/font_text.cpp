/*
 * Turns text bytes into Unicode according to the character set of the font they are drawn with.
 * fontText() chooses the route: Windows-1252 for the Western sets, the table or the raw bytes for
 * the symbol set, a Qt decoder for sets listed in kCodePages, and plain ASCII when no decoder is
 * to be had. Bytes without a character become kNoGlyph in the table and ASCII routes, so they stay
 * visible in the drawn text.
 */
#include "ui/draw/font_text.h"

#include <QByteArray>
#include <QStringDecoder>
#include <array>

#include "platform/cp1252.h"
#include "ui/draw/font_face_match.h"

namespace kenmo {
namespace {

// The Symbol face's encoding from 0x20: each byte's character, 0 where the face has none.
constexpr std::array<char16_t, 224> kSymbolFromSpace = {
    // 0x20
    u' ', u'!', u'\u2200', u'#', u'\u2203', u'%', u'&', u'\u220B', u'(', u')', u'\u2217', u'+',
    u',', u'\u2212', u'.', u'/',
    // 0x30
    u'0', u'1', u'2', u'3', u'4', u'5', u'6', u'7', u'8', u'9', u':', u';', u'<', u'=', u'>', u'?',
    // 0x40
    u'\u2245', u'\u0391', u'\u0392', u'\u03A7', u'\u0394', u'\u0395', u'\u03A6', u'\u0393',
    u'\u0397', u'\u0399', u'\u03D1', u'\u039A', u'\u039B', u'\u039C', u'\u039D', u'\u039F',
    // 0x50
    u'\u03A0', u'\u0398', u'\u03A1', u'\u03A3', u'\u03A4', u'\u03A5', u'\u03C2', u'\u03A9',
    u'\u039E', u'\u03A8', u'\u0396', u'[', u'\u2234', u']', u'\u22A5', u'_',
    // 0x60
    u'\u203E', u'\u03B1', u'\u03B2', u'\u03C7', u'\u03B4', u'\u03B5', u'\u03C6', u'\u03B3',
    u'\u03B7', u'\u03B9', u'\u03D5', u'\u03BA', u'\u03BB', u'\u03BC', u'\u03BD', u'\u03BF',
    // 0x70
    u'\u03C0', u'\u03B8', u'\u03C1', u'\u03C3', u'\u03C4', u'\u03C5', u'\u03D6', u'\u03C9',
    u'\u03BE', u'\u03C8', u'\u03B6', u'{', u'|', u'}', u'\u223C', 0,
    // 0x80 to 0x9F: none
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
    // 0xA0
    u'\u20AC', u'\u03D2', u'\u2032', u'\u2264', u'\u2044', u'\u221E', u'\u0192', u'\u2663',
    u'\u2666', u'\u2665', u'\u2660', u'\u2194', u'\u2190', u'\u2191', u'\u2192', u'\u2193',
    // 0xB0
    u'\u00B0', u'\u00B1', u'\u2033', u'\u2265', u'\u00D7', u'\u221D', u'\u2202', u'\u2022',
    u'\u00F7', u'\u2260', u'\u2261', u'\u2248', u'\u2026', u'\u23D0', u'\u23AF', u'\u21B5',
    // 0xC0
    u'\u2135', u'\u2111', u'\u211C', u'\u2118', u'\u2297', u'\u2295', u'\u2205', u'\u2229',
    u'\u222A', u'\u2283', u'\u2287', u'\u2284', u'\u2282', u'\u2286', u'\u2208', u'\u2209',
    // 0xD0
    u'\u2220', u'\u2207', u'\u00AE', u'\u00A9', u'\u2122', u'\u220F', u'\u221A', u'\u22C5',
    u'\u00AC', u'\u2227', u'\u2228', u'\u21D4', u'\u21D0', u'\u21D1', u'\u21D2', u'\u21D3',
    // 0xE0
    u'\u25CA', u'\u2329', u'\u00AE', u'\u00A9', u'\u2122', u'\u2211', u'\u239B', u'\u239C',
    u'\u239D', u'\u23A1', u'\u23A2', u'\u23A3', u'\u23A7', u'\u23A8', u'\u23A9', u'\u23AA',
    // 0xF0
    0, u'\u232A', u'\u222B', u'\u2320', u'\u23AE', u'\u2321', u'\u239E', u'\u239F', u'\u23A0',
    u'\u23A4', u'\u23A5', u'\u23A6', u'\u23AB', u'\u23AC', u'\u23AD', 0};

struct CodePage {
  std::uint8_t charSet;
  const char* name;
};

// The names are looked up by QStringDecoder. Which of them it knows depends on how Qt was built,
// so fontText() checks the decoder before using it. A character set may appear once here, as the
// search stops at the first hit.
constexpr CodePage kCodePages[] = {
    {128, "Shift_JIS"},    {129, "windows-949"},  {130, "x-Johab"},      {134, "GBK"},
    {136, "Big5"},         {161, "windows-1253"}, {162, "windows-1254"}, {163, "windows-1258"},
    {177, "windows-1255"}, {178, "windows-1256"}, {186, "windows-1257"}, {204, "windows-1251"},
    {222, "windows-874"},  {238, "windows-1250"}, {77, "macintosh"},     {255, "IBM437"},
};

// A font without a face name counts as Symbol. The whole name has to match, so a longer name that
// merely begins with "Symbol" does not.
bool isSymbolFace(const std::string& face) {
  return face.empty() || QString::fromStdString(face).compare("Symbol", Qt::CaseInsensitive) == 0;
}

// Gives one character for each byte: 0x61 reads entry 0x41 of the table, the Greek small alpha.
QString symbolText(std::string_view bytes) {
  QString out;
  out.reserve(static_cast<qsizetype>(bytes.size()));
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    // The table starts at 0x20, so lower bytes must not index it. The highest byte, 0xFF, reads
    // entry 223, the last one.
    const char16_t u = b >= 0x20 ? kSymbolFromSpace[b - 0x20] : 0;
    out.append(QChar(u != 0 ? u : kNoGlyph));
  }
  return out;
}

// Works byte by byte, so a double-byte character with both bytes above 0x7F shows as two squares.
QString asciiOnly(std::string_view bytes) {
  QString out;
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    out.append(QChar(b < 0x80 ? char16_t{b} : kNoGlyph));
  }
  return out;
}

}  // namespace

QString fontText(std::string_view bytes, const Font& font) {
  if (font.charSet == kAnsiCharSet || font.charSet == kDefaultCharSet) {
    return QString::fromStdString(cp1252ToUtf8(bytes));
  }
  if (font.charSet == kSymbolCharSet) {
    // Tested before the installed check, so text in the Symbol face becomes real Unicode
    // characters even on a machine that has a face of that name.
    if (isSymbolFace(font.faceName)) return symbolText(bytes);
    if (familyIsInstalled(cp1252ToUtf8(font.faceName))) {
      QString out;
      // The cast to unsigned char comes first because plain char may be signed: 0xE1 must become
      // U+00E1, not U+FFE1.
      for (char c : bytes) out.append(QChar(char16_t{static_cast<unsigned char>(c)}));
      return out;
    }
    QString out;
    // Spaces stay blank so that the gaps between words survive.
    for (char c : bytes) out.append(QChar(c == ' ' ? u' ' : kNoGlyph));
    return out;
  }
  for (const CodePage& page : kCodePages) {
    if (page.charSet != font.charSet) continue;
    QStringDecoder decoder(page.name);
    // Leaves the loop for the ASCII fallback below, the same end as for a set that is not in the
    // table.
    if (!decoder.isValid()) break;
    // In a double-byte set two bytes can give one character, so the result may be shorter than the
    // input.
    return decoder(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  }
  return asciiOnly(bytes);
}

}  // namespace kenmo
