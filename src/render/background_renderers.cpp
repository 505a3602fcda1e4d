/*
 * Gives renderers with differing argument lists one common signature, and picks among them by type
 * code through a table. A rendering looks up its row, checks the file, draws, and on failure may
 * try one substitute renderer. Both tries work on the same request object, so the caller sees the
 * code and extents as the last step left them.
 */
#include "render/background_renderers.h"

#include <array>

#include "platform/regular_file.h"
#include "render/ansys_renderer.h"
#include "render/hpgl_renderer.h"
#include "render/s7k_renderer.h"
#include "render/text_document_renderer.h"
#include "render/wordperfect_renderer.h"
#include "render/write_document.h"

namespace kenmo {
namespace {

int drawHpgl(RenderRequest& r) {
  return drawHpglPlot(r.canvas, r.path, r.extents, r.host, r.trace);
}
int drawS7kDos(RenderRequest& r) {
  // The DOS and UNIX forms share one renderer; this flag is all that differs between the two
  // wrappers.
  return drawS7kPlot(r.canvas, r.path, r.extents, false, r.host);
}
int drawS7kUnix(RenderRequest& r) {
  return drawS7kPlot(r.canvas, r.path, r.extents, true, r.host);
}
int drawAnsys(RenderRequest& r) {
  return drawAnsysPlot(r.canvas, r.path, r.extents, r.host, r.trace);
}
int drawText(RenderRequest& r) {
  return drawTextDocument(r.canvas, r.path, r.extents, r.host);
}
// Words are measured on the canvas drawn on, whose measurer stands for the screen.
int drawWordPerfect(RenderRequest& r) {
  return drawWordPerfectDocument(r.canvas, r.canvas, r.path, r.extents, r.host, r.trace);
}
int drawWrite(RenderRequest& r) {
  return drawWriteDocumentFile(r.canvas, r.path, r.extents, r.host);
}

// One row per plot or document code; a renderer added later fills in its row's function.
constexpr auto kRenderers = std::to_array<BackgroundRenderer>({
    {BackgroundType::S7kDos, drawS7kDos},
    {BackgroundType::S7kUnix, drawS7kUnix},
    {BackgroundType::Hpgl, drawHpgl},
    {BackgroundType::AnsysFile33, drawAnsys},
    {BackgroundType::AsciiText, drawText},
    {BackgroundType::WordPerfect, drawWordPerfect, BackgroundType::AsciiText},
    {BackgroundType::WindowsWrite, drawWrite},
});

}  // namespace

const BackgroundRenderer* findBackgroundRenderer(BackgroundCode code) {
  for (const BackgroundRenderer& row : kRenderers) {
    if (static_cast<BackgroundCode>(row.type) == code) return &row;
  }
  return nullptr;
}

RenderOutcome renderBackground(RenderRequest& request) {
  const BackgroundRenderer* row = findBackgroundRenderer(request.code);
  if (!row) return RenderOutcome::NotInTable;
  if (!row->draw) return RenderOutcome::NotYetDrawn;
  // Checked before a renderer opens the path; the second try below uses the same path and does not
  // repeat the check.
  if (refuseIrregularFile(request.host, request.path)) return RenderOutcome::Failed;
  if (row->draw(request)) return RenderOutcome::Drawn;
  if (row->fallback == BackgroundType::None) return RenderOutcome::Failed;
  // The code is rewritten before the second try, so a WordPerfect request (514) that is declined
  // leaves here as 513 even when the text renderer fails as well.
  request.code = static_cast<BackgroundCode>(row->fallback);
  const BackgroundRenderer* second = findBackgroundRenderer(request.code);
  if (!second || !second->draw) return RenderOutcome::NotYetDrawn;
  // The second row's own fallback is not consulted, so a chain of fallbacks cannot loop.
  return second->draw(request) ? RenderOutcome::Drawn : RenderOutcome::Failed;
}

Extents initialContentExtents(BackgroundCode code) {
  // The enum has a fixed underlying type, so casting a code that matches no enumerator is well
  // defined and lands in the default case.
  switch (static_cast<BackgroundType>(code)) {
    case BackgroundType::S7kDos:
      return {0, 0, 10000, 10000};
    case BackgroundType::S7kUnix:
      return {10000, 10000, 0, 0};
    case BackgroundType::Hpgl:
      return {0, 0, 8079, 5520};
    case BackgroundType::AnsysFile33:
      return {0, 0, 4095, 3080};
    case BackgroundType::MiscVector:
    case BackgroundType::WindowsMetafile:
      return {0, 0, 1000, 1000};
    default:
      return {0, 0, 5, 5};
  }
}

}  // namespace kenmo
