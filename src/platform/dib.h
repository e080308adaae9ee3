// CDib: a device-independent bitmap (the BMP format's header, colour table
// and pixel rows), read from a file's bytes or adopted from a packed DIB, and
// drawn stretched onto a Dc. Nothing in the bytes is trusted: every size is
// checked against the bytes actually there before it is used.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/dc.h"
#include "platform/expected.h"

namespace ktr {

class CDib {
 public:
  // A packed DIB: the 40-byte info header, the colour table, the pixels.
  // On failure the object is left empty; the error is "AttachMemory error".
  Expected<Done, std::string> AttachMemory(std::span<const std::uint8_t> packed);
  // A whole BMP file (14-byte file header first). Error: "Read error".
  Expected<Done, std::string> Read(std::span<const std::uint8_t> file);
  Expected<Done, std::string> ReadFile(const std::string& path);
  // The BMP file of the bitmap; empty when the object is empty.
  std::vector<std::uint8_t> Write() const;

  void Empty();
  bool IsEmpty() const { return header_.empty(); }

  // (width, height) in pixels, (0, 0) when empty.
  Extent GetDimensions() const;
  int bitCount() const { return bitCount_; }
  int colorCount() const { return static_cast<int>(colorTable_.size()); }
  std::size_t imageSize() const { return bits_.size(); }
  // The palette made from the colour table (blue-green-red in the file).
  const std::vector<Colour>& palette() const { return colorTable_; }

  // Colour of one pixel, rows counted from the top of the picture.
  Colour PixelColour(int column, int rowFromTop) const;

  // Stretches the whole bitmap onto (x, y, width, height); false when empty.
  bool Draw(Dc& dc, int x, int y, int width, int height) const;

 private:
  Expected<Done, std::string> Adopt(std::span<const std::uint8_t> headerAndTable,
                                    std::span<const std::uint8_t> pixels, const char* error);

  std::vector<std::uint8_t> header_;  // info header and colour table as read
  std::vector<Colour> colorTable_;
  std::vector<std::uint8_t> bits_;
  int width_ = 0;
  int height_ = 0;  // negative for rows stored top-down
  int bitCount_ = 0;
  std::size_t stride_ = 0;
};

}  // namespace ktr
