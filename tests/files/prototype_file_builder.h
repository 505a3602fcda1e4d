// Builds older-format binary dataset files for tests, part by part, in the file's own order.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace kenmo::testing {

// Calls return the builder, so a file is written as one chain: header, objects, endObjects, names
// with their values, endAttributes, frames with their spots, endFrames. Each call just appends, so
// leaving one out or putting raw16 in its place gives a malformed file for the rejection tests.
class PrototypeFileBuilder {
 public:
  // Magic "BOSKAT800", starter ID, the ignored word; the first object's ID comes with object().
  PrototypeFileBuilder& header(std::int16_t starterId);
  PrototypeFileBuilder& object(std::int16_t id, std::int16_t foreground, std::int16_t typeIndex,
                               std::string_view background, std::string_view description);
  PrototypeFileBuilder& endObjects();
  // Goes before its values, since value() writes no name of its own.
  PrototypeFileBuilder& name(std::string_view text) { return code(-1, text); }
  PrototypeFileBuilder& value(std::string_view text, std::initializer_list<std::int16_t> ids);
  PrototypeFileBuilder& code(std::int16_t code, std::string_view text);
  PrototypeFileBuilder& endAttributes() { return raw16(-999).raw16(-999); }
  PrototypeFileBuilder& frame(std::int16_t number, std::string_view fileName);
  PrototypeFileBuilder& spot(std::int16_t appearance, std::int16_t action, float x2, float y2,
                             std::string_view text, std::string_view actionText);
  // An all-zero record ends the frame: 2 + 20 bytes match the 22-byte fixed part that spot()
  // writes before its texts.
  PrototypeFileBuilder& endFrame() { return raw16(0).raw(std::string(20, '\0')); }
  PrototypeFileBuilder& endFrames() { return raw16(-999); }
  PrototypeFileBuilder& raw16(std::int16_t v);
  PrototypeFileBuilder& raw(std::string_view bytes);

  const std::string& str() const { return bytes_; }
  // Points into bytes_, so a later append or the end of the builder's life can leave the span
  // dangling.
  std::span<const std::uint8_t> bytes() const { return span(bytes_); }
  // The span does not own s; with a temporary string it must be used within the same full
  // expression.
  static std::span<const std::uint8_t> span(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
  }

 private:
  PrototypeFileBuilder& string(std::string_view text);

  std::string bytes_;
};

}  // namespace kenmo::testing
