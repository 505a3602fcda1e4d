/*
 * Turns each builder call into bytes appended to one string, with no check on order or content, so
 * tests can produce broken files as well as whole ones. The larger calls are put together from
 * raw16, for little-endian words, and string, for zero-terminated text. No lengths or counts are
 * written; lists end with a marker word.
 */
#include "prototype_file_builder.h"

#include <bit>

namespace kenmo::testing {

PrototypeFileBuilder& PrototypeFileBuilder::header(std::int16_t starterId) {
  // The explicit length 10 keeps the zero byte after the nine characters; a view made from the
  // literal alone would stop before it.
  raw(std::string_view("BOSKAT800\0", 10));
  return raw16(starterId).raw16(0);
}

PrototypeFileBuilder& PrototypeFileBuilder::object(std::int16_t id, std::int16_t foreground,
                                                   std::int16_t typeIndex,
                                                   std::string_view background,
                                                   std::string_view description) {
  raw16(id).raw16(foreground).raw16(typeIndex);
  return string(background).string(description);
}

PrototypeFileBuilder& PrototypeFileBuilder::endObjects() {
  return raw16(-999);
}

PrototypeFileBuilder& PrototypeFileBuilder::value(std::string_view text,
                                                  std::initializer_list<std::int16_t> ids) {
  code(-2, text);
  for (std::int16_t id : ids) raw16(id);
  // 0 closes the ID list, so an ID of 0 among ids would end it early for a reader.
  return raw16(0);
}

PrototypeFileBuilder& PrototypeFileBuilder::code(std::int16_t code, std::string_view text) {
  return raw16(code).string(text);
}

PrototypeFileBuilder& PrototypeFileBuilder::frame(std::int16_t number, std::string_view fileName) {
  return raw16(number).string(fileName);
}

PrototypeFileBuilder& PrototypeFileBuilder::spot(std::int16_t appearance, std::int16_t action,
                                                 float x2, float y2, std::string_view text,
                                                 std::string_view actionText) {
  // Three words and four floats make a fixed part of 22 bytes before the two texts.
  raw16(appearance).raw16(0).raw16(action);
  for (float f : {0.0f, 0.0f, x2, y2}) {
    std::uint32_t bits = std::bit_cast<std::uint32_t>(f);
    // Low byte first, whatever the host's byte order: 0.5f has the bits 0x3F000000 and is written
    // 00 00 00 3F.
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>(bits >> (8 * i)));
  }
  return string(text).string(actionText);
}

PrototypeFileBuilder& PrototypeFileBuilder::raw16(std::int16_t v) {
  // For example, -999 is 0xFC19 and goes out as 19 FC.
  bytes_.push_back(static_cast<char>(v & 0xFF));
  bytes_.push_back(static_cast<char>((v >> 8) & 0xFF));
  return *this;
}

PrototypeFileBuilder& PrototypeFileBuilder::raw(std::string_view bytes) {
  bytes_.append(bytes);
  return *this;
}

PrototypeFileBuilder& PrototypeFileBuilder::string(std::string_view text) {
  bytes_.append(text);
  bytes_.push_back('\0');
  return *this;
}

}  // namespace kenmo::testing
