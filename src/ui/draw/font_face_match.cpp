/*
 * Asks fontconfig which installed family should stand in for a logical font, and whether a family
 * of a given name is installed. installedFamilyFor() turns the font's pitch, family and character
 * set into hints for matchedFamily(), which runs the full substitution; familyIsInstalled() goes
 * through matchesExactly(), which leaves the configured substitutes out. Both public lookups keep
 * their answers in a static cache under a mutex, so fontconfig is asked once for a given key.
 */
#include "ui/draw/font_face_match.h"

#include <fontconfig/fontconfig.h>

#include <QHash>
#include <mutex>
#include <string>

#include "platform/cp1252.h"

namespace kenmo {
namespace {

// Ties the release of a pattern to its scope, so the early returns below free it too.
struct PatternDeleter {
  void operator()(FcPattern* p) const {
    if (p) FcPatternDestroy(p);
  }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

// The pointer is borrowed from `s` and holds only as long as that string lives unchanged.
const FcChar8* fcString(const std::string& s) {
  return reinterpret_cast<const FcChar8*>(s.c_str());
}

QString matchedFamily(const std::string& face, const char* generic, const char* lang) {
  Pattern pattern(FcPatternCreate());
  if (!pattern) return {};
  FcPatternAddString(pattern.get(), FC_FAMILY, fcString(face));
  // Appended after the name, so the name's own configured substitutes come first; fontconfig
  // appends the generic family it knows the name by only after this one, and a file that says
  // what kind its font is knows best.
  if (*generic) FcPatternAddString(pattern.get(), FC_FAMILY, fcString(generic));
  if (*lang) FcPatternAddString(pattern.get(), FC_LANG, fcString(lang));
  // The configured substitutions come first, then the defaults for what is still unset, and only
  // then the match; FcFontMatch expects a pattern prepared by both.
  if (!FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern)) return {};
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  FcChar8* family = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch) {
    return {};
  }
  // `family` points into `match`, so the text is copied into a QString before the pattern is
  // destroyed.
  return QString::fromUtf8(reinterpret_cast<const char*>(family));
}

}  // namespace

const char* genericFamilyOf(const Font& font) {
  // The low two bits hold the pitch and the high four the family. The pitch decides only when the
  // family is none of the known kinds.
  const int pitch = font.pitchAndFamily & 0x03;
  switch (font.pitchAndFamily & 0xF0) {
    case kFamilyRoman:
      return "serif";
    case kFamilySwiss:
      return "sans-serif";
    case kFamilyModern:
      return "monospace";
    case kFamilyScript:
      return "cursive";
    case kFamilyDecorative:
      return "fantasy";
    default:
      return pitch == kFixedPitch ? "monospace" : "";
  }
}

// A set shared by several languages is represented by one of them: 186 gives "lt" and 238 gives
// "pl". An empty result means that no language is added to the pattern.
const char* languageOfCharSet(std::uint8_t charSet) {
  switch (charSet) {
    case 128:
      return "ja";
    case 129:
    case 130:
      return "ko";
    case 134:
      return "zh-cn";
    case 136:
      return "zh-tw";
    case 161:
      return "el";
    case 162:
      return "tr";
    case 163:
      return "vi";
    case 177:
      return "he";
    case 178:
      return "ar";
    case 186:
      return "lt";
    case 204:
      return "ru";
    case 222:
      return "th";
    case 238:
      return "pl";
    default:
      return "";
  }
}

QString installedFamilyFor(const Font& font) {
  if (font.faceName.empty()) return {};
  const std::string face = cp1252ToUtf8(font.faceName);
  const char* generic = genericFamilyOf(font);
  const char* lang = languageOfCharSet(font.charSet);
  // The line breaks keep the three parts apart, so different combinations do not run together into
  // one key. The hints belong in the key because the same face can match differently with them.
  const QString key = QString::fromStdString(face + '\n' + generic + '\n' + lang);
  static std::mutex mutex;
  static QHash<QString, QString> cache;
  // Held through the match as well, so two threads do not work out the same key at once.
  std::lock_guard lock(mutex);
  auto found = cache.constFind(key);
  if (found != cache.constEnd()) return *found;
  QString family = matchedFamily(face, generic, lang);
  // An empty answer is cached too. Fonts installed while the program runs do not change an answer
  // already given.
  cache.insert(key, family);
  return family;
}

namespace {

bool matchesExactly(const std::string& face) {
  // Matched with no substitution: the answer is the installed family nearest the name.
  Pattern pattern(FcPatternCreate());
  if (!pattern) return false;
  FcPatternAddString(pattern.get(), FC_FAMILY, fcString(face));
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  Pattern match(FcFontMatch(nullptr, pattern.get(), &result));
  FcChar8* family = nullptr;
  // FcFontMatch gives the nearest font even when the name is unknown, so the result has to be
  // compared by name. A font may carry several family names, hence the walk over the index until
  // fontconfig reports no further one.
  for (int i = 0; match && FcPatternGetString(match.get(), FC_FAMILY, i, &family) == FcResultMatch;
       ++i) {
    if (FcStrCmpIgnoreCase(family, fcString(face)) == 0) return true;
  }
  return false;
}

}  // namespace

bool familyIsInstalled(std::string_view faceUtf8) {
  if (faceUtf8.empty()) return false;
  const std::string face(faceUtf8);
  static std::mutex mutex;
  static QHash<QString, bool> cache;
  const QString key = QString::fromStdString(face);
  std::lock_guard lock(mutex);
  auto found = cache.constFind(key);
  if (found != cache.constEnd()) return *found;
  const bool installed = matchesExactly(face);
  // A negative answer is kept as well, so a missing face costs one match and not one for each text
  // drawn.
  cache.insert(key, installed);
  return installed;
}

}  // namespace kenmo
