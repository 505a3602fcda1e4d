// The one table of which renderer draws which plot or document code into a canvas, and the
// dispatch through it. Raster and metafile codes are not in it: they go through the image loader.
#pragma once

#include <string>

#include "platform/canvas.h"
#include "platform/host.h"
#include "platform/trace_log.h"
#include "render/background_type.h"
#include "render/extents.h"

namespace kenmo {

// One rendering: the canvas to draw on (a recording, normally), the resolved file, the extents
// (in: the card's content for the code; out: the drawing's) and where messages go.
struct RenderRequest {
  Canvas& canvas;
  Host& host;
  std::string path;
  Extents extents;
  BackgroundCode code = 0;    // may be rewritten by a fallback (514 -> 513)
  TraceLog* trace = nullptr;  // set only when the Trace option is on
};

// A renderer: 1 when a drawing was made, 0 otherwise (it reports its own messages).
using RenderFunction = int (*)(RenderRequest& request);

struct BackgroundRenderer {
  BackgroundType type;
  RenderFunction draw;  // nullptr: not drawn by this build yet
  // When draw declines the file, the code it is rewritten to and drawn with instead (None: no
  // second try).
  BackgroundType fallback = BackgroundType::None;
};

// The row for `code`, or nullptr when the code is not a plot or document drawn into a canvas.
const BackgroundRenderer* findBackgroundRenderer(BackgroundCode code);

enum class RenderOutcome {
  Drawn,
  Failed,       // the renderer returned 0 (the card then sets the code to 0)
  NotYetDrawn,  // the code's row has no renderer yet
  NotInTable,   // raster, metafile, program or 0: not this table's work
};

// Runs the renderer for request.code, following a fallback once.
RenderOutcome renderBackground(RenderRequest& request);

// The content rectangle a card starts with for `code`: the fixed page of the plot and metafile
// kinds, (0, 0, 5, 5) (an empty foreground's box) for every other code.
Extents initialContentExtents(BackgroundCode code);

}  // namespace kenmo
