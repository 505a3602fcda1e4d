// Small datasets built record by record for the file tests, and a builder for hand-made files.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "store/dataset.h"

namespace kenmo::testing {

// One object (ID 7, description "Pump", background "plots\\pump.hpg", foreground 1) with one pair
// colour = red, a foreground frame 1 ("FRAME1.FGD") with one hot spot, a starter object and a
// search list of that object; every count and tree as the store keeps them.
void buildSmallDataset(Dataset& ds);

// The bytes of a binary dataset file, built field by field.
class FileBytes {
 public:
  FileBytes& magic(std::string_view text = std::string_view("BOSKAT900\0", 10));
  FileBytes& u8(std::uint8_t v);
  FileBytes& i16(std::int16_t v);
  FileBytes& i32(std::int32_t v);
  FileBytes& raw(std::string_view bytes);
  // A 16-byte table header.
  FileBytes& header(std::int16_t kind, std::int32_t count, std::int32_t growStep,
                    std::int32_t capacity);
  // A tag 13 block of six empty tables.
  FileBytes& emptyTables();
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

std::vector<std::uint8_t> asBytes(std::string_view text);

}  // namespace kenmo::testing
