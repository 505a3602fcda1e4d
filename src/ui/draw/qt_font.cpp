#include "ui/draw/qt_font.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "ui/draw/font_face_match.h"

namespace kenmo {
namespace {

constexpr int kMaxPixelSize = 2000;  // larger glyphs cost memory and show nothing useful
constexpr int kNormalWeight = 400;   // what a weight of 0 ("don't care") is drawn at

QFont baseFont(const Font& font) {
  QFont q;
  // A face the machine lacks becomes fontconfig's closest installed face of the same kind; Qt's
  // own fallback would follow the style hint alone, and a "don't care" family hints sans.
  const QString installed = installedFamilyFor(font);
  if (!installed.isEmpty()) q.setFamily(installed);
  int pitch = font.pitchAndFamily & 0x03;
  int family = font.pitchAndFamily & 0xF0;
  if (!installed.isEmpty() && *genericFamilyOf(font) == '\0') {
    q.setStyleHint(QFont::AnyStyle);
  } else if (pitch == kFixedPitch || family == kFamilyModern) {
    q.setStyleHint(QFont::Monospace);
    if (font.faceName.empty()) q.setFamilies({"DejaVu Sans Mono", "Liberation Mono", "monospace"});
  } else if (family == kFamilyRoman) {
    q.setStyleHint(QFont::Serif);
    if (font.faceName.empty()) q.setFamilies({"DejaVu Serif", "Liberation Serif", "serif"});
  } else {
    q.setStyleHint(family == kFamilyScript ? QFont::Cursive : QFont::SansSerif);
    if (font.faceName.empty()) q.setFamilies({"DejaVu Sans", "Liberation Sans", "sans-serif"});
  }
  const int weight = font.weight == 0 ? kNormalWeight : font.weight;
  q.setWeight(static_cast<QFont::Weight>(std::clamp(weight, 1, 1000)));
  q.setItalic(font.italic);
  q.setUnderline(font.underline);
  q.setStrikeOut(font.strikeOut);
  q.setKerning(false);
  q.setStyleStrategy(QFont::PreferDefault);
  return q;
}

int pixelSize(double pixels) {
  return static_cast<int>(std::clamp(std::lround(pixels), 1L, static_cast<long>(kMaxPixelSize)));
}

}  // namespace

QFont qtFontFor(const Font& font, double unitX, double unitY) {
  QFont q = baseFont(font);
  constexpr int kProbe = 100;
  q.setPixelSize(kProbe);
  QFontMetricsF probe(q);
  double cell = font.height == 0 ? 16.0 : std::abs(static_cast<double>(font.height));
  // A cell height includes the internal leading; a character height is the em.
  double em = font.height < 0 ? cell : cell * kProbe / std::max(1.0, probe.height());
  double emPixels = em * unitY;
  q.setPixelSize(pixelSize(emPixels));

  double naturalWidth = probe.averageCharWidth() * emPixels / kProbe;
  double wantedWidth = font.width != 0 ? std::abs(static_cast<double>(font.width)) * unitX
                                       : naturalWidth * (unitY > 0 ? unitX / unitY : 1.0);
  if (naturalWidth > 0 && std::abs(wantedWidth - naturalWidth) > 0.01 * naturalWidth) {
    q.setStretch(
        std::clamp(static_cast<int>(std::lround(100.0 * wantedWidth / naturalWidth)), 1, 4000));
  }
  return q;
}

}  // namespace kenmo
