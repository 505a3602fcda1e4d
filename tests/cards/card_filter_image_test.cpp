// A card showing a miscellaneous bitmap (type 770) drawn by the built-in image filter.
#include <gtest/gtest.h>
#include <png.h>

#include "card_fixture.h"

namespace kenmo::testing {
namespace {

constexpr BackgroundCode kMiscBitmap = static_cast<BackgroundCode>(BackgroundType::MiscBitmap);

// libpng's write callback. The io pointer is the std::string that redPng hands to
// png_set_write_fn, so the encoded bytes collect in memory.
void appendBytes(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  out->append(data, data + n);
}
// A string needs no flushing, but a null callback would make libpng fall back to its default
// flush, which treats the io pointer as a FILE.
void noFlush(png_structp) {}

// A width x height RGB PNG, all red.
std::string redPng(int width, int height) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, appendBytes, noFlush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // One row serves the whole image: three bytes per pixel, zeroed at first, with only the red byte
  // set, so two pixels are 255,0,0,255,0,0.
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  for (std::size_t x = 0; x < row.size(); x += 3) row[x] = 255;
  for (int y = 0; y < height; ++y) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

class CardFilterImageTest : public ::testing::Test {
 protected:
  Card& open(std::int32_t obj) {
    f.listAll();
    f.selectObject(obj);
    f.browser.showSelectedObject();
    return *f.browser.frontCard();
  }
  CardFixture f;
};

// The 640 x 500 picture is taller than the card's 432-pixel drawing area, so the vertical scroll
// bar must show. It is drawn 5 pixels in from the left and 5 below the area's top at 23, which
// gives 5 28.
TEST_F(CardFilterImageTest, APngIsDecodedOnceAndDrawnLikeARaster) {
  f.ini.writeString("Options", "UseISVBFilters", "1");
  f.dir.write("photo.png", redPng(640, 500));
  std::int32_t obj = f.object(1, "Photo", "photo.png", kMiscBitmap);
  Card& card = open(obj);
  std::string ops = f.paint(card);
  EXPECT_NE(ops.find("drawDib 5 28"), std::string::npos) << ops;
  EXPECT_EQ(card.entry().content, (Extents{0, 0, 640, 500}));
  EXPECT_TRUE(card.vertical.shown);
  ASSERT_TRUE(card.entry().bitmap);

  // The file is read once per card entry: later paints and scrolls use the bitmap kept.
  f.dir.write("photo.png", "no longer a picture");
  // With the file now unreadable as a PNG, a second decode would fail and show up as a cleared
  // type or a report, which the checks below rule out.
  f.browser.scrollVertically(card, ScrollCode::PageDown, 0);
  ops = f.paint(card);
  EXPECT_NE(ops.find("drawDib"), std::string::npos) << ops;
  EXPECT_EQ(f.ds.objs[obj].backgroundType, kMiscBitmap);
  EXPECT_TRUE(f.host.messages.empty());
  EXPECT_TRUE(f.host.texts.empty());
}

// The fixture's profile has no UseISVBFilters entry unless a test writes one, so the filters are
// off here. Two paints give a single message because the first one sets the object's type to 0.
TEST_F(CardFilterImageTest, WithTheFiltersOffTheCardReports103OnceAndDrawsNothing) {
  f.dir.write("photo.png", redPng(20, 10));
  std::int32_t obj = f.object(1, "Photo", "photo.png", kMiscBitmap);
  Card& card = open(obj);
  f.paint(card);
  f.paint(card);
  EXPECT_EQ(f.host.messages, (std::vector<int>{103}));
  EXPECT_EQ(f.ds.objs[obj].backgroundType, 0);
  EXPECT_FALSE(card.entry().bitmap);
}

}  // namespace
}  // namespace kenmo::testing
