#include "render/background_renderers.h"

#include <array>

#include "render/hpgl_renderer.h"

namespace kenmo {
namespace {

int drawHpgl(RenderRequest& r) { return drawHpglPlot(r.canvas, r.path, r.extents, r.host); }

// One row per plot or document code; a renderer added later fills in its row's function.
constexpr auto kRenderers = std::to_array<BackgroundRenderer>({
    {BackgroundType::S7kDos, nullptr},
    {BackgroundType::S7kUnix, nullptr},
    {BackgroundType::Hpgl, drawHpgl},
    {BackgroundType::AnsysFile33, nullptr},
    {BackgroundType::AsciiText, nullptr},
    {BackgroundType::WordPerfect, nullptr, BackgroundType::AsciiText},
    {BackgroundType::WindowsWrite, nullptr},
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
  if (row->draw(request)) return RenderOutcome::Drawn;
  if (row->fallback == BackgroundType::None) return RenderOutcome::Failed;
  request.code = static_cast<BackgroundCode>(row->fallback);
  const BackgroundRenderer* second = findBackgroundRenderer(request.code);
  if (!second || !second->draw) return RenderOutcome::NotYetDrawn;
  return second->draw(request) ? RenderOutcome::Drawn : RenderOutcome::Failed;
}

Extents initialContentExtents(BackgroundCode code) {
  switch (static_cast<BackgroundType>(code)) {
    case BackgroundType::S7kDos: return {0, 0, 10000, 10000};
    case BackgroundType::S7kUnix: return {10000, 10000, 0, 0};
    case BackgroundType::Hpgl: return {0, 0, 8079, 5520};
    case BackgroundType::AnsysFile33: return {0, 0, 4095, 3080};
    case BackgroundType::MiscVector:
    case BackgroundType::WindowsMetafile: return {0, 0, 1000, 1000};
    default: return {0, 0, 5, 5};
  }
}

}  // namespace kenmo
