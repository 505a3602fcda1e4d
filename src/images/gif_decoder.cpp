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

// Eight bytes as a little-endian word, and back; spelt out so that each becomes one move.
std::uint64_t load8(const std::uint8_t* in) {
  return std::uint64_t{in[0]} | std::uint64_t{in[1]} << 8 | std::uint64_t{in[2]} << 16 |
         std::uint64_t{in[3]} << 24 | std::uint64_t{in[4]} << 32 | std::uint64_t{in[5]} << 40 |
         std::uint64_t{in[6]} << 48 | std::uint64_t{in[7]} << 56;
}

void store8(std::uint8_t* out, std::uint64_t bytes) {
  out[0] = static_cast<std::uint8_t>(bytes);
  out[1] = static_cast<std::uint8_t>(bytes >> 8);
  out[2] = static_cast<std::uint8_t>(bytes >> 16);
  out[3] = static_cast<std::uint8_t>(bytes >> 24);
  out[4] = static_cast<std::uint8_t>(bytes >> 32);
  out[5] = static_cast<std::uint8_t>(bytes >> 40);
  out[6] = static_cast<std::uint8_t>(bytes >> 48);
  out[7] = static_cast<std::uint8_t>(bytes >> 56);
}

// Gathers decoded pixels in a line buffer and stores each row into the DIB when it is full, in
// plain or interlaced order, reduced to the DIB's depth. The buffer has room past the row for a
// whole string and for the eight-byte stores that write one, so a string is written without
// looking at row ends; only whole rows reach the DIB, so an unfinished last row stays colour 0.
class PixelRows {
 public:
  // The longest string one code writes (a prefix chain is cut at 4096), and the bytes a store
  // of eight may write past a string's end.
  static constexpr std::size_t kMaxString = kTableSize;
  static constexpr std::size_t kStoreSlack = 7;

  PixelRows(Dib& dib, bool interlaced)
      : dib_(dib),
        interlaced_(interlaced),
        width_(static_cast<std::size_t>(dib.width)),
        line_(width_ + kMaxString + kStoreSlack),
        step_(interlaced ? 8 : 1) {}

  bool done() const { return row_ >= dib_.height; }

  // Where the next string goes: kMaxString + kStoreSlack bytes are free there.
  std::uint8_t* next() { return line_.data() + filled_; }
  // Takes the `n` bytes written at next(), storing the rows they complete; the pixels past the
  // last row are dropped.
  void commit(std::size_t n) {
    filled_ += n;
    if (filled_ >= width_) storeRows();
  }

 private:
  void storeRows() {
    std::size_t at = 0;
    for (; filled_ - at >= width_; at += width_) {
      store(line_.data() + at);
      advance();
      if (done()) return;
    }
    std::copy(line_.begin() + static_cast<std::ptrdiff_t>(at),
              line_.begin() + static_cast<std::ptrdiff_t>(filled_), line_.begin());
    filled_ -= at;
  }

