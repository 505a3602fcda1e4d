// Painting a card: the strip with its status box, the background through its renderer or loader
// (kept in the entry's caches), the foreground, and the scroll-bar positions.
#include <sys/stat.h>

#include <cerrno>
#include <functional>

#include "cards/card_browser.h"
#include "cards/card_foreground.h"
#include "cards/card_palette.h"
#include "cards/deferring_host.h"
#include "images/filter_background.h"
#include "images/image_background.h"
#include "images/metafile_loader.h"
#include "images/raster_loader.h"
#include "platform/dos_error.h"
#include "platform/path_resolver.h"
#include "render/background_renderers.h"
#include "render/plot_fit.h"
#include "shell/dataset_paths.h"
#include "shell/settings.h"

namespace kenmo {
namespace {

constexpr Color kButtonFace{192, 192, 192};
constexpr Color kRed{255, 0, 0};
constexpr int kMessageNoMemoryToDisplay = 15;

// The message for a background file that cannot be found at paint time, by DOS error.
int missingFileMessage(int dosError) {
  // The network code and those above it are settled first, so the switch sees only the lower
  // codes. A code without a case of its own shares message 26.
  if (dosError == kDosNetworkAccessDenied) return 12;
  if (dosError > kDosNetworkAccessDenied) return 26;
  switch (dosError) {
    case kDosFileNotFound:
    case kDosPathNotFound:
      return 4;
    case kDosTooManyOpenFiles:
      return 14;
    case kDosAccessDenied:
    case kDosInvalidAccess:
      return 12;
    case kDosNotEnoughMemory:
      return 15;
    case kDosSharingViolation:
      return 13;
    default:
      return 26;
  }
}

// Widens content and view together, right and bottom only. Content ending at 600 with extents
// ending at 800 moves both edges to 800; extents ending at 500 change nothing. The left and top
// edges, from which the offsets are computed, stay put.
void growContent(CardStackEntry& e, const Extents& extents) {
  if (e.content.right < extents.right) e.content.right = e.view.right = extents.right;
  if (e.content.bottom < extents.bottom) e.content.bottom = e.view.bottom = extents.bottom;
}

// Draws the card area through a bitmap of its size that the entry keeps, where the canvas can
// make one; `draw` gets the canvas and the vertical shift from card to bitmap coordinates.
void paintThroughBitmap(CardStackEntry& e, Canvas& canvas, const Rect& area,
                        const std::function<void(Canvas&, int)>& draw) {
  Size size{area.right - area.left, area.bottom - area.top};
  if (size.cx <= 0 || size.cy <= 0) return;
  std::unique_ptr<MemoryCanvas> memory = canvas.createMemoryCanvas(size);
  // Without a memory canvas the drawing goes straight to the card with no shift. The save and
  // restore keep the callback's viewport and mapping changes from reaching the foreground drawn
  // later.
  if (!memory) {
    canvas.save();
    draw(canvas, 0);
    canvas.restore();
    return;
  }
  // Row 0 of the bitmap is the first row below the strip, so card coordinates move up by area.top.
  draw(memory->canvas(), -area.top);
  e.bitmap = memory->finish();
  if (e.bitmap) canvas.drawBitmap({area.left, area.top}, *e.bitmap, {0, 0, size.cx, size.cy});
}

// The part of a bitmap placed at `at` that falls into `area`, and where it goes.
void drawVisiblePart(Canvas& canvas, const DeviceBitmap& bitmap, Point at, const Rect& area) {
  Size size = bitmap.size();
  // The source is in bitmap coordinates. A bitmap 600 wide placed at x = -100 in an area from 0 to
  // 400 gives the columns 100 to 500, drawn at x = 0.
  Rect source{std::max(0, area.left - at.x), std::max(0, area.top - at.y),
              std::min(size.cx, area.right - at.x), std::min(size.cy, area.bottom - at.y)};
  if (source.left >= source.right || source.top >= source.bottom) return;
  canvas.drawBitmap({at.x + source.left, at.y + source.top}, bitmap, source);
}

}  // namespace

std::string CardBrowser::resolvedBackground(const Obj& obj) const {
  return resolveStoredPath(resolveDatasetPath(ds_.defaultPath, heapString(ds_, obj.background)));
}

// Messages reported while painting are collected and shown afterwards, so that no message box
// opens in the middle of a half-drawn card.
void CardBrowser::paint(Card& card, Canvas& canvas) {
  Host& outer = ds_.host();
  DeferringHost deferring(outer);
  ds_.attach(&deferring, &ds_.trace(), &ds_.observer());
  paintCard(card, canvas);
  // The real host must be back before the flush, which reports through ds_.host().
  ds_.attach(&outer, &ds_.trace(), &ds_.observer());
  for (auto& m : deferring.take()) paintMessages_.push_back(std::move(m));
  // A window that defers its messages keeps them in paintMessages_ until flushPaintMessages is
  // called for it.
  if (!card.window || !card.window->defersPaintMessages()) flushPaintMessages();
}

void CardBrowser::flushPaintMessages() {
  // The list is moved out before the loop, because showing a message can lead to another paint
  // that adds to paintMessages_.
  std::vector<std::function<void(Host&)>> messages = std::move(paintMessages_);
  paintMessages_.clear();
  for (auto& show : messages) show(ds_.host());
}

void CardBrowser::paintCard(Card& card, Canvas& canvas) {
  Size client = card.window ? card.window->clientSize() : Size{};
  Rect area = cardArea(client);
  paintStrip(canvas, client.cx);
  canvas.save();
  canvas.selectPen(Pen{});
  canvas.setBackgroundMode(BackgroundMode::Transparent);
  canvas.intersectClipRect(area);
  // The background comes first, not just because it lies underneath: loading it can set the
  // entry's content and view, which the mapping for the foreground and the scroll positions depend
  // on.
  paintBackground(card, canvas, area);
  drawEditOverlay(card, canvas, area);
  bool showForegrounds = !card.isBrowse() || options_.showForeground != 0;
  if (objectOf(card.entry())) {
    CardMapping mapping;
    mappingOf(card, mapping);
    // A browse card shows the stored frame of its object; the edit card shows the scratch frame
    // being worked on.
    const ForegroundEntry* frame = card.isBrowse() ? cardFrame(ds_, card) : &scratchFrame_;
    drawCardForeground(ds_, card, frame, canvas, mapping, showForegrounds, textDefaults());
    paintSpotFocus(card, canvas);
  }
  canvas.restore();
  // The status box lies in the strip, outside the clip just removed by restore. It also reads the
  // hit rectangles, so it has to follow the foreground.
  paintStatus(card, canvas, client.cx);
  paintScrollPositions(card, area);
}

TextDefaults CardBrowser::textDefaults() const {
  return {options_.defaultFont, options_.defaultLayout, options_.defaultAColors};
}

void CardBrowser::paintSpotFocus(Card& card, Canvas& canvas) {
  if (card.focusedSpot < 0) return;
  // The rectangles have just been refilled by this paint, and a changed or hidden frame can leave
  // fewer of them than the focus index expects.
  if (card.focusedSpot >= card.hitRectCount()) {
    card.focusedSpot = -1;
    return;
  }
  const HitRect& r = card.hitRects[static_cast<std::size_t>(card.focusedSpot)];
  canvas.save();
  canvas.selectPen(Pen{PenStyle::Dot, 1, kBlack});
  canvas.selectBrush(kNullBrush);
  canvas.rectangle({r.left - 2, r.top - 2, r.right + 3, r.bottom + 3});
  canvas.restore();
}

void CardBrowser::paintStrip(Canvas& canvas, int width) {
  canvas.save();
  canvas.selectPen(Pen{});
  canvas.selectBrush(Brush{BrushStyle::Solid, kButtonFace});
  canvas.rectangle({-1, -1, width + 1, kCardStripHeight});
  if (toolbar_.status) {
    canvas.moveTo({342, 3});
    canvas.lineTo({260, 3});
    canvas.lineTo({260, 18});
    // The pen changes halfway round the box, so its top and left edges differ from the white
    // bottom and right ones.
    canvas.selectPen(Pen{PenStyle::Solid, 1, kWhite});
    canvas.lineTo({342, 18});
    canvas.lineTo({342, 3});
  }
  canvas.restore();
}

bool CardBrowser::backgroundFileMissing(Obj& obj, const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return false;
  int error = dosErrorFromErrno(errno);
  // Type 0 makes later paints skip both the file test and the loading, so the message is not
  // repeated with each repaint.
  obj.backgroundType = 0;
  ds_.host().reportMessage(missingFileMessage(error));
  return true;
}

// Uses the kept bitmap where there is one, and otherwise picks a painter by the class of the
// background. A painter that fails sets the type to 0, which turns the background off for later
// paints.
void CardBrowser::paintBackground(Card& card, Canvas& canvas, const Rect& area) {
  CardStackEntry& e = card.entry();
  if (!objectOf(e)) return;
  Obj& obj = ds_.objs[e.object];
  bool showBackgrounds = !card.isBrowse() || options_.showBackground != 0;
  std::string name(heapString(ds_, obj.background));
  std::string path;
  // With a bitmap at hand the file is not looked at, so path stays empty; the code below then
  // returns before a painter could need it.
  if (!e.bitmap && !name.empty() && obj.backgroundType != 0) {
    path = resolvedBackground(obj);
    if (backgroundFileMissing(obj, path)) return;
  }
  BackgroundCode code = obj.backgroundType;
  int cls = backgroundClass(code);
  CardMapping m;
  if (e.bitmap && showBackgrounds) {
    mappingOf(card, m);
    // A raster bitmap is the whole picture and moves with the scroll offset. The other kinds were
    // drawn for the card area and go back exactly there.
    Point at = cls == kClassRaster ? Point{m.offsetX, m.offsetY} : Point{area.left, area.top};
    drawVisiblePart(canvas, *e.bitmap, at, area);
    return;
  }
  bool vector = isVectorBackground(code);
  if (!e.bitmap && !e.recording && !showBackgrounds && vector) e.view = e.content;
  if (!showBackgrounds || code == 0 || name.empty()) return;
  // The Write type is excluded here because it has a painter of its own, which keeps a loaded
  // document instead of a recording.
  if (vector || (cls == kClassDocument && code != static_cast<BackgroundCode>(BackgroundType::WindowsWrite))) {
    paintRecorded(card, canvas, area, obj, path);
  } else if (cls == kClassRaster) {
    paintRaster(card, canvas, area, obj, path);
  } else if (code == static_cast<BackgroundCode>(BackgroundType::WindowsWrite)) {
    paintWrite(card, canvas, area, obj, path);
  }
}

void CardBrowser::paintRaster(Card& card, Canvas& canvas, const Rect& area, Obj& obj,
                              const std::string& path) {
  CardStackEntry& e = card.entry();
  ImageSettings settings = readImageSettings(ini_);
  Extents extents;
  if (obj.backgroundType == static_cast<BackgroundCode>(BackgroundType::MiscBitmap)) {
    std::shared_ptr<const Dib> dib;
    LogicalPalette palette;
    if (DrawFilterBackground(ds_.host(), settings, path, obj.backgroundType, extents, dib, palette)) {
      e.bitmap = canvas.createBitmap(std::move(dib));
      // A filtered picture without colours of its own gets the default card palette, while the
      // raster loader's branch below leaves the entry's palette as it was.
      e.palette = palette.empty() ? defaultCardPalette() : std::move(palette);
    } else {
      obj.backgroundType = 0;
    }
  } else {
    std::shared_ptr<const Dib> dib;
    LogicalPalette palette;
    if (LoadRasterBackground(ds_.host(), path, extents, dib, palette, obj.backgroundType,
                             settings.maxBits, settings.dither, settings.maxImagePixels)) {
      // Success does not guarantee a bitmap or a palette, so each is tested before it replaces
      // what the entry holds.
      if (dib) e.bitmap = canvas.createBitmap(std::move(dib));
      if (!palette.empty()) e.palette = std::move(palette);
    } else {
      obj.backgroundType = 0;
    }
  }
  if (e.bitmap) {
    CardMapping m;
    mappingOf(card, m);
    drawVisiblePart(canvas, *e.bitmap, {m.offsetX, m.offsetY}, area);
  }
  // Growing after drawing is harmless to the picture, since the offsets depend on the view's left
  // and top only. The scroll positions computed later in this paint use the new size.
  growContent(e, extents);
}

void CardBrowser::paintWrite(Card& card, Canvas& canvas, const Rect& area, Obj& obj,
                             const std::string& path) {
  CardStackEntry& e = card.entry();
  // The document is loaded once and kept in the entry; later paints just draw the visible part
  // again.
  if (!e.document) {
    RecordingCanvas screen(measurer_);
    Extents extents = e.content;
    int error = 0;
    e.document = loadWriteDocument(screen, path, extents, error);
    if (!e.document) {
      obj.backgroundType = 0;
      ds_.host().reportMessage(error);
      return;
    }
    growContent(e, extents);
  }
  CardMapping m;
  mappingOf(card, m);
  if (!e.palette) e.palette = defaultCardPalette();
  const WriteDocument& document = *e.document;
  paintThroughBitmap(e, canvas, area, [&](Canvas& target, int shift) {
    // The visible rectangle and the origin are shifted alike, so the same drawing works for the
    // bitmap and for the card itself. The origin is the negated offset: an offset of 5 is passed
    // as -5.
    Rect visible{area.left, area.top + shift, area.right, area.bottom + shift};
    drawWriteDocument(document, target, visible, -m.offsetX, -(m.offsetY + shift));
  });
}

// Fills e.recording from a renderer or the metafile loader and adjusts the entry's extents to
// match. Callers have to look at e.recording afterwards, as failure is shown by its absence and by
// a type of 0.
void CardBrowser::recordBackground(Card& card, Obj& obj, const std::string& path) {
  CardStackEntry& e = card.entry();
  BackgroundCode code = obj.backgroundType;
  Extents pageExtents = e.content;
  if (findBackgroundRenderer(code)) {
    RecordingCanvas recorder(measurer_);
    RenderRequest request{recorder, ds_.host(), path, e.content, code};
    if (ds_.tracing()) request.trace = &ds_.trace();
    RenderOutcome outcome = renderBackground(request);
    // The renderer can settle on a different type while reading the file, so its answer is stored
    // before the outcome is judged.
    obj.backgroundType = request.code;
    if (outcome == RenderOutcome::Drawn) {
      e.recording = recorder.take();
      pageExtents = request.extents;
    } else {
      obj.backgroundType = 0;
    }
  } else if (code == static_cast<BackgroundCode>(BackgroundType::MiscVector)) {
    ImageSettings settings = readImageSettings(ini_);
    if (!DrawFilterBackground(ds_.host(), settings.useIsvbFilters, path, obj.backgroundType,
                              pageExtents))
      obj.backgroundType = 0;
  } else if (code == static_cast<BackgroundCode>(BackgroundType::WindowsMetafile)) {
    Recording recording;
    if (LoadMetafileBackground(recording, path, pageExtents)) {
      e.recording = std::move(recording);
    } else {
      obj.backgroundType = 0;
      ds_.host().reportMessage(kMessageNoMemoryToDisplay);
    }
  }
  if (!e.recording) return;
  // The type is read again because it may just have changed. A plot's extents replace the content
  // and reset the view to the whole; a document can only widen what is there.
  if (isVectorBackground(obj.backgroundType)) {
    e.content = pageExtents;
    e.view = e.content;
  } else if (backgroundClass(obj.backgroundType) == kClassDocument) {
    growContent(e, pageExtents);
  }
}

void CardBrowser::paintRecorded(Card& card, Canvas& canvas, const Rect& area, Obj& obj,
                                const std::string& path) {
  CardStackEntry& e = card.entry();
  // With a recording kept, a zoom or a resize replays it at the new scale instead of reading the
  // file's content again.
  if (!e.recording) {
    recordBackground(card, obj, path);
    if (!e.recording || obj.backgroundType == 0) return;
    if (card.window) card.window->scrollBarsChanged();
  }
  CardMapping m;
  // The mapping has to be computed after the recording step, which may have replaced the view.
  bool mapped = mappingOf(card, m);
  BackgroundCode code = obj.backgroundType;
  int cls = backgroundClass(code);
  const Recording& recording = *e.recording;
  if (cls == kClassDocument) {
    paintThroughBitmap(e, canvas, area, [&](Canvas& target, int shift) {
      // Documents are not scaled: moving the origin is enough, which is why they do not need
      // mapped to be true.
      target.setViewportOrg({m.offsetX, m.offsetY + shift});
      recording.replay(target);
    });
    return;
  }
  if (!mapped) return;
  if (cls == kClassMetafileVector && !e.palette) e.palette = defaultCardPalette();
  // Metafile kinds scale their whole content box; plots map the view.
  const Extents& box = cls == kClassMetafileVector ? e.content : e.view;
  paintThroughBitmap(e, canvas, area, [&](Canvas& target, int shift) {
    // The shift is added to the vertical offset alone, as the bitmap starts at the left edge of
    // the area but below the strip.
    PlotFit fit{m.scaleX, m.scaleY, m.offsetX, m.offsetY + shift};
    applyPlotFit(target, box, fit, code);
    recording.replay(target);
  });
}

void CardBrowser::paintStatus(Card& card, Canvas& canvas, int width) {
  if (!toolbar_.status) return;
  const Obj* obj = objectOf(card.entry());
  canvas.save();
  canvas.intersectClipRect({0, 0, width, 22});
  Font font;
  font.height = 16;
  font.weight = 400;
  font.pitchAndFamily = kVariablePitch | kFamilySwiss;
  canvas.selectFont(font);
  canvas.setTextColor(kBlack);
  canvas.setBackgroundMode(BackgroundMode::Transparent);
  if (obj && !heapString(ds_, obj->background).empty()) canvas.textOut({265, 3}, "B");
  if (obj && obj->foreground > 0) {
    canvas.textOut({280, 3}, "F");
    // The red mark tells that the card has something to click. An end marker in the first place
    // means there are no hit rectangles, as when foregrounds are hidden.
    if (card.isBrowse() && !card.hitRects[0].isEndMarker())
      canvas.fillRect({294, 7, 303, 16}, Brush{BrushStyle::Solid, kRed});
  }
  // The starter is compared by id, and an object with id 0 is ruled out first so that it cannot
  // match.
  if (obj && obj->id != 0 && ds_.starterObject > 0 && obj->id == ds_.objs[ds_.starterObject].id)
    canvas.textOut({329, 3}, "S");
  if (card.isBrowse()) canvas.textOut({310, 3}, std::to_string(card.depth + 1));
  canvas.restore();
}

// Works on copies of the two bars, so that the window is told only when a bar's visibility or
// position really differs. Plots are left out because they are fitted to the area.
void CardBrowser::paintScrollPositions(Card& card, const Rect& area) {
  if (!objectOf(card.entry()) || isVectorBackground(typeOf(card))) return;
  const CardStackEntry& e = card.entry();
  CardScrollBar vertical = card.vertical;
  CardScrollBar horizontal = card.horizontal;
  auto place = [&](CardScrollBar& bar, int extent, int room, int offset) {
    // This is the same test that resized makes, so the two must change together. An extent of 600
    // in a room of 405 overflows by 200, and an offset of 50 then gives position 25, a percentage.
    int overflow = extent - room + 5;
    bar.shown = overflow > 0 || !card.isBrowse();
    bar.position = overflow > 0 ? offset * 100 / overflow : 0;
  };
  place(vertical, e.content.bottom - e.content.top, area.bottom - area.top,
        e.view.top - e.content.top);
  place(horizontal, e.content.right - e.content.left, area.right - area.left,
        e.view.left - e.content.left);
  if (vertical.shown == card.vertical.shown && vertical.position == card.vertical.position &&
      horizontal.shown == card.horizontal.shown && horizontal.position == card.horizontal.position)
    return;
  card.vertical = vertical;
  card.horizontal = horizontal;
  if (card.window) card.window->scrollBarsChanged();
}

}  // namespace kenmo
