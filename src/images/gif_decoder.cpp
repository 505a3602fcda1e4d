// GIF reader. Layout (all words little-endian):
//
//   offset  size  meaning
//   0       6     signature "GIF" + two digits + a letter ("87a", "89a")
//   6       2     logical screen width (unused)
//   8       2     logical screen height (unused)
//   10      1     flags: bit 7 global colour table, bits 0-2 table size 2^(n+1)
//   11      1     background colour index (unused)
//   12      1     pixel aspect ratio (unused)
//   13      3*t   global colour table, red green blue per entry
//   then blocks, by introducer byte:
//     0x21  extension: label byte, then data sub-blocks (count byte, count bytes) up to count 0
//     0x2C  image descriptor: left, top, width, height (words), flags (bit 7 local colour table,
//           bits 0-2 its size, bit 6 interlaced); the local table; the LZW code-size byte; data
//           sub-blocks up to count 0
//     0x3B  trailer
//
// Quirks kept: colours keep only their top six bits (255 reads as 252); the table is widened to
// 16 or 256 entries so that only 1, 4 and 8 bits per pixel occur; pixel values are reduced modulo
// the colour count; only the first image is decoded. Quirks mended: an image's local colour table
// is skipped over and used for that image (the old decoder took its first byte as the code size),
// so a file with only a local table decodes too; rows of any width are assembled (no fixed line
// buffer); a prefix chain longer than the string stack (only corrupt data makes one) ends that
// string instead of overflowing it.
#include "images/gif_decoder.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <vector>

#include "images/image_file.h"
#include "platform/byte_reader.h"

namespace kenmo {
namespace {

constexpr int kMaxCodeBits = 12;
constexpr int kTableSize = 1 << kMaxCodeBits;
// Upper bound on the pixels one data byte can describe: at least 3 bits per code, each code a
// string of at most 4096 pixels.
constexpr std::size_t kMaxPixelsPerByte = (8 * kTableSize) / 3 + 1;

struct ColorTable {
  std::array<RgbQuad, 256> entries{};
  int count = 0;
};

void readColorTable(ByteReader& in, int count, ColorTable& table) {
  table.count = count;
  for (int i = 0; i < count; ++i) {
    // Components are kept at six bits, as the decoder always stored them.
    table.entries[i].red = static_cast<std::uint8_t>(in.u8() & 0xFC);
    table.entries[i].green = static_cast<std::uint8_t>(in.u8() & 0xFC);
    table.entries[i].blue = static_cast<std::uint8_t>(in.u8() & 0xFC);
  }
}

// Skips data sub-blocks up to the zero count (or the end of the file).
void skipSubBlocks(ByteReader& in) {
  while (!in.atEnd()) {
    std::uint8_t count = in.u8();
    if (count == 0) return;
    in.skip(std::min<std::size_t>(count, in.remaining()));
  }
}

// The data sub-blocks of one image joined into one stream; a truncated last block gives what
// the file holds.
std::vector<std::uint8_t> joinSubBlocks(ByteReader& in) {
  std::vector<std::uint8_t> data;
  while (!in.atEnd()) {
    std::uint8_t count = in.u8();
    if (count == 0) break;
    auto block = in.bytes(std::min<std::size_t>(count, in.remaining()));
    data.insert(data.end(), block.begin(), block.end());
  }
  return data;
}

int dibColorCount(int tableSize) {
  if (tableSize > 16) return 256;
  if (tableSize > 2) return 16;
  return tableSize;
}

// Places the rows of the image into the DIB as they arrive, in plain or interlaced order. At 8
// bits with 256 colours (nothing to reduce) pixels go straight into the DIB's row; otherwise
// into a line buffer that is reduced and packed when the row is full.
class RowSink {
 public:
  RowSink(Dib& dib, bool interlaced, int colorCount)
      : dib_(dib),
        interlaced_(interlaced),
        direct_(dib.bitCount == 8 && colorCount == 256),
        mask_(static_cast<unsigned>(colorCount - 1)),
        stride_(dib.rowStride()),
        width_(static_cast<std::size_t>(dib.width)),
        step_(interlaced ? 8 : 1) {
    if (!direct_) line_.resize(width_);
    aim();
  }

