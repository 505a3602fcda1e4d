// kenmo-tool card: paints the client area of a browse card showing one object, strip and
// status box included, through the card browser's own paint procedure, into a PNG, SVG or PDF
// picture. The card lives in a window of the tool's own that only reports its size.
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "cards/card_browser.h"
#include "cards/headless_card_desk.h"
#include "cards/card_spots.h"
#include "cards/card_text.h"
#include "platform/cp1252.h"
#include "platform/safe_file_writer.h"
#include "query/query_context.h"
#include "render/background_type.h"
#include "shell/settings.h"
#include "store/tree_index.h"
#include "tool/render_picture.h"
#include "tool/stderr_host.h"
#include "tool/tool_command.h"
#include "tool/tool_dataset.h"
#include "tool/tool_gui.h"
#include "ui/draw/qt_canvas.h"
#include "ui/draw/qt_text_measurer.h"

namespace kenmo::tool {
namespace {

// Turns a dataset and an object ID into either a painted card picture or a text list of its hot
// spots. The arguments are parsed in full before anything is opened; then the dataset is loaded,
// the object found and a card opened on a headless desk of the wanted size. Zooming and listing
// spots both depend on a first paint, so a throw-away paint precedes them. The host keeps the last
// message number, which is printed when painting drops the object's background.
int runCard(std::span<char* const> args);

const ToolCommand kCard{
    "card", "paint an object's card into a PNG, SVG or PDF picture",
    "card DATASET ID -o OUT [--size WxH] [--zoom L,T,R,B]\n"
    "card DATASET ID --spots [--size WxH] [--zoom L,T,R,B]\n"
    "  paints the client area of a browse card showing the object with that ID: the strip\n"
    "  with its status box and the background, fitted and cached as a card window does it.\n"
    "  OUT ending in .png, .svg or .pdf chooses the format. The client area is WxH pixels\n"
    "  (default: DefaultWidth x DefaultHeight of KENMO.INI, 510x455). --zoom first zooms a\n"
    "  plot or metafile card into the device rectangle L,T,R,B (client pixels, as a dragged\n"
    "  rubber rectangle). Exit 1 when no object has the ID, when its background is not\n"
    "  drawn (with the message that says why), or when the zoom is refused.\n"
    "  --spots prints, instead of a picture, one line per hot spot of the object's frame in\n"
    "  frame order: index<TAB>appearance<TAB>action<TAB>L T R B<TAB>text<TAB>action text, with\n"
    "  the spot's device rectangle at that card size and zoom and its text as the card shows\n"
    "  it (UTF-8; tab, line break and backslash written as \\t, \\n and \\\\).",
    runCard};
const ToolCommandRegistration kRegistration{kCard};

constexpr int kMessageZoomTooFar = 85;
constexpr int kMessageZoomEmpty = 90;

// As parseOptions returns it, either out is filled or spots is set, not both. Without a size the
// settings decide, and without a zoom the card is shown as fitted.
struct CardOptions {
  std::string dataset;
  std::int32_t id = 0;
  std::string out;
  std::optional<Size> size;
  std::optional<Rect> zoom;
  bool spots = false;
};

// Accepts the text when all of it is a decimal number from low to high: "7x" stops at the x and is
// refused, as is an empty text. The copy gives strtol the closing zero that a string_view need not
// have. value is overwritten even when the result is false.
bool parseLong(std::string_view text, long low, long high, long& value) {
  std::string s(text);
  char* end = nullptr;
  value = std::strtol(s.c_str(), &end, 10);
  return !s.empty() && end != s.c_str() && *end == '\0' && value >= low && value <= high;
}

// Splits at the first x, so "640x480" gives 640 and 480, while "640x480x2" leaves "480x2" for the
// height and is refused.
std::optional<Size> parseSize(std::string_view text) {
  std::size_t x = text.find('x');
  long width = 0;
  long height = 0;
  if (x == std::string_view::npos || !parseLong(text.substr(0, x), 1, 16000, width) ||
      !parseLong(text.substr(x + 1), 1, 16000, height))
    return std::nullopt;
  return Size{static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

std::optional<Rect> parseRect(std::string_view text) {
  long v[4] = {};
  for (int i = 0; i < 4; ++i) {
    // The first three numbers end at a comma and the fourth takes all that is left, so "1,2,3"
    // fails for want of a comma and "1,2,3,4,5" fails because "4,5" is not a number. The sides are
    // not put in order here.
    std::size_t comma = i < 3 ? text.find(',') : text.size();
    if (comma == std::string_view::npos || !parseLong(text.substr(0, comma), -32768, 32767, v[i]))
      return std::nullopt;
    text = i < 3 ? text.substr(comma + 1) : std::string_view{};
  }
  return Rect{static_cast<std::int32_t>(v[0]), static_cast<std::int32_t>(v[1]),
              static_cast<std::int32_t>(v[2]), static_cast<std::int32_t>(v[3])};
}

std::optional<CardOptions> parseOptions(std::span<char* const> args) {
  CardOptions o;
  int positional = 0;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view a = args[i];
    bool hasValue = i + 1 < args.size();
    if ((a == "-o" || a == "--output") && hasValue) {
      o.out = args[++i];
    } else if (a == "--size" && hasValue) {
      o.size = parseSize(args[++i]);
      if (!o.size) return std::nullopt;
    } else if (a == "--zoom" && hasValue) {
      o.zoom = parseRect(args[++i]);
      if (!o.zoom) return std::nullopt;
    } else if (a == "--spots") {
      o.spots = true;
    } else if (!a.empty() && a[0] != '-' && positional == 0) {
      o.dataset = a;
      ++positional;
    } else if (!a.empty() && positional == 1) {
      // A word with a leading dash can get here once the dataset is known, but the lower bound of
      // 1 refuses "-5" and parseLong refuses an unknown option.
      long id = 0;
      if (!parseLong(a, 1, 2147483647, id)) return std::nullopt;
      o.id = static_cast<std::int32_t>(id);
      ++positional;
    } else {
      return std::nullopt;
    }
  }
  // The comparison is true when neither or both of -o and --spots were given, so exactly one of
  // them must be present.
  if (positional != 2 || o.out.empty() == !o.spots) return std::nullopt;
  return o;
}

// The stderr host that also remembers the last message, to name it when a background fails.
class CardToolHost : public StderrHost {
 public:
  void reportMessage(int number) override {
    last_ = number;
    StderrHost::reportMessage(number);
  }
  int lastMessage() const { return last_; }

 private:
  int last_ = 0;
};

// Paints the card into a throw-away image of its client size, so that the content extents a
// plot's first paint finds are known before a zoom.
void paintOnce(CardBrowser& browser, Card& card, Size client);

// Scripts read the texts one spot per line: what would break a line or a field is escaped.
std::string escaped(std::string_view cp1252) {
  std::string out;
  // The conversion to UTF-8 comes first, so the escapes are added to the final text. A CR LF pair
  // comes out as a single \n because the CR is dropped.
  for (char c : cp1252ToUtf8(cp1252)) {
    if (c == '\\') out += "\\\\";
    else if (c == '\t') out += "\\t";
    else if (c == '\n') out += "\\n";
    else if (c == '\r') continue;
    else out += c;
  }
  return out;
}

void printSpots(Dataset& ds, CardBrowser& browser, const Card& card) {
  const Obj& object = ds.objs[card.entry().object];
  const ForegroundEntry* frame = findForeground(ds, object.foreground);
  // An object without a frame has no spots: nothing is printed and the command still succeeds.
  if (!frame) return;
  CardMapping mapping;
  // The mapping reflects the card's present size and zoom, which is why runCard paints and zooms
  // before it calls this.
  browser.mappingOf(card, mapping);
  int index = 0;
  for (const HotSpot& spot : frame->spots) {
    Rect r = spotDeviceRect(spot, mapping);
    std::printf("%d\t%d\t%d\t%d %d %d %d\t%s\t%s\n", index++, spot.appearance, spot.action, r.left,
                r.top, r.right, r.bottom,
                escaped(shownSpotText(ds, card.entry().object, spot, browser.textDefaults())).c_str(),
                escaped(heapString(ds, spot.actionText)).c_str());
  }
}

void paintOnce(CardBrowser& browser, Card& card, Size client) {
  QImage image(client.cx, client.cy, QImage::Format_RGB32);
  if (image.isNull()) return;
  image.fill(Qt::white);
  // Declared after the image so that the painter ends before the image it draws on is destroyed.
  QPainter painter(&image);
  QtCanvas canvas(painter);
  browser.paint(card, canvas);
}

int runCard(std::span<char* const> args) {
  std::optional<CardOptions> options = parseOptions(args);
  if (!options) return printUsage(kCard, true);
  const CardOptions& o = *options;
  std::optional<PictureFormat> format = pictureFormatFor(o.out);
  // With --spots there is no output name to judge; that branch returns before the format is
  // dereferenced.
  if (!o.spots && !format) {
    std::fprintf(stderr, "kenmo-tool card: %s: output must end in .png, .svg or .pdf\n",
                 o.out.c_str());
    return kExitUsage;
  }

  // Stands before the text measurer and the painting, because Qt's font classes need a living
  // application object.
  ToolGuiApplication app;
  CardToolHost host;
  Dataset ds;
  ds.attach(&host, nullptr, nullptr);
  ProfileFile ini(ProfileFile::defaultPath());
  Options settings = readOptions(ini);
  if (!openToolDataset(ds, settings, o.dataset)) return kExitFailure;

  // The result is the object's index in ds.objs, not its ID; 0 means that no object has the ID.
  std::int32_t obj = treeFindKey(ds, kObjectsTree, {}, o.id);
  if (obj == 0) {
    std::fprintf(stderr, "kenmo-tool card: %s: no object with ID %d\n", o.dataset.c_str(), o.id);
    return kExitFailure;
  }
  // Width and height fall back separately: a default width of 600 with a height of 0 gives
  // 600x455. A --size replaces both.
  Size client{settings.defaultWidth > 0 ? settings.defaultWidth : 510,
              settings.defaultHeight > 0 ? settings.defaultHeight : 455};
  if (o.size) client = *o.size;

  // The browser is built on the desk, the settings and the measurer, so it is declared last and
  // destroyed before them.
  QtTextMeasurer measurer;
  HeadlessCardDesk desk(ds, client);
  CardBrowser browser(ds, desk, ini, settings, measurer);
  Card* card = browser.openCard();
  if (!card) return kExitFailure;
  // loadCardEntry is not told which object to load, so the card's entry must name it first.
  card->entry().object = obj;
  browser.loadCardEntry(*card, true);

  const Obj& object = ds.objs[obj];
  // Taken before the first paint. The lambda reads the type through a reference, so a type that
  // was set here and is 0 after a paint means the background was dropped; an object that had none
  // is not a failure.
  bool hadBackground = object.backgroundType != 0 && !heapString(ds, object.background).empty();
  auto backgroundFailed = [&] {
    if (!hadBackground || object.backgroundType != 0) return false;
    std::fprintf(stderr, "kenmo-tool card: ID %d: the background was not drawn (message %d)\n",
                 o.id, host.lastMessage());
    return true;
  };

  if (o.zoom || o.spots) {
    // A plot's content is known after its first paint; the spots are placed in it.
    paintOnce(browser, *card, client);
    if (backgroundFailed()) return kExitFailure;
  }
  if (o.zoom) {
    if (!isVectorBackground(object.backgroundType)) {
      std::fprintf(stderr, "kenmo-tool card: ID %d: only plot and metafile cards zoom\n", o.id);
      return kExitFailure;
    }
    Rect rect = *o.zoom;
    // When the browser refuses the zoom, the rectangle chooses the message: 10,10,10,50 has no
    // width and gives kMessageZoomEmpty, while one with both width and height gives
    // kMessageZoomTooFar.
    bool empty = rect.left == rect.right || rect.top == rect.bottom;
    if (browser.zoomToRectangle(*card, rect) == 0) {
      host.reportMessage(empty ? kMessageZoomEmpty : kMessageZoomTooFar);
      return kExitFailure;
    }
    // The earlier paint was made without the zoom, so its cached bitmap is dropped and the next
    // paint draws the zoomed area.
    browser.refreshCard(*card, CardRefreshScope::Area, CardCacheDrop::Bitmap);
  }

  if (o.spots) {
    printSpots(ds, browser, *card);
    return kExitOk;
  }
  WriteFailure failure;
  bool written = writePicture(o.out, *format, client.cx, client.cy,
                              [&](Canvas& canvas) { browser.paint(*card, canvas); }, failure);
  // Without --zoom the picture was the card's first paint, so this is the first chance to see a
  // dropped background. It is tested before written, so its message takes precedence over a write
  // failure.
  if (backgroundFailed()) return kExitFailure;
  if (!written) {
    // A failure with no step set did not come from writing the file, so it gets a text of its own.
    if (failure.step != WriteFailure::Step::None) reportWriteFailure(host, failure);
    else std::fprintf(stderr, "kenmo-tool card: %s: the picture could not be made\n", o.out.c_str());
    return kExitFailure;
  }
  return kExitOk;
}

}  // namespace
}  // namespace kenmo::tool
