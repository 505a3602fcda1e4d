/*
 * Hands finished bytes to the safe file writer and turns a failure into text.
 */
#include "shell/export_output_file.h"

#include <span>

#include "platform/safe_file_writer.h"

namespace kenmo {

bool writeOutputFile(const std::string& path, std::string_view bytes, std::string& error) {
  WriteFailure failure;
  if (writeFileSafely(path, std::as_bytes(std::span(bytes.data(), bytes.size())), failure))
    return true;
  // Set only on failure; success leaves the caller's string unchanged.
  error = failure.detail();
  return false;
}

}  // namespace kenmo