  bool done() const { return row_ >= dib_.height; }

  // Only whole rows are stored: when the data ends inside a row, what was written of it straight
  // into the DIB goes back to colour 0, as the line buffer's row never reaches the DIB.
  void finish() {
    if (direct_ && !done()) std::fill(target_, target_ + width_, std::uint8_t{0});
  }

  // Appends one pixel; stores the row when it is full.
  void put(std::uint8_t value) {
    target_[x_++] = value;
    if (x_ == width_) flush();
  }
  // Where `n` pixels can be written in the current row, or null when they do not fit.
  std::uint8_t* room(std::size_t n) { return x_ + n <= width_ ? target_ + x_ : nullptr; }
  // Takes the `n` pixels written at room(n).
  void commit(std::size_t n) {
    x_ += n;
    if (x_ == width_) flush();
  }

 private:
  void aim() {
    if (done()) return;
    target_ = direct_
                  ? dib_.bits.data() + static_cast<std::size_t>(dib_.height - 1 - row_) * stride_
                  : line_.data();
  }

  void flush() {
    x_ = 0;
    if (!direct_)
      pack(dib_.bits.data() + static_cast<std::size_t>(dib_.height - 1 - row_) * stride_);
    advance();
    aim();
  }

  void pack(std::uint8_t* out) const {
    switch (dib_.bitCount) {
      case 8:
        for (std::size_t i = 0; i < width_; ++i)
          out[i] = static_cast<std::uint8_t>(line_[i] & mask_);
        break;
      case 4:
        for (std::size_t i = 0; i < width_; ++i) {
          auto v = static_cast<std::uint8_t>(line_[i] & mask_);
          out[i / 2] |= (i % 2 == 0) ? static_cast<std::uint8_t>(v << 4) : v;
        }
        break;
      default:
        for (std::size_t i = 0; i < width_; ++i) {
          if (line_[i] & mask_) out[i / 8] |= static_cast<std::uint8_t>(0x80 >> (i % 8));
        }
        break;
    }
  }

  // Moves to the next row of the (interlaced) order; the four passes start at rows 0, 4, 2, 1
  // and step by 8, 8, 4, 2.
  void advance() {
    row_ += step_;
    while (interlaced_ && row_ >= dib_.height && pass_ < 3) {
      static constexpr int kStart[] = {0, 4, 2, 1};
      static constexpr int kStep[] = {8, 8, 4, 2};
      ++pass_;
      row_ = kStart[pass_];
      step_ = kStep[pass_];
    }
  }

  Dib& dib_;
  bool interlaced_;
  bool direct_;
  unsigned mask_;  // colour counts are powers of two, so modulo is a mask
  std::size_t stride_;
  std::size_t width_;
  std::vector<std::uint8_t> line_;
  std::uint8_t* target_ = nullptr;
  std::size_t x_ = 0;
  int row_ = 0;
  int pass_ = 0;
  int step_;
};

// Variable-width LZW codes, least significant bit first.
class CodeReader {
 public:
  explicit CodeReader(const std::vector<std::uint8_t>& data) : data_(data) {}
  // The next code of `width` bits, or -1 at the end of the data.
  int next(int width) {
    while (bitCount_ < width) {
      if (pos_ == data_.size()) return -1;
      bits_ |= static_cast<std::uint32_t>(data_[pos_++]) << bitCount_;
      bitCount_ += 8;
    }
    int code = static_cast<int>(bits_ & ((1u << width) - 1));
    bits_ >>= width;
    bitCount_ -= width;
    return code;
  }

