/*
 * Turns small specs into GIF and BMP byte strings and reads single pixels back out of DIBs. For a
 * GIF, gifFile writes the header and tables, sends each image's indices through lzwEncode, whose
 * codes BitWriter packs into bytes, and cuts the result into sub-blocks. For a BMP, packRows lays
 * out the stored rows and bmpFile puts the headers and colour table before them. pixelIndex and
 * pixelColor undo the layout of packRows, so both sides must agree on row and bit order. No state
 * outlives a call, and the caller must keep dimensions, pixel counts and index ranges consistent.
 */
#include "image_fixtures.h"

#include <unordered_map>

#include "platform/byte_reader.h"

namespace kenmo::testing {
namespace {

// Packs codes of varying width least significant bit first, as GIF needs. Fewer than 8 bits stay
// pending between calls, so adding a 12-bit code uses at most 19 of the 32 bits in acc_.
class BitWriter {
 public:
  void put(int code, int width) {
    // The code is not masked to width, so it must be below 1 << width or it would corrupt the bits
    // of the next code.
    acc_ |= static_cast<std::uint32_t>(code) << bits_;
    bits_ += width;
    while (bits_ >= 8) {
      out.push_back(static_cast<std::uint8_t>(acc_ & 0xFF));
      acc_ >>= 8;
      bits_ -= 8;
    }
  }
  // Writes the last partial byte with zero bits on top. On a byte boundary it adds nothing.
  void flush() {
    if (bits_ > 0) out.push_back(static_cast<std::uint8_t>(acc_ & 0xFF));
    acc_ = 0;
    bits_ = 0;
  }
  std::vector<std::uint8_t> out;

