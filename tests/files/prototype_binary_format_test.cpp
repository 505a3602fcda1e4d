/*
 * Checks the decoder that turns the bytes of an older binary dataset file into a plain
 * PrototypeFile, along with the type mapping and spot scaling meant for its values.
 * PrototypeFileBuilder lays down the bytes in file order, and decodePrototypeFile answers 1 for a
 * complete file or -2 for a broken one. Type indices and spot coordinates leave the decoder as
 * stored; backgroundTypeOfIndex and scalePrototypeSpot are separate steps, tested here on their
 * own.
 */
#include "files/prototype_binary_format.h"

#include <gtest/gtest.h>

#include <string>

#include "prototype_file_builder.h"

namespace kenmo::prototype_binary {
namespace {

using testing::PrototypeFileBuilder;

TEST(PrototypeBinaryFormat, DecodesEveryPart) {
  PrototypeFileBuilder b;
  b.header(2).object(1, 0, 1, "PLOT.HPG", "Gear").object(2, 3, 16, "(null)", "Shaft").endObjects();
  // Code 7 is neither a name (-1) nor a value (-2): its text is read past and the current name
  // stays in force, so Brass still belongs to Material and two values result.
  b.name("Material").value("Steel", {1, 2}).code(7, "skipped").value("Brass", {2}).endAttributes();
  b.frame(3, "FRAME.TXT").spot(1, 1, 0.5f, 0.25f, "Next", "2 Shaft").endFrame().endFrames();

  PrototypeFile file;
  ASSERT_EQ(decodePrototypeFile(b.bytes(), file), 1);
  EXPECT_EQ(file.starterId, 2);
  ASSERT_EQ(file.objects.size(), 2u);
  EXPECT_EQ(file.objects[0].background, "PLOT.HPG");
  // The literal text (null) stands for no background and decodes to an empty string.
  EXPECT_EQ(file.objects[1].background, "");
  EXPECT_EQ(file.objects[1].typeIndex, 16);
  EXPECT_EQ(file.objects[1].description, "Shaft");
  ASSERT_EQ(file.values.size(), 2u);
  EXPECT_EQ(file.names, std::vector<std::string>{"Material"});
  EXPECT_EQ(file.values[1].nameIndex, 0u);
  EXPECT_EQ(file.values[1].value, "Brass");
  EXPECT_EQ(file.values[0].ids, (std::vector<std::int16_t>{1, 2}));
  ASSERT_EQ(file.frames.size(), 1u);
  EXPECT_EQ(file.frames[0].fileName, "FRAME.TXT");
  ASSERT_EQ(file.frames[0].spots.size(), 1u);
  EXPECT_EQ(file.frames[0].spots[0].spot.action, 1);
  EXPECT_FLOAT_EQ(file.frames[0].spots[0].spot.x2, 0.5f);
  EXPECT_EQ(file.frames[0].spots[0].actionText, "2 Shaft");
}

TEST(PrototypeBinaryFormat, DropsABackgroundNameFillingAll255Characters) {
  PrototypeFileBuilder b;
  b.header(0)
      .object(1, 0, 1, std::string(255, 'A'), "long")
      .object(2, 0, 1, std::string(254, 'B'), "ok");
  b.endObjects().endAttributes().endFrames();
  PrototypeFile file;
  ASSERT_EQ(decodePrototypeFile(b.bytes(), file), 1);
  // A name of 255 characters is dropped, but its object is kept with the flag set; 254 characters
  // still pass.
  EXPECT_TRUE(file.objects[0].backgroundTooLong);
  EXPECT_EQ(file.objects[0].background, "");
  EXPECT_FALSE(file.objects[1].backgroundTooLong);
  EXPECT_EQ(file.objects[1].background.size(), 254u);
}

TEST(PrototypeBinaryFormat, RejectsEveryTruncationAndMissingEnds) {
  PrototypeFileBuilder whole;
  whole.header(1).object(1, 1, 1, "A.HPG", "x").endObjects();
  whole.name("N").value("V", {1}).endAttributes();
  whole.frame(1, "F").spot(1, 0, 1, 1, "t", "").endFrame().endFrames();
  std::string bytes = whole.str();
  // Each shorter prefix must fail, from the empty file up to the one lacking just the last byte of
  // the closing -999.
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    PrototypeFile file;
    EXPECT_EQ(decodePrototypeFile(PrototypeFileBuilder::span(bytes.substr(0, n)), file), -2) << n;
  }

  struct Case {
    const char* name;
    std::string bytes;
  };
  PrototypeFileBuilder noSecondEnd, framesNotEnded;
  // The attributes part needs -999 twice; here a 5 follows the first one.
  noSecondEnd.header(0).endObjects().raw16(-999).raw16(5).endFrames();
  // A 0 where a frame number belongs does not close the frames part; -999 does.
  framesNotEnded.header(0).endObjects().endAttributes().raw16(0);
  const Case cases[] = {{"attributes_without_second_end", noSecondEnd.str()},
                        {"frames_ended_by_zero_not_end", framesNotEnded.str()}};
  for (const Case& c : cases) {
    PrototypeFile file;
    EXPECT_EQ(decodePrototypeFile(PrototypeFileBuilder::span(c.bytes), file), -2) << c.name;
  }
}

TEST(PrototypeBinaryFormat, MapsFileTypeIndicesAndScalesSpots) {
  EXPECT_EQ(backgroundTypeOfIndex(0), 0);
  EXPECT_EQ(backgroundTypeOfIndex(9), 4354);
  // 16 is the last mapped index; 17 and -1 lie outside the range and give 0.
  EXPECT_EQ(backgroundTypeOfIndex(16), 515);
  EXPECT_EQ(backgroundTypeOfIndex(17), 0);
  EXPECT_EQ(backgroundTypeOfIndex(-1), 0);

  struct Case {
    const char* name;
    std::int16_t type;
    float fx, fy;
  };
  const Case cases[] = {{"document_513", 513, 8, 15},    {"document_515", 515, 8, 15},
                        {"plot_257", 257, 10000, 10000}, {"plot_258", 258, 1000, 1000},
                        {"raster_unscaled", 769, 1, 1},  {"no_object_unscaled", -1, 1, 1}};
  for (const Case& c : cases) {
    HotSpot spot;
    spot.x1 = 1;
    spot.y1 = 2;
    spot.x2 = 3;
    spot.y2 = 4;
    scalePrototypeSpot(spot, c.type);
    EXPECT_FLOAT_EQ(spot.x1, 1 * c.fx) << c.name;
    EXPECT_FLOAT_EQ(spot.y1, 2 * c.fy) << c.name;
    EXPECT_FLOAT_EQ(spot.x2, 3 * c.fx) << c.name;
    EXPECT_FLOAT_EQ(spot.y2, 4 * c.fy) << c.name;
  }
  HotSpot huge;
  // 3e38 times the plot factor 10000 exceeds the float range, so the result is held at the largest
  // finite float instead of becoming infinity.
  huge.x1 = 3e38f;
  scalePrototypeSpot(huge, 257);
  EXPECT_EQ(huge.x1, std::numeric_limits<float>::max());
}

}  // namespace
}  // namespace kenmo::prototype_binary
