#include "card_fixture.h"

#include <algorithm>

#include "platform/recording.h"
#include "query/search_list.h"
#include "store/list_walk.h"
#include "store/objects.h"

namespace kenmo::testing {
namespace {

void putLe(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

std::string bmpBytes(int width, int height, RgbQuad color) {
  std::size_t stride = Dib::rowStride(width, 24);
  std::size_t image = stride * static_cast<std::size_t>(height);
  std::string out = "BM";
  putLe(out, static_cast<std::uint32_t>(54 + image), 4);
  putLe(out, 0, 4);
  putLe(out, 54, 4);
  putLe(out, 40, 4);
  putLe(out, static_cast<std::uint32_t>(width), 4);
  putLe(out, static_cast<std::uint32_t>(height), 4);
  putLe(out, 1, 2);
  putLe(out, 24, 2);
  putLe(out, 0, 4);
  putLe(out, static_cast<std::uint32_t>(image), 4);
  putLe(out, 2835, 4);
  putLe(out, 2835, 4);
  putLe(out, 0, 4);
  putLe(out, 0, 4);
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) {
      row.push_back(static_cast<char>(color.blue));
      row.push_back(static_cast<char>(color.green));
      row.push_back(static_cast<char>(color.red));
    }
    row.resize(stride, '\0');
    out += row;
  }
  return out;
}

CardFixture::CardFixture()
    : ini(ProfileFile(dir.file("KENMO.INI"))),
      browser(ds, desk, ini, options, fixedTextMeasurer()) {
  ds.attach(&host, nullptr, nullptr);
  ds.defaultPath = dir.path().string() + "/";
  ctx.view = &view;
  desk.context = &ctx;
}

std::int32_t CardFixture::object(std::int32_t id, std::string_view description,
                                 std::string_view background, BackgroundCode type) {
  std::int32_t obj = createObject(ds, id, 0, background, type, description, 0);
  if (id > ds.maxObjectId) ds.maxObjectId = id;
  return obj;
}

void CardFixture::listAll() {
  resetSearchList(ctx, true);
  refreshSearchWindow(ctx, true);
}

void CardFixture::selectObject(std::int32_t obj) {
  desk.list.select(desk.list.findEntry(objectEntry(ds, obj), desk.list.count()));
}

std::string CardFixture::paint(Card& card) {
  RecordingCanvas canvas;
  browser.paint(card, canvas);
  return canvas.recording().dump();
}

std::vector<std::int32_t> CardFixture::searchIds() const {
  std::vector<std::int32_t> out;
  forEachCell(ds, ds.searchList,
              [&](std::int32_t cell) { out.push_back(ds.objs[ds.lists[cell].item].id); });
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace kenmo::testing
