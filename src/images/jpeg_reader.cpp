/*
 * Decodes a JPEG held in memory into a grey or BGR DIB. readJpegBytes owns the library state, the
 * error manager and the DIB, and decode runs the library calls in their required order. Library
 * errors come back to decode by longjmp, and every outcome then passes through the one
 * jpeg_destroy_decompress call.
 */
#include "images/jpeg_reader.h"

// jpeglib.h needs FILE and size_t declared first.
#include <cstddef>
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <new>

#include "images/filter_image_error.h"
#include "images/filter_pixels.h"
#include "images/image_file.h"

namespace kenmo {
namespace {

// A progressive file keeps every coefficient until the end; more than this is refused.
constexpr long kMaxDecoderMemory = static_cast<long>(kMaxDibBytes);

// The jump buffer travels beside the library's own error table; client_data leads the callbacks
// back to it.
struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

[[noreturn]] void onError(j_common_ptr cinfo) {
  std::longjmp(static_cast<ErrorManager*>(cinfo->client_data)->jump, 1);
}

// Warnings are not shown; a file cut short is damage, not a grey lower half.
void onMessage(j_common_ptr cinfo, int level) {
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) onError(cinfo);
}

// Everything the library may leave by longjmp lives in the caller: only plain values here.
bool decode(jpeg_decompress_struct& cinfo, ErrorManager& errors, std::span<const std::uint8_t> file,
            Dib& dib, std::int64_t maxPixels, int& message) {
  // Must be set before the first library call, since onError jumps here. The message is left as it
  // was, normally kFilterImageDamaged from the caller.
  if (setjmp(errors.jump)) return false;
  jpeg_create_decompress(&cinfo);
  cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
  jpeg_mem_src(&cinfo, file.data(), static_cast<unsigned long>(file.size()));
  jpeg_read_header(&cinfo, TRUE);
  if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK) {
    message = kFilterJpegCmyk;
    return false;
  }
  bool grey = cinfo.num_components == 1;
  cinfo.out_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGR;
  std::uint16_t bitCount = grey ? 8 : 24;
  // The width is widened first so the product is computed in 64 bits. Passing kMaxDibBytes with a
  // factor of 1 makes the input budget equal the cap, so only the side limits and the cap itself
  // count.
  if (std::int64_t{cinfo.image_width} * cinfo.image_height > maxPixels ||
      !plausibleDibSize(cinfo.image_width, cinfo.image_height, bitCount, kMaxDibBytes, 1)) {
    message = kFilterNoMemory;
    return false;
  }
  jpeg_start_decompress(&cinfo);
  // output_width and output_height are filled in by jpeg_start_decompress, so the DIB is shaped
  // after it.
  shapeDib(dib, static_cast<std::int32_t>(cinfo.output_width),
           static_cast<std::int32_t>(cinfo.output_height), bitCount);
  if (grey) dib.colors = greyRamp();
  // jpeg_read_scanlines advances output_scanline, which is what ends the loop.
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = dibRowFromTop(dib, cinfo.output_scanline);
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  return true;
}

}  // namespace

std::optional<Dib> readJpegBytes(std::span<const std::uint8_t> file, int& message,
                        std::int64_t maxPixels) {
  // Damage is the default answer; only a CMYK file, a lack of memory or success replaces it.
  message = kFilterImageDamaged;
  if (file.size() < 3 || file[0] != 0xFF || file[1] != 0xD8) return std::nullopt;
  jpeg_decompress_struct cinfo{};
  ErrorManager errors{};
  cinfo.err = jpeg_std_error(&errors.base);
  cinfo.client_data = &errors;
  errors.base.error_exit = onError;
  errors.base.emit_message = onMessage;
  Dib dib;
  bool ok = false;
  try {
    ok = decode(cinfo, errors, file, dib, maxPixels, message);
  } catch (const std::bad_alloc&) {
    message = kFilterNoMemory;
  }
  // Reached after success, a refusal, a library error or bad_alloc alike, so the library's memory
  // is released on each of these ways out.
  jpeg_destroy_decompress(&cinfo);
  if (!ok) return std::nullopt;
  message = kFilterImageOk;
  return dib;
}

}  // namespace kenmo