  // Pixel values are reduced modulo the colour count, which is 2^bitCount.
  void store(const std::uint8_t* in) const {
    std::uint8_t* out =
        dib_.bits.data() + static_cast<std::size_t>(dib_.height - 1 - row_) * dib_.rowStride();
    switch (dib_.bitCount) {
      case 8:
        std::copy(in, in + width_, out);
        break;
      case 4:
        for (std::size_t i = 0; i < width_; ++i) {
          auto v = static_cast<std::uint8_t>(in[i] & 15);
          out[i / 2] |= (i % 2 == 0) ? static_cast<std::uint8_t>(v << 4) : v;
        }
        break;
      default:
        for (std::size_t i = 0; i < width_; ++i) {
          if (in[i] & 1) out[i / 8] |= static_cast<std::uint8_t>(0x80 >> (i % 8));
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
  std::size_t width_;
  std::vector<std::uint8_t> line_;
  std::size_t filled_ = 0;
  int row_ = 0;
  int pass_ = 0;
  int step_;
};

// Variable-width LZW codes, least significant bit first, read eight bytes at a time from the
// data padded with zeros.
class CodeReader {
 public:
  explicit CodeReader(std::vector<std::uint8_t> data)
      : data_(std::move(data)), bitEnd_(data_.size() * 8) {
    data_.resize(data_.size() + 8, 0);
  }
  // The next code of `width` bits, or -1 when fewer bits remain.
  int next(int width) {
    if (bitPos_ + static_cast<std::size_t>(width) > bitEnd_) return -1;
    std::uint64_t word = load8(data_.data() + bitPos_ / 8);
    int code = static_cast<int>((word >> (bitPos_ % 8)) & ((1u << width) - 1));
    bitPos_ += static_cast<std::size_t>(width);
    return code;
  }

 private:
  std::vector<std::uint8_t> data_;
  std::size_t bitEnd_;
  std::size_t bitPos_ = 0;
};

// One code of the LZW string table. Every entry has the prefix code and last byte that define its
// string. A sound entry (made since the last clear from a sound prefix; only corrupt data makes
// others) also has its length, first byte and its bytes in runs of eight: the last k =
// (length - 1) % 8 + 1 in `tail` (first byte lowest) after the string of entry `head`, whose
// length is a multiple of eight. Its string is then written back to front, eight bytes a store.
struct Entry {
  std::uint64_t tail = 0;
  std::uint16_t length = 0;  // 0: not sound
  std::uint16_t head = 0;
  std::uint16_t prefix = 0;
  std::uint8_t first = 0;
  std::uint8_t suffix = 0;
};

using StringTable = std::array<Entry, kTableSize>;


// Writes the string of sound entry `code` at `out` (with up to 7 bytes of slack after it
// overwritten); returns its length.
std::size_t writeSound(const StringTable& t, int code, std::uint8_t* out) {
  const Entry* e = &t[static_cast<std::size_t>(code)];
  const std::size_t length = e->length;
  std::uint8_t* at = out + length - ((length - 1) % 8 + 1);
  store8(at, e->tail);
  while (at != out) {
    e = &t[e->head];
    at -= 8;
    store8(at, e->tail);
  }
  return length;
}

// Writes any string the way the format's decoders always have: through a stack of 4096 bytes,
// last byte first, following prefix codes; a longer chain (only corrupt data makes one) is cut
// where the stack is full. Returns the code the chain ended at and sets `n` to the bytes written.
int writeThroughStack(const StringTable& t, int code, int newcodes, bool hasTail, int tail,
                      std::array<std::uint8_t, kTableSize>& stack, std::uint8_t* out,
                      std::size_t& n) {
  std::size_t sp = 0;
  if (hasTail) stack[sp++] = static_cast<std::uint8_t>(tail);
  while (code >= newcodes && sp < stack.size()) {
    const Entry& e = t[static_cast<std::size_t>(code)];
    stack[sp++] = e.suffix;
    code = e.prefix;
  }
  if (sp < stack.size()) stack[sp++] = static_cast<std::uint8_t>(code);
  std::reverse_copy(stack.begin(), stack.begin() + static_cast<std::ptrdiff_t>(sp), out);
  n = sp;
  return code;
}

// Adds entry `slot`: the string of `oc` and the byte `last`. It is sound when `oc` is.
void addEntry(StringTable& t, int slot, int oc, bool soundPrefix, std::uint8_t last) {
  Entry& e = t[static_cast<std::size_t>(slot)];
  const Entry& p = t[static_cast<std::size_t>(oc)];
  e.prefix = static_cast<std::uint16_t>(oc);
  e.suffix = last;
  if (!soundPrefix) {
    e.length = 0;
    return;
  }
  const std::size_t filled = p.length % 8;
  e.length = static_cast<std::uint16_t>(p.length + 1);
  e.first = p.first;
  e.head = filled == 0 ? static_cast<std::uint16_t>(oc) : p.head;
  e.tail = (filled == 0 ? 0 : p.tail) | (std::uint64_t{last} << (8 * filled));
}

// Decodes the LZW stream of one image into `rows`. Bad codes are tolerated, as the format's
// decoders always did; decoding ends at the end code, the end of the data or a full image.
void decodeLzw(int size, std::vector<std::uint8_t> data, PixelRows& rows) {
  if (size < 2 || size > 9) return;
  auto table = std::make_unique<StringTable>();
  std::array<std::uint8_t, kTableSize> stack;
  const int clear = 1 << size;
  const int ending = clear + 1;
  const int newcodes = clear + 2;
  for (int i = 0; i < clear; ++i) {
    Entry& root = (*table)[static_cast<std::size_t>(i)];
    root.length = 1;
    root.first = static_cast<std::uint8_t>(i);
    root.tail = root.first;
  }
  int currSize = size + 1;
  int topSlot = 1 << currSize;
  int slot = newcodes;
  int oc = 0;
  int fc = 0;
  CodeReader codes(std::move(data));
  auto sound = [&](int code) {
    return code < slot && (*table)[static_cast<std::size_t>(code)].length != 0;
  };

  while (!rows.done()) {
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
      *rows.next() = static_cast<std::uint8_t>(c);
      rows.commit(1);
      continue;
    }
    // A code not yet in the table is the previous string plus its own first byte (a code
    // beyond the next slot is corrupt and is read the same way).
    bool unknown = c >= slot;
    int code = unknown ? oc : c;
    bool soundCode = sound(code);
    std::uint8_t* out = rows.next();
    std::size_t n = 0;
    int root = 0;
    if (soundCode) {
      n = writeSound(*table, code, out);
      if (unknown) out[n++] = static_cast<std::uint8_t>(fc);
      root = (*table)[static_cast<std::size_t>(code)].first;
    } else {
      root = writeThroughStack(*table, code, newcodes, unknown, fc, stack, out, n);
    }
    if (slot < topSlot) {
      addEntry(*table, slot, oc, sound(oc), static_cast<std::uint8_t>(root));
      fc = root;
      ++slot;
      oc = c;
    }
    if (slot >= topSlot && currSize < kMaxCodeBits) {
      topSlot <<= 1;
      ++currSize;
    }
    rows.commit(n);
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
  PixelRows rows(dib, (flags & 0x40) != 0);
  decodeLzw(codeSize, std::move(data), rows);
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
