// Windows Write backgrounds (type 515): the document a card keeps for an entry, loaded and laid
// out once, then drawn straight onto the card for each paint, only the items it can see.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/host.h"
#include "render/extents.h"
#include "render/write_file.h"
#include "render/write_layout.h"

namespace kenmo {

// The whole file (with a terminating zero byte) and its layout.
struct WriteDocument {
  std::vector<std::uint8_t> bytes;
  std::unique_ptr<WriteFile> file;  // reads `bytes`
  WriteLayout layout;
};

// Error numbers of a failed load, the messages the card reports.
inline constexpr int kWriteCannotOpen = 26;
inline constexpr int kWriteInvalidFile = 109;
inline constexpr int kWriteOutOfMemory = 15;
inline constexpr int kWriteReadFailed = 280;

// Loads and lays out the Write file at `path` (already resolved), measuring on `screen`. On
// success `error` is 0 and the extents' right and bottom become the layout's width and height
// + 10; otherwise nullptr with `error` one of the numbers above.
std::unique_ptr<WriteDocument> loadWriteDocument(Canvas& screen, const std::string& path,
                                                 Extents& extents, int& error);

// The same over the file's bytes (which are copied).
std::unique_ptr<WriteDocument> loadWriteDocumentBytes(Canvas& screen,
                                                      std::span<const std::uint8_t> file,
                                                      Extents& extents, int& error);

// Draws the items that fall into `visible` (device units), each at its position minus the
// offsets. Text is baseline-aligned in the font of its run; the canvas's alignment and font are
// restored afterwards. Pictures are left empty. Returns 1.
int drawWriteDocument(const WriteDocument& document, Canvas& canvas, const Rect& visible,
                      std::int32_t horizontalOffset, std::int32_t verticalOffset);

// Loads the file at `path` and draws the whole document onto `canvas` (normally a recording,
// which then holds every page), measuring on `canvas` itself. A load failure reports its error
// number through `host` and returns 0; otherwise 1 with the extents of the load.
int drawWriteDocumentFile(Canvas& canvas, const std::string& path, Extents& extents, Host& host);

// Frees the document of a card stack entry.
void freeWriteDocument(std::unique_ptr<WriteDocument>& document);

// The layout items, one per line ("text 19 20 128 5 newfont", "picture ...", "line x y endX").
std::string dumpWriteLayout(const WriteDocument& document);

}  // namespace kenmo
