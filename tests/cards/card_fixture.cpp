/*
 * Builds the small world the card tests run in: a dataset, a fake desk and search list, a scripted
 * host and a card browser wired together. Helpers add objects, frames, spots and pairs straight to
 * the store. To open a card, a test creates its objects, calls listAll, then selectObject, and
 * then asks the browser to show the selection. paint turns a card's drawing into text that tests
 * can search.
 */
#include "card_fixture.h"

#include <algorithm>

#include "platform/recording.h"
#include "query/search_list.h"
#include "store/list_walk.h"
#include "store/attributes.h"
#include "store/objects.h"
#include "store/pairs.h"
#include "store/records.h"

namespace kenmo::testing {
namespace {

// Writes the lowest byte first, as BMP headers need: 54 in four bytes becomes 36 00 00 00 in hex.
void putLe(std::string& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

}  // namespace

std::string bmpBytes(int width, int height, RgbQuad color) {
  std::size_t stride = Dib::rowStride(width, 24);
  std::size_t image = stride * static_cast<std::size_t>(height);
  std::string out = "BM";
  // The pixels start at 54: 14 bytes of file header plus 40 of info header.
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
    // Rows are padded to the stride, a multiple of four bytes: 10 pixels take 30 bytes and are
    // stored in 32.
    row.resize(stride, '\0');
    out += row;
  }
  return out;
}

// The initializers rely on the member order in the class: dir comes before ini, and browser comes
// last because it uses ds, desk, ini and options. The observer gets its browser before the dataset
// can call it, and desk.context must be set because queryContext dereferences it.
CardFixture::CardFixture()
    : ini(ProfileFile(dir.file("KENMO.INI"))),
      browser(ds, desk, ini, options, fixedTextMeasurer()) {
  observer.browser = &browser;
  ds.attach(&host, nullptr, &observer);
  ds.defaultPath = dir.path().string() + "/";
  ctx.view = &view;
  ctx.prompts = &values;
  desk.context = &ctx;
}

std::int32_t CardFixture::object(std::int32_t id, std::string_view description,
                                 std::string_view background, BackgroundCode type) {
  std::int32_t obj = createObject(ds, id, 0, background, type, description, 0);
  // Tests choose ids freely, so the highest id is kept up to date here; the frame numbers in
  // frame() are treated likewise.
  if (id > ds.maxObjectId) ds.maxObjectId = id;
  return obj;
}

ForegroundEntry& CardFixture::frame(std::int16_t number, std::vector<HotSpot> spots,
                                    std::int32_t obj) {
  ForegroundEntry* f = appendForeground(ds, number, storeString(ds, "Frame " + std::to_string(number)));
  for (const HotSpot& s : spots) appendHotSpot(*f, s);
  if (number > ds.maxForegroundNumber) ds.maxForegroundNumber = number;
  if (obj != 0) ds.objs[obj].foreground = number;
  return *f;
}

HotSpot CardFixture::spot(std::int16_t style, std::int16_t action, float x1, float y1, float x2,
                          float y2, std::string_view text, std::string_view actionText) {
  HotSpot s;
  s.appearance = style;
  s.action = action;
  s.x1 = x1;
  s.y1 = y1;
  s.x2 = x2;
  s.y2 = y2;
  // An empty text is stored as index 0, meaning none.
  s.text = text.empty() ? 0 : storeString(ds, text);
  s.actionText = actionText.empty() ? 0 : storeString(ds, actionText);
  return s;
}

// Name, value and pair are each looked up before being created, so giving two objects the same
// pair links both to one record. With obj 0 the pair is made but linked to nothing.
std::int32_t CardFixture::pair(std::int32_t obj, std::string_view name, std::string_view value) {
  std::int32_t n = findOrCreateName(ds, name, 1, 0);
  std::int32_t v = findOrCreateValue(ds, value, 1, 0);
  std::int32_t p = findPair(ds, n, v);
  if (p == 0) p = createPair(ds, n, v, 0, 1);
  if (obj != 0) linkObjectPair(ds, obj, p);
  return p;
}

void CardFixture::listAll() {
  resetSearchList(ctx, true);
  refreshSearchWindow(ctx, true);
}

// Finds the row by its entry text. An object not yet listed gives -1, which leaves nothing
// selected, so listAll must come after the object is created.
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
  // Sorted, so that tests can compare ids without depending on the list's order.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace kenmo::testing
