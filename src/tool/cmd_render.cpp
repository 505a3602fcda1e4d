// kenmo-tool render: draws a background file with the renderer of its type into a PNG, SVG or
// PDF picture fitted the way a card fits it, or prints the recorded drawing calls.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "images/image_background.h"
#include "platform/recording.h"
#include "platform/regular_file.h"
#include "render/background_recognition.h"
#include "render/background_renderers.h"
#include "render/extension_table.h"
#include "render/plot_fit.h"
#include "render/write_document.h"
#include "tool/render_picture.h"
#include "tool/stderr_host.h"
#include "tool/tool_command.h"
#include "tool/tool_gui.h"
#include "ui/draw/qt_text_measurer.h"

namespace kenmo::tool {
namespace {

int runRender(std::span<char* const> args);

const ToolCommand kRender{
    "render", "draw a background file into a PNG, SVG or PDF picture",
    "render FILE [--type CODE] [--max-bits N] [--dither NAME] -o OUT [--size WxH]\n"
    "render FILE [--type CODE] --ops\n"
    "  draws FILE with the renderer of its type (CODE, else recognised by content, else from\n"
    "  the extension) into a WxH picture (default 630x447); OUT ending in .png, .svg or .pdf\n"
    "  chooses the format. A raster image without --size is written at its own size, pixel\n"
    "  for pixel (an image of 256 colours or fewer as a palette PNG). --max-bits and\n"
    "  --dither replace the MaxBits and Dither settings of KENMO.INI for images. --ops\n"
    "  prints 'extents L T R B' and then the recorded calls, one per line (text measured\n"
    "  with fixed metrics). OUT is replaced only by a complete picture (a symbolic link\n"
    "  has its target replaced) and may not be FILE itself.\n"
    "  Exit 1 when the file is not drawn or OUT cannot be written (message 6). A FILE that\n"
    "  is not a regular file is refused with message 2. Images of more pixels than the\n"
    "  MaxImagePixels setting of KENMO.INI (default 268435456 = 16384 x 16384) are refused,\n"
    "  and so is a picture to be written that is larger than that.",
    runRender};
const ToolCommandRegistration kRegistration{kRender};

struct RenderOptions {
  std::string file;
  std::optional<BackgroundCode> code;
  std::string out;
  std::int32_t width = 630;
  std::int32_t height = 447;
  bool sizeGiven = false;
  bool ops = false;
  std::optional<int> maxBits;
  std::optional<std::string> dither;
};

bool parseInt(const char* text, long low, long high, long& value) {
  char* end = nullptr;
  value = std::strtol(text, &end, 10);
  return end != text && *end == '\0' && value >= low && value <= high;
}

bool parseSize(const char* text, RenderOptions& o) {
  const char* x = std::strchr(text, 'x');
  if (!x) return false;
  std::string w(text, x);
  long width = 0;
  long height = 0;
  if (!parseInt(w.c_str(), 11, 16000, width) || !parseInt(x + 1, 11, 16000, height)) return false;
  o.width = static_cast<std::int32_t>(width);
  o.height = static_cast<std::int32_t>(height);
  return true;
}

std::optional<RenderOptions> parseOptions(std::span<char* const> args) {
  RenderOptions o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string_view a = args[i];
    bool hasValue = i + 1 < args.size();
    if (a == "--type" && hasValue) {
      long code = 0;
      if (!parseInt(args[++i], -32768, 32767, code)) return std::nullopt;
      o.code = static_cast<BackgroundCode>(code);
    } else if ((a == "-o" || a == "--output") && hasValue) {
      o.out = args[++i];
    } else if (a == "--size" && hasValue) {
      if (!parseSize(args[++i], o)) return std::nullopt;
      o.sizeGiven = true;
    } else if (a == "--max-bits" && hasValue) {
      long bits = 0;
      if (!parseInt(args[++i], -32768, 32767, bits)) return std::nullopt;
      o.maxBits = static_cast<int>(bits);
    } else if (a == "--dither" && hasValue) {
      o.dither = args[++i];
    } else if (a == "--ops") {
      o.ops = true;
    } else if (!a.empty() && a[0] != '-' && o.file.empty()) {
      o.file = a;
    } else {
      return std::nullopt;
    }
  }
  if (o.file.empty() || o.ops == !o.out.empty()) return std::nullopt;
  return o;
}

// The code the file is drawn with: the one given, else by content, else by extension.
BackgroundCode chooseCode(const RenderOptions& o) {
  if (o.code) return *o.code;
  if (BackgroundCode recognised = recogniseBackground(o.file)) return recognised;
  return codeOfTypeIndex(typeIndexFromExtension(o.file));
}

enum class Drawn { Yes, Failed, NotYet };

// The picture written is bounded like the images it shows: by "MaxImagePixels".
bool pictureWithinLimit(const std::string& out, std::int64_t width, std::int64_t height,
                        const ImageSettings& settings) {
  if (width * height <= settings.maxImagePixels) return true;
  std::fprintf(stderr,
               "kenmo-tool render: %s: a %lld x %lld picture is larger than the MaxImagePixels "
               "setting (%lld pixels) allows\n",
               out.c_str(), static_cast<long long>(width), static_cast<long long>(height),
               static_cast<long long>(settings.maxImagePixels));
  return false;
}

// What the renderer or loader made: the recorded drawing and its extents, and for rasters the
// image that the drawing shows.
struct Background {
  Recording recording;
  Extents extents;
  std::shared_ptr<const Dib> raster;
};

// Raster and metafile backgrounds (classes 0x03 and 0x11) come from the image loader, not the
// renderer table; this function is the whole of that branch: `out` gets a recording (a drawDib
// of the whole image for rasters, the metafile's calls for metafiles) with its extents
// (0, 0, width, height), and the caller fits and writes it like any other drawing.
Drawn loadImageBackground(const RenderOptions& o, BackgroundCode code, Host& host,
                          ImageSettings settings, Background& out) {
  if (o.maxBits) settings.maxBits = *o.maxBits;
  if (o.dither) settings.dither = *o.dither;
  return loadImageRecording(host, o.file, code, settings, out.recording, out.extents, out.raster)
             ? Drawn::Yes
             : Drawn::Failed;
}

Drawn renderPlotOrDocument(const std::string& path, BackgroundCode& code, Host& host,
                           const TextMeasurer& measurer, Background& out) {
  RecordingCanvas canvas(measurer);
  RenderRequest request{canvas, host, path, initialContentExtents(code), code};
  RenderOutcome outcome = renderBackground(request);
  code = request.code;
  out.recording = canvas.take();
  out.extents = request.extents;
  switch (outcome) {
    case RenderOutcome::Drawn:
      return Drawn::Yes;
    case RenderOutcome::Failed:
      return Drawn::Failed;
    default:
      return Drawn::NotYet;
  }
}

// A palette image as its file holds it is written as a palette PNG: the same pixels, without
// painting each at 24 bits and compressing three times the bytes. An image that MaxBits reduced
// keeps the painted form, and so does one wider or taller than extents reach (32767).
bool writtenAsPalette(const Background& b, int maxBits) {
  const Dib* dib = b.raster.get();
  bool reduced = maxBits == 1 || maxBits == 4 || maxBits == 8;
  const Extents& e = b.extents;
  return dib && dib->isConsistent() && dib->bitCount <= 8 && !reduced && e.left == 0 &&
         e.top == 0 && e.right == dib->width && e.bottom == dib->height;
}

// Write documents are laid out rather than recorded: --ops lists their layout items.
int printWriteLayout(const std::string& path, Host& host) {
  RecordingCanvas screen(fixedTextMeasurer());
  Extents extents =
      initialContentExtents(static_cast<BackgroundCode>(BackgroundType::WindowsWrite));
  int error = 0;
  std::unique_ptr<WriteDocument> document = loadWriteDocument(screen, path, extents, error);
  if (!document) {
    host.reportMessage(error);
    return kExitFailure;
  }
  std::printf("extents %d %d %d %d\n", extents.left, extents.top, extents.right, extents.bottom);
  std::string dump = dumpWriteLayout(*document);
  std::fwrite(dump.data(), 1, dump.size(), stdout);
  return kExitOk;
}

void printOps(const Background& b) {
  std::printf("extents %d %d %d %d\n", b.extents.left, b.extents.top, b.extents.right,
              b.extents.bottom);
  std::string dump = b.recording.dump();
  std::fwrite(dump.data(), 1, dump.size(), stdout);
}

// The exit code for a written picture, reporting why one was not.
int picturesWritten(bool written, const RenderOptions& o, const WriteFailure& failure,
                    Host& host) {
  if (written) return kExitOk;
  if (failure.step != WriteFailure::Step::None) {
    reportWriteFailure(host, failure);
  } else {
    std::fprintf(stderr, "kenmo-tool render: %s: the picture could not be made\n", o.out.c_str());
  }
  return kExitFailure;
}

int runRender(std::span<char* const> args) {
  std::optional<RenderOptions> options = parseOptions(args);
  if (!options) return printUsage(kRender, true);
  const RenderOptions& o = *options;
  std::optional<PictureFormat> format = pictureFormatFor(o.out);
  if (!o.ops && !format) {
    std::fprintf(stderr, "kenmo-tool render: %s: output must end in .png, .svg or .pdf\n",
                 o.out.c_str());
    return kExitUsage;
  }

  // A pipe or a device would hold the tool on its first read.
  StderrHost host;
  if (refuseIrregularFile(host, o.file)) return kExitFailure;
  const ImageSettings settings = readImageSettings(ProfileFile(ProfileFile::defaultPath()));
  if (!o.ops && !pictureWithinLimit(o.out, o.width, o.height, settings)) return kExitFailure;
  // The picture would take the place of the very file it is drawn from.
  if (!o.ops && refuseWritingOntoSource(host, o.out, o.file, "the file drawn")) return kExitFailure;

  // Fonts need a GUI application.
  ToolGuiApplication app;

  BackgroundCode code = chooseCode(o);
  Background background;
  Drawn drawn = Drawn::NotYet;
  int cls = backgroundClass(code);
  if (cls == kClassRaster || cls == kClassMetafileVector) {
    drawn = loadImageBackground(o, code, host, settings, background);
  } else if (o.ops && code == static_cast<BackgroundCode>(BackgroundType::WindowsWrite)) {
    return printWriteLayout(o.file, host);
  } else if (o.ops) {
    drawn = renderPlotOrDocument(o.file, code, host, fixedTextMeasurer(), background);
  } else {
    QtTextMeasurer measurer;
    drawn = renderPlotOrDocument(o.file, code, host, measurer, background);
  }

  if (drawn == Drawn::NotYet) {
    std::fprintf(stderr, "kenmo-tool render: %s: background type %d is not drawn\n", o.file.c_str(),
                 code);
    return kExitFailure;
  }
  if (o.ops) {
    printOps(background);
    return drawn == Drawn::Yes ? kExitOk : kExitFailure;
  }
  if (drawn == Drawn::Failed) return kExitFailure;

  WriteFailure failure;
  // A bitmap without a size asked for is written as decoded, so it can be compared with other
  // decoders pixel for pixel.
  const Extents& e = background.extents;
  if (cls == kClassRaster && !o.sizeGiven && e.right > e.left && e.bottom > e.top) {
    if (!pictureWithinLimit(o.out, e.right - e.left, e.bottom - e.top, settings)) {
      return kExitFailure;
    }
    if (*format == PictureFormat::Png &&
        writtenAsPalette(background, o.maxBits.value_or(settings.maxBits))) {
      return picturesWritten(writePalettePng(o.out, *background.raster, failure), o, failure,
                             host);
    }
    return picturesWritten(
        writePicture(o.out, *format, e.right - e.left, e.bottom - e.top,
                     [&](Canvas& canvas) { background.recording.replay(canvas); }, failure),
        o, failure, host);
  }

  PlotFit fit;
  if (!computePlotFit(background.extents, o.width, o.height, code, fit)) {
    std::fprintf(stderr, "kenmo-tool render: %s: the drawing has no extent\n", o.file.c_str());
    return kExitFailure;
  }
  bool written = writePicture(
      o.out, *format, o.width, o.height,
      [&](Canvas& canvas) {
        applyPlotFit(canvas, background.extents, fit, code);
        background.recording.replay(canvas);
      },
      failure);
  return picturesWritten(written, o, failure, host);
}

}  // namespace
}  // namespace kenmo::tool
