// kenmo-tool over the image filter: PNG and JPEG files as type 770, end to end.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "run_tool.h"
#include "temp_dir.h"

namespace kenmo::testing {
namespace {

std::string pictureFile(TempDir& dir, const std::string& name, const char* format) {
  QImage image(12, 8, QImage::Format_RGB32);
  // Every channel stays within a byte over the whole picture. The far corner (11, 7) gives 220,
  // 210 and 200 - 110 = 90, the values the PNG test looks for.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 12; ++x) image.setPixel(x, y, qRgb(x * 20, y * 30, 200 - x * 10));
  std::string path = dir.file(name);
  // A failed save marks the test as failed but still returns the path, so the caller carries on.
  EXPECT_TRUE(image.save(QString::fromStdString(path), format, 100));
  return path;
}

TEST(RenderFilterImage, PngAndJpegAreRecognisedAndDrawnAsMiscellaneousBitmaps) {
  TempDir dir;
  // The filters have to be switched on in the ini; the last test shows the refusal without this
  // setting.
  std::vector<std::string> env = {"KENMO_INI=" + dir.write("KENMO.INI", "[Options]\nUseISVBFilters=1\n")};
  for (const char* format : {"PNG", "JPG"}) {
    SCOPED_TRACE(format);
    std::string path = pictureFile(dir, std::string("Picture.") + format, format);
    ToolResult type = runTool({"type", path}, "", env);
    EXPECT_EQ(type.exitCode, 0);
    EXPECT_NE(type.out.find("recognised\t770\n"), std::string::npos) << type.out;

    std::string out = dir.file(std::string("out-") + format + ".png");
    ToolResult r = runTool({"render", path, "-o", out}, "", env);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    QImage drawn(QString::fromStdString(out));
    // Fatal, so that the pixel reads below stay inside the picture.
    ASSERT_EQ(drawn.size(), QSize(12, 8));
    // JPEG is lossy and may shift colours even at quality 100, so exact pixels are compared for
    // PNG alone.
    if (std::string(format) == "PNG") {
      EXPECT_EQ(drawn.pixel(11, 7), qRgb(220, 210, 90));
      EXPECT_EQ(drawn.pixel(0, 0), qRgb(0, 0, 200));
    }
  }
}

TEST(RenderFilterImage, DamagedFileAndFiltersOffReportOnce) {
  TempDir dir;
  std::string path = pictureFile(dir, "cut.png", "PNG");
  // Eight signature bytes, a chunk length of 13 and the name IHDR make 16 bytes, and the 13 bytes
  // announced do not follow. The explicit length keeps the NULs from ending the string early.
  std::string cut = dir.write("cut2.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16));
  auto on = std::vector<std::string>{"KENMO_INI=" + dir.write("ON.INI", "[Options]\nUseISVBFilters=1\n")};
  ToolResult damaged = runTool({"render", cut, "--type", "770", "--ops"}, "", on);
  EXPECT_EQ(damaged.exitCode, 1);
  // Comparing all of stderr, not searching in it, proves that the message appears just once.
  EXPECT_EQ(damaged.err, "KENMO : Error (5309): Corrupted or invalid background file.\n");

  auto off = std::vector<std::string>{"KENMO_INI=" + dir.write("OFF.INI", "[Options]\n")};
  // The picture used here is intact, so the refusal can come only from the option left out of the
  // ini.
  ToolResult refused = runTool({"render", path, "--ops"}, "", off);
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("(103)"), std::string::npos) << refused.err;
}

}  // namespace
}  // namespace kenmo::testing