 private:
  std::uint32_t acc_ = 0;
  int bits_ = 0;
};

// Entries past the end of the table are written as black, which pads it to the size announced in
// the flags.
void putTable(std::string& out, const std::vector<Rgb>& table, int entries) {
  for (int i = 0; i < entries; ++i) {
    Rgb c = i < static_cast<int>(table.size()) ? table[i] : Rgb{};
    putU8(out, c.r);
    putU8(out, c.g);
    putU8(out, c.b);
  }
}

// The size field n of a table: 2^(n+1) entries hold `count`.
int tableBits(std::size_t count) {
  // Counts 0 to 2 give 0, 3 and 4 give 1, 5 gives 2 and 256 gives 7, the largest value the
  // three-bit field holds.
  int n = 0;
  while ((std::size_t{2} << n) < count) ++n;
  return n;
}

// Puts rows in the order GIF stores them when interlaced. For height 10 the passes take rows 0 and
// 8, then 4, then 2 and 6, then 1, 3, 5, 7 and 9. A pass that starts below the image adds nothing.
std::vector<std::uint8_t> interlaceOrder(const GifImage& image) {
  std::vector<std::uint8_t> out;
  static constexpr int kStart[] = {0, 4, 2, 1};
  static constexpr int kStep[] = {8, 8, 4, 2};
  for (int pass = 0; pass < 4; ++pass) {
    for (int y = kStart[pass]; y < image.height; y += kStep[pass]) {
      auto row = image.pixels.begin() + y * image.width;
      out.insert(out.end(), row, row + image.width);
    }
  }
  return out;
}

}  // namespace

// Greedy LZW: prefix is the code of the longest known run so far, and a code goes out only when
// the next pixel breaks the run. Each pixel must be below 1 << codeSize, since its value serves as
// its own code. With codeSize 2 and the single pixel 1, the codes 4, 1 and 5 at 3 bits each give
// the bytes 4C 01.
std::vector<std::uint8_t> lzwEncode(const std::vector<std::uint8_t>& pixels, int codeSize) {
  const int clear = 1 << codeSize;
  const int eoi = clear + 1;
  BitWriter w;
  int width = codeSize + 1;
  int next = clear + 2;
  std::unordered_map<int, int> dict;
  w.put(clear, width);
  // The code below reads pixels[0], so an empty image ends here with just the clear and end codes.
  // With codeSize 2 that is the single byte 2C.
  if (pixels.empty()) {
    w.put(eoi, width);
    w.flush();
    return w.out;
  }
  int prefix = pixels[0];
  for (std::size_t i = 1; i < pixels.size(); ++i) {
    // Codes stay below 4096 and pixels below 256, so each pair of prefix and pixel has its own
    // key.
    int key = prefix * 4096 + pixels[i];
    auto found = dict.find(key);
    if (found != dict.end()) {
      prefix = found->second;
      continue;
    }
    w.put(prefix, width);
    if (next < 4096) {
      dict[key] = next++;
      // Widens one step after the code that fills the current width, because a decoder adds its
      // entries one code later than the encoder. With codeSize 2, adding code 7 keeps 3 bits and
      // adding code 8 moves to 4. The width stops at 12, the GIF limit.
      if (next > (1 << width) && width < 12) ++width;
    } else {
      // With all 4096 codes taken, the clear code goes out at the old width before the dictionary
      // and width restart. The decoder resets only after it has read that code.
      w.put(clear, width);
      dict.clear();
      next = clear + 2;
      width = codeSize + 1;
    }
    prefix = pixels[i];
  }
  // The loop writes only when a run breaks, so the last run is still pending here.
  w.put(prefix, width);
  w.put(eoi, width);
  w.flush();
  return w.out;
}

// Green falls by one per entry, so up to 256 entries differ even though red and blue wrap. Entry
// 22 is red 88, green 233, blue 154.
std::vector<Rgb> rampTable(int n) {
  std::vector<Rgb> t;
  for (int i = 0; i < n; ++i) {
    t.push_back({static_cast<std::uint8_t>(i * 4), static_cast<std::uint8_t>(255 - i),
                 static_cast<std::uint8_t>(i * 7)});
  }
  return t;
}

std::string gifFile(const GifSpec& spec) {
  std::string out = spec.signature;
  int screenW = spec.images.empty() ? 1 : spec.images[0].width;
  int screenH = spec.images.empty() ? 1 : spec.images[0].height;
  putU16le(out, static_cast<std::uint16_t>(screenW));
  putU16le(out, static_cast<std::uint16_t>(screenH));
  int gbits = tableBits(spec.globalTable.size());
  // The high bit announces the table and the low bits its size: four colours give 0x81, and 2 << 1
  // entries follow.
  putU8(out, spec.globalTable.empty() ? 0 : static_cast<std::uint8_t>(0x80 | gbits));
  putU8(out, 0);
  putU8(out, 0);
  if (!spec.globalTable.empty()) putTable(out, spec.globalTable, 2 << gbits);
  if (spec.extensionFirst) {
    // The lengths are explicit because a string built from the bare literal would stop at its
    // first zero byte.
    out += std::string("\x21\xF9\x04\x00\x00\x00\x00\x00", 8);
    out += std::string("\x21\xFE\x05hello\x00", 9);
  }
  for (const GifImage& image : spec.images) {
    putU8(out, 0x2C);
    putU16le(out, 0);
    putU16le(out, 0);
    putU16le(out, static_cast<std::uint16_t>(image.width));
    putU16le(out, static_cast<std::uint16_t>(image.height));
    int lbits = tableBits(image.localTable.size());
    std::uint8_t flags = image.interlaced ? 0x40 : 0;
    if (!image.localTable.empty()) flags |= static_cast<std::uint8_t>(0x80 | lbits);
    putU8(out, flags);
    if (!image.localTable.empty()) putTable(out, image.localTable, 2 << lbits);
    std::size_t tableSize =
        image.localTable.empty() ? spec.globalTable.size() : image.localTable.size();
    // Four colours give a code size of 2 and 256 give 8. Two colours would give 1, which the GIF
    // format does not allow, hence the minimum.
    int codeSize = image.codeSize ? image.codeSize : std::max(2, tableBits(tableSize) + 1);
    putU8(out, static_cast<std::uint8_t>(codeSize));
    auto data = lzwEncode(image.interlaced ? interlaceOrder(image) : image.pixels, codeSize);
    // A sub-block's length is one byte, so 300 bytes become blocks of 255 and 45. The zero byte
    // after the loop ends the chain.
    for (std::size_t at = 0; at < data.size(); at += 255) {
      std::size_t n = std::min<std::size_t>(255, data.size() - at);
      putU8(out, static_cast<std::uint8_t>(n));
      out.append(data.begin() + static_cast<std::ptrdiff_t>(at),
                 data.begin() + static_cast<std::ptrdiff_t>(at + n));
    }
    putU8(out, 0);
  }
  putU8(out, 0x3B);
  return out;
}

BmpSpec bmpSpec(int width, int height, int bitCount, std::vector<kenmo::RgbQuad> colors,
                std::vector<std::uint8_t> bits, std::uint32_t compression) {
  BmpSpec spec;
  spec.width = width;
  spec.height = height;
  spec.bitCount = bitCount;
  spec.colors = std::move(colors);
  spec.bits = std::move(bits);
  spec.compression = compression;
  return spec;
}

std::string bmpFile(const BmpSpec& spec) {
  std::string header;
  bool core = spec.headerSize == 12;
  putU32le(header, static_cast<std::uint32_t>(spec.headerSize));
  if (core) {
    putU16le(header, static_cast<std::uint16_t>(spec.width));
    putU16le(header, static_cast<std::uint16_t>(spec.height));
    putU16le(header, 1);
    putU16le(header, static_cast<std::uint16_t>(spec.bitCount));
  } else {
    putI32le(header, spec.width);
    putI32le(header, spec.height);
    putU16le(header, 1);
    putU16le(header, static_cast<std::uint16_t>(spec.bitCount));
    putU32le(header, spec.compression);
    putU32le(header, static_cast<std::uint32_t>(spec.bits.size()));
    putI32le(header, 2835);
    putI32le(header, 2835);
    putU32le(header, static_cast<std::uint32_t>(spec.colors.size()));
    putU32le(header, 0);
    while (header.size() < static_cast<std::size_t>(spec.headerSize)) putU8(header, 0);
    // The masks stand between the header and the colour table, so they are already counted in the
    // pixel offset computed below.
    for (std::uint32_t m : spec.masks) putU32le(header, m);
  }
  for (const auto& c : spec.colors) {
    putU8(header, c.blue);
    putU8(header, c.green);
    putU8(header, c.red);
    if (!core) putU8(header, 0);
  }
  std::string out;
  if (spec.fileHeader) {
    out = "BM";
    putU32le(out, static_cast<std::uint32_t>(14 + header.size() + spec.bits.size()));
    putU32le(out, 0);
    // The pixel offset is known only now that header holds the masks and colours. A 4-bit 5 x 3
    // image with 16 colours has 40 + 64 header bytes, so its pixels start at 118.
    putU32le(out, static_cast<std::uint32_t>(14 + header.size()));
  }
  out += header;
  out.append(spec.bits.begin(), spec.bits.end());
  return out;
}

std::vector<std::uint8_t> packRows(int width, int height, int bitCount,
                                   const std::vector<std::uint32_t>& values) {
  std::size_t stride = kenmo::Dib::rowStride(width, static_cast<std::uint16_t>(bitCount));
  std::vector<std::uint8_t> rows(stride * static_cast<std::size_t>(height), 0);
  for (int y = 0; y < height; ++y) {
    // DIBs store the bottom row first, so row 0 of the values lands in the last stride.
    std::size_t row = static_cast<std::size_t>(height - 1 - y) * stride;
    for (int x = 0; x < width; ++x) {
      std::uint32_t v = values.at(static_cast<std::size_t>(y * width + x));
      std::size_t px = static_cast<std::size_t>(x);
      switch (bitCount) {
        case 1:
          // Pixels sharing a byte are merged with OR, which relies on rows starting at zero. Pixel
          // 9 goes to bit 6 of byte 1.
          rows[row + px / 8] |= static_cast<std::uint8_t>((v & 1) << (7 - px % 8));
          break;
        case 4:
          // The left pixel of a pair takes the high half. Values must be below 16, or an odd pixel
          // would spill into its neighbour.
          rows[row + px / 2] |= static_cast<std::uint8_t>(px % 2 == 0 ? v << 4 : v);
          break;
        case 8:
          rows[row + px] = static_cast<std::uint8_t>(v);
          break;
        case 16:
          rows[row + 2 * px] = static_cast<std::uint8_t>(v);
          rows[row + 2 * px + 1] = static_cast<std::uint8_t>(v >> 8);
          break;
        // Serves 24 and 32 bits. At 32 bits the fourth byte keeps its initial zero.
        default: {
          std::size_t at = row + px * static_cast<std::size_t>(bitCount / 8);
          rows[at] = static_cast<std::uint8_t>(v);
          rows[at + 1] = static_cast<std::uint8_t>(v >> 8);
          rows[at + 2] = static_cast<std::uint8_t>(v >> 16);
        }
      }
    }
  }
  return rows;
}

std::vector<kenmo::RgbQuad> quadTable(int count) {
  std::vector<kenmo::RgbQuad> t;
  for (int i = 0; i < count; ++i) {
    t.push_back({static_cast<std::uint8_t>(i * 9), static_cast<std::uint8_t>(255 - i * 20),
                 static_cast<std::uint8_t>(i * 40), 0});
  }
  return t;
}

// Returns -1 for depths without packed indices. Reads go through at(), so a position past the
// pixel data throws and fails the test.
int pixelIndex(const kenmo::Dib& dib, int x, int y) {
  std::size_t row = static_cast<std::size_t>(dib.height - 1 - y) * dib.rowStride();
  switch (dib.bitCount) {
    case 8:
      return dib.bits.at(row + static_cast<std::size_t>(x));
    case 4: {
      std::uint8_t b = dib.bits.at(row + static_cast<std::size_t>(x / 2));
      return x % 2 == 0 ? b >> 4 : b & 0x0F;
    }
    case 1:
      return (dib.bits.at(row + static_cast<std::size_t>(x / 8)) >> (7 - x % 8)) & 1;
    default:
      return -1;
  }
}

kenmo::RgbQuad pixelColor(const kenmo::Dib& dib, int x, int y) {
  // An index past the colour table throws here, and so does the -1 of an unsupported depth once it
  // is cast to an unsigned size.
  if (dib.bitCount <= 8) return dib.colors.at(static_cast<std::size_t>(pixelIndex(dib, x, y)));
  std::size_t at = static_cast<std::size_t>(dib.height - 1 - y) * dib.rowStride();
  if (dib.bitCount == 16) {
    unsigned v = dib.bits.at(at + 2 * x) | (dib.bits.at(at + 2 * x + 1) << 8);
    // Repeats the top three bits at the bottom so that the full range is reached: 31 becomes 255
    // and 16 becomes 132.
    auto five = [](unsigned c) { return static_cast<std::uint8_t>((c << 3) | (c >> 2)); };
    return {five(v & 31), five((v >> 5) & 31), five((v >> 10) & 31), 0};
  }
  std::size_t px = at + static_cast<std::size_t>(x) * (dib.bitCount / 8);
  return {dib.bits.at(px), dib.bits.at(px + 1), dib.bits.at(px + 2), 0};
}

std::vector<std::uint8_t> bytesOf(const std::string& s) {
  return {s.begin(), s.end()};
}

}  // namespace kenmo::testing
