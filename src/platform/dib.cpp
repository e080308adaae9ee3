/*
 * Turns BMP bytes into a CDib and back. Read drops the 14-byte file header and AttachMemory splits
 * a packed DIB after its colour table; both pass the header-and-table bytes and the pixel bytes to
 * Adopt, which validates everything before it copies anything and leaves the object empty on any
 * failure. PixelColour decodes one pixel according to the bit count, Write rebuilds a file around
 * a plain 40-byte info header, and Draw hands the whole bitmap to the Dc's StretchDib.
 */
#include "platform/dib.h"

#include <fstream>
#include <iterator>
#include <limits>

namespace ktr {
namespace {

// Sizes of the BMP file header and the info header; kBiRgb is the compression value of
// uncompressed pixels, the only one accepted.
constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::uint32_t kBiRgb = 0;
// Far larger than any picture the pages draw; refuses absurd dimensions early.
constexpr std::uint64_t kMaxImageBytes = 256u << 20;

// Little-endian reads; each caller checks the span's size before it reads, so at + 3 is always
// inside.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint32_t>(b[at]) | (static_cast<std::uint32_t>(b[at + 1]) << 8) |
         (static_cast<std::uint32_t>(b[at + 2]) << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t U16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}
// Appends v as four little-endian bytes.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}

// Table length implied when the header's colours-used field is 0: two to the bit count for indexed
// formats, no table for 16, 24 and 32 bits.
std::uint32_t DefaultColorCount(int bitCount) {
  switch (bitCount) {
    case 1:
      return 2;
    case 4:
      return 16;
    case 8:
      return 256;
    default:
      return 0;
  }
}

}  // namespace

// Assigning a default object clears header_, which is what IsEmpty tests.
void CDib::Empty() { *this = CDib(); }

Expected<Done, std::string> CDib::Adopt(std::span<const std::uint8_t> headerAndTable,
                                        std::span<const std::uint8_t> pixels, const char* error) {
  // Emptied first so that no earlier bitmap survives a failed adoption; fail resets the object and
  // returns the caller's error text.
  Empty();
  const auto fail = [&] {
    Empty();
    return MakeUnexpected(std::string(error));
  };
  // The fields below are read at offsets up to 35, so the 40 bytes must be there.
  if (headerAndTable.size() < kInfoHeaderSize) return fail();
  const std::uint32_t headerSize = U32(headerAndTable, 0);
  const auto width = static_cast<std::int32_t>(U32(headerAndTable, 4));
  const auto height = static_cast<std::int32_t>(U32(headerAndTable, 8));
  const int bitCount = U16(headerAndTable, 14);
  const std::uint32_t compression = U32(headerAndTable, 16);
  const std::uint32_t sizeImage = U32(headerAndTable, 20);
  const std::uint32_t colorsUsed = U32(headerAndTable, 32);
  // A header longer than 40 bytes is accepted; the colour table then starts at headerSize.
  if (headerSize < kInfoHeaderSize || headerSize > headerAndTable.size()) return fail();
  // The minimum int32 height is refused because the row count and GetDimensions negate it, which
  // would overflow.
  if (width <= 0 || height == 0 || height == std::numeric_limits<std::int32_t>::min()) {
    return fail();
  }
  if (bitCount != 1 && bitCount != 4 && bitCount != 8 && bitCount != 16 && bitCount != 24 &&
      bitCount != 32) {
    return fail();
  }
  if (compression != kBiRgb) return fail();

  // For example, 8 bits with colours-used 0 gives 256 entries, 1024 bytes after the header.
  const std::uint32_t colorCount = colorsUsed != 0 ? colorsUsed : DefaultColorCount(bitCount);
  if (colorCount > 256) return fail();
  const std::size_t tableEnd = headerSize + 4 * std::size_t{colorCount};
  if (tableEnd > headerAndTable.size()) return fail();

  const std::uint64_t rows = height < 0 ? static_cast<std::uint64_t>(-std::int64_t{height})
                                        : static_cast<std::uint64_t>(height);
  // Rows are padded to a multiple of 4 bytes: width 10 at 24 bits is 240 bits, (240 + 31) / 32 = 8
  // words, 32 bytes.
  const std::uint64_t stride = ((std::uint64_t(width) * std::uint64_t(bitCount) + 31) / 32) * 4;
  // Width and bit count are both positive here, so stride is never 0; dividing instead of
  // multiplying keeps stride × rows from overflowing before it is capped at 256 MiB.
  if (stride > kMaxImageBytes || rows > kMaxImageBytes / stride) return fail();
  const std::uint64_t needed = stride * rows;
  // A stated image size larger than the rows need is kept whole; a smaller one is refused.
  const std::uint64_t imageSize = sizeImage != 0 ? sizeImage : needed;
  if (imageSize < needed || imageSize > pixels.size()) return fail();

  // Anything between the table's end and the pixels is dropped.
  header_.assign(headerAndTable.begin(), headerAndTable.begin() + static_cast<long>(tableEnd));
  for (std::uint32_t k = 0; k < colorCount; ++k) {
    const std::size_t at = headerSize + 4 * std::size_t{k};
    // Entries are stored blue, green, red, reserved.
    colorTable_.push_back(Rgb(headerAndTable[at + 2], headerAndTable[at + 1], headerAndTable[at]));
  }
  bits_.assign(pixels.begin(), pixels.begin() + static_cast<long>(imageSize));
  width_ = width;
  height_ = height;
  bitCount_ = bitCount;
  stride_ = static_cast<std::size_t>(stride);
  return Done{};
}

// The table end is summed in 64 bits because headerSize comes from the data and may be close to
// 2^32; checking it first keeps first() and subspan() within the span, and Adopt then checks the
// rest.
Expected<Done, std::string> CDib::AttachMemory(std::span<const std::uint8_t> packed) {
  constexpr const char* kError = "AttachMemory error";
  if (packed.size() < kInfoHeaderSize) {
    Empty();
    return MakeUnexpected(std::string(kError));
  }
  // The pixels follow the colour table; its size comes from the header.
  const std::uint32_t headerSize = U32(packed, 0);
  const int bitCount = U16(packed, 14);
  const std::uint32_t colorsUsed = U32(packed, 32);
  const std::uint64_t colors = colorsUsed != 0 ? colorsUsed : DefaultColorCount(bitCount);
  const std::uint64_t tableEnd = std::uint64_t{headerSize} + 4 * colors;
  if (tableEnd > packed.size()) {
    Empty();
    return MakeUnexpected(std::string(kError));
  }
  const auto split = static_cast<std::size_t>(tableEnd);
  return Adopt(packed.first(split), packed.subspan(split), kError);
}

Expected<Done, std::string> CDib::Read(std::span<const std::uint8_t> file) {
  constexpr const char* kError = "Read error";
  // 0x4D42 is the bytes 'B', 'M' read little-endian.
  if (file.size() < kFileHeaderSize + kInfoHeaderSize || U16(file, 0) != 0x4D42) {
    Empty();
    return MakeUnexpected(std::string(kError));
  }
  // Offset of the pixels from the file's start; the bytes from 14 up to it are taken as info
  // header and table. At least 54 leaves Adopt its 40 bytes, and at most the file size keeps
  // subspan in range.
  const std::uint32_t offBits = U32(file, 10);
  if (offBits < kFileHeaderSize + kInfoHeaderSize || offBits > file.size()) {
    Empty();
    return MakeUnexpected(std::string(kError));
  }
  return Adopt(file.subspan(kFileHeaderSize, offBits - kFileHeaderSize), file.subspan(offBits),
               kError);
}

Expected<Done, std::string> CDib::ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // An unopenable file empties the object and gives the same error text as Read.
  if (!in) {
    Empty();
    return MakeUnexpected(std::string("Read error"));
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  return Read(bytes);
}

std::vector<std::uint8_t> CDib::Write() const {
  std::vector<std::uint8_t> out;
  if (IsEmpty()) return out;
  const std::size_t tableBytes = 4 * colorTable_.size();
  out.push_back('B');
  out.push_back('M');
  // File size and reserved fields are written as 0; the offset to the bits counts a 40-byte info
  // header.
  PutU32(out, 0);
  PutU32(out, 0);
  PutU32(out, static_cast<std::uint32_t>(kFileHeaderSize + kInfoHeaderSize + tableBytes));
  // The info header as read, then the table as the palette holds it, so the
  // bits always sit where the file header says.
  out.insert(out.end(), header_.begin(), header_.begin() + kInfoHeaderSize);
  for (Colour c : colorTable_) {
    out.push_back(BlueOf(c));
    out.push_back(GreenOf(c));
    out.push_back(RedOf(c));
    out.push_back(0);
  }
  // The size field is set to 40 because only the first 40 header bytes were written, even when a
  // longer header was read.
  out[kFileHeaderSize] = static_cast<std::uint8_t>(kInfoHeaderSize);
  out[kFileHeaderSize + 1] = out[kFileHeaderSize + 2] = out[kFileHeaderSize + 3] = 0;
  out.insert(out.end(), bits_.begin(), bits_.end());
  return out;
}

Extent CDib::GetDimensions() const {
  if (IsEmpty()) return {};
  // Top-down bitmaps store a negative height; the extent is always positive.
  return {width_, height_ < 0 ? -height_ : height_};
}

Colour CDib::PixelColour(int column, int rowFromTop) const {
  const Extent size = GetDimensions();
  // Coordinates outside the bitmap give black rather than failing.
  if (column < 0 || rowFromTop < 0 || column >= size.width || rowFromTop >= size.height) {
    return kBlack;
  }
  // Bottom-up rows are stored last row first: with height 100, rowFromTop 0 reads stored row 99.
  const std::size_t row =
      static_cast<std::size_t>(height_ > 0 ? size.height - 1 - rowFromTop : rowFromTop);
  const std::uint8_t* p = bits_.data() + row * stride_;
  const auto col = static_cast<std::size_t>(column);
  // An index past the table, possible when colours-used is smaller than the bit count allows,
  // gives black.
  const auto fromTable = [&](std::size_t index) {
    return index < colorTable_.size() ? colorTable_[index] : kBlack;
  };
  switch (bitCount_) {
    case 1:
      // The leftmost pixel is the byte's most significant bit: column 10 reads byte 1, shifted
      // right 5.
      return fromTable((p[col / 8] >> (7 - col % 8)) & 1);
    case 4:
      // The high nibble holds the even column.
      return fromTable((p[col / 2] >> (col % 2 == 0 ? 4 : 0)) & 0xF);
    case 8:
      return fromTable(p[col]);
    case 16: {
      // Five bits each of red (bits 10–14), green and blue, each scaled so that 31 becomes 255.
      const unsigned v = p[2 * col] | (p[2 * col + 1] << 8);
      const auto five = [](unsigned x) { return static_cast<std::uint8_t>((x & 31) * 255 / 31); };
      return Rgb(five(v >> 10), five(v >> 5), five(v));
    }
    case 24:
      // Bytes are blue, green, red; in 32-bit pixels the fourth byte is ignored.
      return Rgb(p[3 * col + 2], p[3 * col + 1], p[3 * col]);
    case 32:
      return Rgb(p[4 * col + 2], p[4 * col + 1], p[4 * col]);
    default:
      return kBlack;
  }
}

bool CDib::Draw(Dc& dc, int x, int y, int width, int height) const {
  if (IsEmpty()) return false;
  dc.StretchDib(*this, x, y, width, height);
  return true;
}

}  // namespace ktr
