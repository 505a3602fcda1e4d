/*
 * Checks a WebP file's container, features and size before allocating, then has libwebp decode
 * into memory owned here. Opaque images go directly into the DIB's rows; images with alpha pass
 * through a 32-bit buffer and are blended over white row by row. A failure returns no DIB and
 * leaves its reason in message.
 */
#include "images/webp_reader.h"

#include <webp/decode.h>

#include <new>
#include <vector>

#include "images/filter_image_error.h"
#include "images/filter_pixels.h"
#include "images/image_file.h"
#include "render/image_identification.h"

namespace kenmo {

std::optional<Dib> readWebpBytes(std::span<const std::uint8_t> file, int& message,
                        std::int64_t maxPixels) {
  // Preset, so that the early returns below and decode failures other than lack of memory report a
  // damaged image.
  message = kFilterImageDamaged;
  WebPDecoderConfig config;
  // The decoder also takes bare bitstreams; a file without the container is not what the
  // identification called WebP, and its header would not give the size the limits were checked on.
  if (identifyImage(file) != kImageWebp || !WebPInitDecoderConfig(&config)) return std::nullopt;
  if (WebPGetFeatures(file.data(), file.size(), &config.input) != VP8_STATUS_OK) return std::nullopt;
  if (config.input.has_animation) {
    message = kFilterUnsupported;
    return std::nullopt;
  }
  int width = config.input.width;
  int height = config.input.height;
  if (std::int64_t{width} * height > maxPixels || !plausibleDibSize(width, height, 24, kMaxDibBytes, 1)) {
    message = kFilterNoMemory;
    return std::nullopt;
  }
  bool alpha = config.input.has_alpha != 0;
  try {
    Dib dib;
    shapeDib(dib, width, height, 24);
    std::vector<std::uint8_t> scratch;
    WebPDecBuffer& out = config.output;
    // libwebp writes into the buffer set below without owning it, so WebPFreeDecBuffer leaves
    // scratch and dib.bits alone.
    out.is_external_memory = 1;
    if (alpha) {
      scratch.resize(static_cast<std::size_t>(width) * 4 * static_cast<std::size_t>(height));
      out.colorspace = MODE_BGRA;
      out.u.RGBA.rgba = scratch.data();
      out.u.RGBA.stride = width * 4;
      out.u.RGBA.size = scratch.size();
    } else {
      // Flipped, the decoder writes the bottom-up rows of the DIB itself.
      config.options.flip = 1;
      out.colorspace = MODE_BGR;
      out.u.RGBA.rgba = dib.bits.data();
      // DIB rows are padded to 4 bytes: 5 pixels take 15 bytes, but the rows lie 16 apart.
      out.u.RGBA.stride = static_cast<int>(dib.rowStride());
      out.u.RGBA.size = dib.bits.size();
    }
    VP8StatusCode status = WebPDecode(file.data(), file.size(), &config);
    WebPFreeDecBuffer(&out);
    if (status == VP8_STATUS_OUT_OF_MEMORY) message = kFilterNoMemory;
    if (status != VP8_STATUS_OK) return std::nullopt;
    if (alpha) {
      // No flip was asked for here, so scratch is top-down and row y belongs in the DIB row
      // counted from the top.
      for (int y = 0; y < height; ++y)
        composeOverWhite(scratch.data() + static_cast<std::size_t>(y) * width * 4,
                         dibRowFromTop(dib, static_cast<std::size_t>(y)),
                         static_cast<std::size_t>(width));
    }
    message = kFilterImageOk;
    return dib;
  } catch (const std::bad_alloc&) {
    message = kFilterNoMemory;
    return std::nullopt;
  }
}

}  // namespace kenmo