 private:
  const std::vector<std::uint8_t>& data_;
  std::size_t pos_ = 0;
  std::uint32_t bits_ = 0;
  int bitCount_ = 0;
};

// The LZW string table. A string is its prefix code's string plus its last byte; `length` lets
// a whole string be written in place, back to front, when it fits in the current row.
struct StringTable {
  std::array<std::uint16_t, kTableSize> prefix{};
  std::array<std::uint8_t, kTableSize> suffix{};
  std::array<std::uint16_t, kTableSize> length{};
};

// Writes the string of `code` (plus `tail` when hasTail) straight into the row; false, with
// nothing taken, when it does not fit in the row or the chain disagrees with its recorded length
// (only corrupt data makes one that does).
bool writeInPlace(const StringTable& t, int code, int newcodes, bool hasTail, int tail,
                  RowSink& sink, int& root) {
  std::size_t len = t.length[static_cast<std::size_t>(code)];
  std::size_t total = len + (hasTail ? 1 : 0);
  std::uint8_t* out = len ? sink.room(total) : nullptr;
  if (!out) return false;
  if (hasTail) out[len] = static_cast<std::uint8_t>(tail);
  std::size_t i = len - 1;
  while (code >= newcodes) {
    if (i == 0) return false;
    out[i--] = t.suffix[static_cast<std::size_t>(code)];
    code = t.prefix[static_cast<std::size_t>(code)];
  }
  if (i != 0) return false;
  out[0] = static_cast<std::uint8_t>(code);
  root = code;
  sink.commit(total);
  return true;
}

// The bounded form: the string goes onto a stack of 4096 bytes, last byte first, and is popped
// into the rows; a longer chain is cut where the stack is full.
int writeThroughStack(const StringTable& t, int code, int newcodes, bool hasTail, int tail,
                      std::array<std::uint8_t, kTableSize>& stack, RowSink& sink) {
  std::size_t sp = 0;
  if (hasTail) stack[sp++] = static_cast<std::uint8_t>(tail);
  while (code >= newcodes && sp < stack.size()) {
    stack[sp++] = t.suffix[static_cast<std::size_t>(code)];
    code = t.prefix[static_cast<std::size_t>(code)];
  }
  if (sp < stack.size()) stack[sp++] = static_cast<std::uint8_t>(code);
  while (sp > 0 && !sink.done()) sink.put(stack[--sp]);
  return code;
}

// Decodes the LZW stream of one image into `sink`. Bad codes are tolerated, as the format's
// decoders always did; decoding ends at the end code, the end of the data or a full image.
void decodeLzw(int size, const std::vector<std::uint8_t>& data, RowSink& sink) {
  if (size < 2 || size > 9) return;
  auto table = std::make_unique<StringTable>();
  std::array<std::uint8_t, kTableSize> stack;
  const int clear = 1 << size;
  const int ending = clear + 1;
  const int newcodes = clear + 2;
  for (int i = 0; i < newcodes; ++i) table->length[static_cast<std::size_t>(i)] = 1;
  int currSize = size + 1;
  int topSlot = 1 << currSize;
  int slot = newcodes;
  int oc = 0;
  int fc = 0;
  CodeReader codes(data);

  while (!sink.done()) {
    int c = codes.next(currSize);
    if (c < 0 || c == ending) return;
    if (c == clear) {
      currSize = size + 1;
      slot = newcodes;
      topSlot = 1 << currSize;
      do {
        c = codes.next(currSize);
      } while (c == clear);
      if (c < 0 || c == ending) return;
      if (c >= slot) c = 0;
      oc = fc = c;
      sink.put(static_cast<std::uint8_t>(c));
      continue;
    }
    // A code not yet in the table is the previous string plus its own first byte (a code
    // beyond the next slot is corrupt and is read the same way).
    bool unknown = c >= slot;
    int code = unknown ? oc : c;
    int root = 0;
    if (!writeInPlace(*table, code, newcodes, unknown, fc, sink, root)) {
      root = writeThroughStack(*table, code, newcodes, unknown, fc, stack, sink);
    }
    if (slot < topSlot) {
      auto s = static_cast<std::size_t>(slot);
      table->suffix[s] = static_cast<std::uint8_t>(root);
      table->prefix[s] = static_cast<std::uint16_t>(oc);
      std::size_t grown = table->length[static_cast<std::size_t>(oc)] + 1u;
      table->length[s] = static_cast<std::uint16_t>(std::min<std::size_t>(grown, kTableSize));
      fc = root;
      ++slot;
      oc = c;
    }
    if (slot >= topSlot && currSize < kMaxCodeBits) {
      topSlot <<= 1;
      ++currSize;
    }
  }
}

bool validSignature(std::span<const std::uint8_t> sig) {
  auto digit = [](std::uint8_t b) { return b >= '0' && b <= '9'; };
  return sig.size() == 6 && sig[0] == 'G' && sig[1] == 'I' && sig[2] == 'F' && digit(sig[3]) &&
         digit(sig[4]) && sig[5] >= 'A' && sig[5] <= 'z';
}

std::optional<Dib> decodeImage(ByteReader& in, const ColorTable& global, std::size_t fileSize) {
  in.skip(4);  // left and top: the image is shown at its own size
  int width = in.u16le();
  int height = in.u16le();
  std::uint8_t flags = in.u8();
  if (!in.ok()) return std::nullopt;

  ColorTable local;
  const ColorTable* table = &global;
  if (flags & 0x80) {
    readColorTable(in, 2 << (flags & 7), local);
    table = &local;
  }
  if (table->count == 0) return std::nullopt;

  int n = dibColorCount(table->count);
  Dib dib;
  dib.width = width;
  dib.height = height;
  dib.bitCount = static_cast<std::uint16_t>(n == 256 ? 8 : n == 16 ? 4 : 1);
  dib.colors.assign(table->entries.begin(), table->entries.begin() + n);
  if (width == 0 || height == 0) return dib;
  if (!plausibleDibSize(width, height, dib.bitCount, fileSize, kMaxPixelsPerByte)) {
    return std::nullopt;
  }
  try {
    dib.bits.assign(dib.imageSize(), 0);
  } catch (const std::bad_alloc&) {
    return std::nullopt;  // no room for the DIB itself: code 0, unlike the working buffers
  }

  int codeSize = in.u8();
  if (!in.ok()) return dib;
  std::vector<std::uint8_t> data = joinSubBlocks(in);
  RowSink sink(dib, (flags & 0x40) != 0, n);
  decodeLzw(codeSize, data, sink);
  sink.finish();
  return dib;
}

std::optional<Dib> decodeGif(std::span<const std::uint8_t> file, int& error) {
  ByteReader in(file);
  auto signature = in.bytes(6);
  if (!validSignature(signature)) {
    error = kGifBadSignature;
    return std::nullopt;
  }
  in.skip(4);
  std::uint8_t flags = in.u8();
  in.skip(2);
  if (!in.ok()) return std::nullopt;  // cut inside the screen descriptor: a good signature, code 0
  ColorTable global;
  if (flags & 0x80) readColorTable(in, 2 << (flags & 7), global);

  while (in.ok() && !in.atEnd()) {
    switch (in.u8()) {
      case 0x21:
        in.u8();
        skipSubBlocks(in);
        break;
      case 0x2C:
        // Only the first image is shown; without a colour table there is nothing to show.
        return decodeImage(in, global, file.size());
      default:  // the trailer, or a block this decoder does not know
        return std::nullopt;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<Dib> decodeGifBytes(std::span<const std::uint8_t> file, int& error) {
  error = 0;
  try {
    return decodeGif(file, error);
  } catch (const std::bad_alloc&) {
    error = kGifNoMemory;
    return std::nullopt;
  }
}

std::optional<Dib> DecodeGif(const std::string& path, int& error) {
  error = 0;
  std::vector<std::uint8_t> file;
  if (!readImageFile(path, file)) {
    error = kGifCannotOpen;
    return std::nullopt;
  }
  return decodeGifBytes(file, error);
}

}  // namespace kenmo
