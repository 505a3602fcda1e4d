// Fuzzes the plain-text renderer over arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "platform/recording.h"
#include "render/text_document_renderer.h"

namespace {

class QuietHost : public kenmo::Host {
 public:
  void reportMessage(int) override {}
  kenmo::Answer ask(kenmo::BoxKind, std::string_view, std::string_view) override {
    return kenmo::Answer::Cancel;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kenmo::RecordingCanvas canvas;
  QuietHost host;
  kenmo::Extents extents;
  kenmo::drawTextDocumentBytes(canvas, {data, size}, extents, host);
  return 0;
}
