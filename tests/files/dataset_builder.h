// Small datasets built in code for the file tests, through the store's own operations.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "store/dataset.h"

namespace kenmo::testing {

using NameValue = std::pair<std::string_view, std::string_view>;

// Creates object `id` with the given fields and pairs (created sorted, as the readers do).
std::int32_t addObject(Dataset& ds, std::int32_t id, std::string_view description,
                       std::initializer_list<NameValue> pairs = {}, std::int16_t frame = 0,
                       std::string_view background = {}, std::int16_t type = 0);

// Gives `obj` the pair name = value, creating what is missing.
std::int32_t addPair(Dataset& ds, std::int32_t obj, std::string_view name, std::string_view value);

// Appends frame `number` with one spot per (action, action text, text).
struct SpotSpec {
  std::int16_t action;
  std::string_view actionText;
  std::string_view text;
};
void addFrame(Dataset& ds, std::int16_t number, std::string_view fileName,
              std::initializer_list<SpotSpec> spots);

// Object index of ID `id` (0 when absent), and the pair name = value (0 when absent).
std::int32_t objectWithId(const Dataset& ds, std::int32_t id);
std::int32_t pairOf(Dataset& ds, std::string_view name, std::string_view value);

// IDs of the pair's objects, ascending.
std::vector<std::int32_t> idsOfPair(Dataset& ds, std::string_view name, std::string_view value);

inline std::span<const std::uint8_t> bytesOf(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

}  // namespace kenmo::testing
