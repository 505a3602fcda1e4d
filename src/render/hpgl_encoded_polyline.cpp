/*
 * Decodes the packed text in a single pass from left to right. The loop in `run` acts on flags and
 * hands digits to `value`, which moves the shared position past one whole number. Flags change
 * members that later pairs read, so the steps come out in text order with their flags and fraction
 * already applied.
 */
#include "render/hpgl_encoded_polyline.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace kenmo {
namespace {

constexpr int kMaxDigits = 10;  // 60 bits of base 64; later digits of a longer value are dropped

class Decoder {
 public:
  explicit Decoder(std::span<const std::uint8_t> text) : text_(text) {}

  // The flag characters tested here all lie below 63, the lowest digit, so they cannot be mistaken
  // for the start of a value.
  std::vector<EncodedStep> run() {
    std::vector<EncodedStep> out;
    while (pos_ < text_.size()) {
      const std::uint8_t c = text_[pos_];
      if (c == ':') {
        ++pos_;
        std::optional<std::int64_t> pen = value();
        if (!pen) break;
        out.push_back({EncodedStep::Kind::SelectPen, false, 0, 0, *pen});
      } else if (c == '<') {
        ++pos_;
        penUp_ = true;
      } else if (c == '>') {
        ++pos_;
        std::optional<std::int64_t> bits = value();
        if (!bits) break;
        // Stays in force until the next '>'. With 3 bits the factor is 0.125, so a decoded 20
        // becomes 2.5; a negative count is taken as 0.
        fraction_ = std::ldexp(1.0, -static_cast<int>(std::clamp<std::int64_t>(*bits, 0, 60)));
      } else if (c == '=') {
        ++pos_;
        absolute_ = true;
      } else if (c == '7') {
        ++pos_;
        sevenBit_ = true;
      } else if (isDigit(c)) {
        std::optional<std::int64_t> x = value();
        std::optional<std::int64_t> y = x ? value() : std::nullopt;
        if (!y) break;
        out.push_back({penUp_ ? EncodedStep::Kind::Move : EncodedStep::Kind::Draw, absolute_,
                       static_cast<double>(*x) * fraction_, static_cast<double>(*y) * fraction_,
                       0});
        // Pen-up and absolute hold for one pair only, while the 7-bit mode and the fraction last.
        penUp_ = false;
        absolute_ = false;
      } else {
        ++pos_;
      }
    }
    return out;
  }

 private:
  bool isDigit(std::uint8_t c) const {
    return sevenBit_ ? (c >= 63 && c <= 126) : ((c >= 63 && c <= 126) || (c >= 191 && c <= 254));
  }

  // One value; nothing when the text ends before its last digit.
  std::optional<std::int64_t> value() {
    std::uint64_t v = 0;
    int digits = 0;
    const unsigned base = sevenBit_ ? 32 : 64;
    const std::uint8_t lastLow = sevenBit_ ? 95 : 191;
    const std::uint8_t lastHigh = sevenBit_ ? 126 : 254;
    while (pos_ < text_.size()) {
      const std::uint8_t c = text_[pos_++];
      const bool last = c >= lastLow && c <= lastHigh;
      const bool more = c >= 63 && c < (sevenBit_ ? 95 : 127);
      if (!last && !more) continue;  // not a digit: passed over
      const std::uint64_t digit = c - (last ? lastLow : 63);
      // Ten digits fill at most 60 bits, so neither `scale` nor `v` can overflow. Further digits
      // are still read, to find where the value ends.
      if (digits < kMaxDigits) {
        std::uint64_t scale = 1;
        for (int i = 0; i < digits; ++i) scale *= base;
        v += digit * scale;
      }
      ++digits;
      if (last) {
        // The lowest bit is the sign. In base 64 the bytes 71, 194 are the digits 8 and 3: 8 + 3 *
        // 64 = 200, which gives 100; 72, 194 would give 201 and so -100.
        const auto magnitude = static_cast<std::int64_t>(v >> 1);
        return (v & 1) ? -magnitude : magnitude;
      }
    }
    return std::nullopt;
  }

  std::span<const std::uint8_t> text_;
  std::size_t pos_ = 0;
  bool sevenBit_ = false;
  bool penUp_ = false;
  bool absolute_ = false;
  double fraction_ = 1.0;
};

}  // namespace

std::vector<EncodedStep> decodeEncodedPolyline(std::span<const std::uint8_t> text) {
  return Decoder(text).run();
}

}  // namespace kenmo
