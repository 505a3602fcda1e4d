/*
 * Asks for fonts the way old documents name them and checks what this machine draws instead. A
 * request built by face() goes through installedFamilyFor() to a family name, and through
 * qtFontFor() to a QFont whose real match is read back with QFontInfo. The expected families are
 * not written down but looked up at run time from the generic names, so the tests hold on machines
 * with different fonts installed. A last table turns bytes into text according to the character
 * set and face of the font.
 */
#include "ui/draw/font_face_match.h"

#include <gtest/gtest.h>

#include <QFontInfo>

#include "gui_app.h"
#include "ui/draw/font_text.h"
#include "ui/draw/qt_font.h"

namespace kenmo {
namespace {

// The weight stays at the default of Font, so tests about weight build their own request instead.
Font face(std::string name, std::uint8_t pitchAndFamily = 0, std::uint8_t charSet = 0) {
  Font f;
  f.height = 20;
  f.faceName = std::move(name);
  f.pitchAndFamily = pitchAndFamily;
  f.charSet = charSet;
  return f;
}

// The family fontconfig gives a generic name on this machine.
QString genericMatch(const char* generic) {
  return installedFamilyFor(face(generic));
}

TEST(FontFaceMatch, MissingFacesBecomeAnInstalledFaceOfTheSameKind) {
  struct Row {
    const char* name;
    std::uint8_t pitchAndFamily;
    const char* kind;  // the generic family the face must match like
    const char* notKind;
  };
  // Faces that Linux machines lack; with "don't care" the name alone tells the kind.
  const Row rows[] = {
      {"Times New Roman", 0, "serif", "sans-serif"},
      {"Arial", 0, "sans-serif", "serif"},
      {"Courier New", 0, "monospace", "serif"},
      {"Some Unknown Roman Face", kVariablePitch | kFamilyRoman, "serif", "sans-serif"},
      {"Some Unknown Fixed Face", kFixedPitch, "monospace", "serif"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // An installed face would be returned under its own name and the row would prove nothing about
    // substitution, so the test stops here.
    ASSERT_FALSE(familyIsInstalled(row.name)) << "the test needs a face that is not installed";
    QString family = installedFamilyFor(face(row.name, row.pitchAndFamily));
    EXPECT_TRUE(familyIsInstalled(family.toStdString())) << family.toStdString();
    // Checked against the wrong kind, not for equality with the right one: any installed face will
    // do for "Times New Roman" unless it is the one "sans-serif" gives.
    EXPECT_NE(family, genericMatch(row.notKind)) << family.toStdString();
  }
}

TEST(FontFaceMatch, TheQtFontIsDrawnInTheMatchedFace) {
  testing::ensureGuiApplication();
  Font f = face("Times New Roman");
  QFont q = qtFontFor(f, 1.0, 1.0);
  // Qt may name the family with its foundry ("Nimbus Roman [urw]").
  const QString drawn = QFontInfo(q).family();
  EXPECT_TRUE(drawn.startsWith(installedFamilyFor(f))) << drawn.toStdString();
  EXPECT_FALSE(drawn.startsWith(genericMatch("sans-serif"))) << drawn.toStdString();

  Font installed = face("DejaVu Sans Mono");
  EXPECT_EQ(installedFamilyFor(installed), "DejaVu Sans Mono");
  // With no face name asked for, the answer is an empty string, not some default family.
  EXPECT_TRUE(installedFamilyFor(Font{}).isEmpty());
}

TEST(FontFaceMatch, WeightZeroIsNormal) {
  testing::ensureGuiApplication();
  Font f;
  f.height = 20;
  f.weight = 0;
  EXPECT_EQ(qtFontFor(f, 1.0, 1.0).weight(), QFont::Normal);
  // Drawn in the face a weight of 400 gets, not the thinnest one installed.
  Font normal = f;
  normal.weight = 400;
  // QFontInfo describes the font Qt really matched, while weight() on the QFont repeats only what
  // was asked for; both are needed to see that 0 and 400 draw alike.
  EXPECT_EQ(QFontInfo(qtFontFor(f, 1.0, 1.0)).styleName(),
            QFontInfo(qtFontFor(normal, 1.0, 1.0)).styleName());
  EXPECT_EQ(QFontInfo(qtFontFor(f, 1.0, 1.0)).weight(),
            QFontInfo(qtFontFor(normal, 1.0, 1.0)).weight());
  f.weight = 700;
  EXPECT_EQ(qtFontFor(f, 1.0, 1.0).weight(), QFont::Bold);
  f.weight = 100;
  EXPECT_EQ(qtFontFor(f, 1.0, 1.0).weight(), QFont::Thin);
}

TEST(FontText, CharacterSetsDecideTheCharacters) {
  struct Row {
    const char* name;
    Font font;
    std::string bytes;
    QString shown;
  };
  // The same byte reads differently by set: E9 is "é" in the ansi row and a box in the row of the
  // unknown set 99, where "ab" survives. In the shift_jis row two bytes, 82 A0, make one
  // character. Without the Wingdings face a letter becomes a box but the space stays, so "J J"
  // gives two boxes.
  const Row rows[] = {
      {"ansi_is_windows_1252", face("Arial"), "caf\xE9 \x80", QString::fromUtf8("café €")},
      {"symbol_face_gives_greek_and_maths", face("Symbol", 0, kSymbolCharSet), "abg \xB3\xA5\xD6",
       QString::fromUtf8("αβγ ≥∞√")},
      {"symbol_set_without_a_face", face("", 0, kSymbolCharSet), "p", QString::fromUtf8("π")},
      {"missing_symbol_face_shows_no_letters", face("Wingdings", 0, kSymbolCharSet), "J J",
       QString::fromUtf8("□ □")},
      {"cyrillic", face("Arial", 0, 204), "\xCF\xF0\xE8", QString::fromUtf8("При")},
      {"greek", face("Arial", 0, 161), "\xE1\xE2", QString::fromUtf8("αβ")},
      {"shift_jis", face("MS Mincho", 0, 128), "\x82\xA0", QString::fromUtf8("あ")},
      {"unknown_set_keeps_ascii", face("Arial", 0, 99), "ab\xE9", QString::fromUtf8("ab□")},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(fontText(row.bytes, row.font), row.shown)
        << fontText(row.bytes, row.font).toStdString();
  }
}

}  // namespace
}  // namespace kenmo
