/*
 * Exercises CDib on BMP files built in memory. The tests cover reading 8- and 24-bit bitmaps,
 * writing them back, adopting a bitmap without its file header, refusing damaged files and drawing
 * onto a recording device context. MakeBmp fixes every pixel, so each expected colour follows from
 * its position.
 */
#include "platform/dib.h"

#include <gtest/gtest.h>

#include "platform/recording_dc.h"

namespace ktr {
namespace {

// Appends v little-endian, low byte first, as BMP headers store it.
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) b.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
}
void Put16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// A BMP file of width × height pixels; 8-bit ones get a 256-entry table in
// which entry i is (i, 255 − i, 7), and pixel (col, row-from-bottom) holds
// index col + 10 × row.
std::vector<std::uint8_t> MakeBmp(int width, int height, int bitCount) {
  const int colors = bitCount == 8 ? 256 : 0;
  // Rows pad to a multiple of four bytes: width 3 at 8 bits gives (24 + 31) / 32 × 4 = 4 bytes,
  // and width 2 at 24 bits gives 8.
  const int stride = ((width * bitCount + 31) / 32) * 4;
  std::vector<std::uint8_t> b;
  Put16(b, 0x4D42);
  Put32(b, 0);
  Put32(b, 0);
  // Pixel bits start after the 14-byte file header, the 40-byte info header and 4 bytes per table
  // entry.
  Put32(b, static_cast<std::uint32_t>(54 + 4 * colors));
  Put32(b, 40);
  Put32(b, static_cast<std::uint32_t>(width));
  Put32(b, static_cast<std::uint32_t>(height));
  Put16(b, 1);
  Put16(b, static_cast<std::uint16_t>(bitCount));
  for (int k = 0; k < 6; ++k) Put32(b, 0);
  for (int i = 0; i < colors; ++i) {
    // Entries are stored blue, green, red, then a zero byte, so entry i reads back as Rgb(i, 255 −
    // i, 7).
    b.push_back(7);
    b.push_back(static_cast<std::uint8_t>(255 - i));
    b.push_back(static_cast<std::uint8_t>(i));
    b.push_back(0);
  }
  for (int row = 0; row < height; ++row) {
    std::vector<std::uint8_t> line(static_cast<std::size_t>(stride), 0);
    for (int col = 0; col < width; ++col) {
      if (bitCount == 8) {
        line[static_cast<std::size_t>(col)] = static_cast<std::uint8_t>(col + 10 * row);
      } else {
        const auto at = static_cast<std::size_t>(3 * col);
        line[at] = 1;                                   // blue
        line[at + 1] = static_cast<std::uint8_t>(row);  // green
        line[at + 2] = static_cast<std::uint8_t>(col);  // red
      }
    }
    b.insert(b.end(), line.begin(), line.end());
  }
  return b;
}

TEST(CDib, ReadsAnEightBitBitmapWithItsColourTable) {
  CDib dib;
  ASSERT_TRUE(dib.Read(MakeBmp(3, 2, 8)));
  EXPECT_EQ(dib.GetDimensions(), (Extent{3, 2}));
  EXPECT_EQ(dib.colorCount(), 256);
  EXPECT_EQ(dib.imageSize(), 8u);  // rows padded to four bytes
  // Rows are stored bottom-up: the top row is row 1 of the file.
  EXPECT_EQ(dib.PixelColour(2, 0), Rgb(12, 255 - 12, 7));
  EXPECT_EQ(dib.PixelColour(1, 1), Rgb(1, 254, 7));
  EXPECT_EQ(dib.palette()[5], Rgb(5, 250, 7));
}

TEST(CDib, TwentyFourBitBitmapHasNoColourTable) {
  CDib dib;
  ASSERT_TRUE(dib.Read(MakeBmp(2, 2, 24)));
  EXPECT_EQ(dib.colorCount(), 0);
  // Top row 0 is file row 1, so pixel (1, 0) has red 1, green 1 and blue 1, while (0, 1) has only
  // blue set.
  EXPECT_EQ(dib.PixelColour(1, 0), Rgb(1, 1, 1));
  EXPECT_EQ(dib.PixelColour(0, 1), Rgb(0, 0, 1));
}

TEST(CDib, WriteThenReadGivesTheSamePicture) {
  CDib dib;
  ASSERT_TRUE(dib.Read(MakeBmp(5, 3, 8)));
  const std::vector<std::uint8_t> file = dib.Write();
  // The comparison is byte for byte, so Write must reproduce MakeBmp's header, zero size fields
  // included.
  EXPECT_EQ(file, MakeBmp(5, 3, 8));
  CDib again;
  ASSERT_TRUE(again.Read(file));
  EXPECT_EQ(again.PixelColour(4, 2), dib.PixelColour(4, 2));
}

TEST(CDib, AttachMemoryAdoptsAPackedBitmap) {
  const std::vector<std::uint8_t> file = MakeBmp(3, 2, 8);
  CDib dib;
  // Skipping 14 bytes drops the file header; 100 bytes end inside the 1024-byte table, and that
  // failed attach empties the loaded picture.
  ASSERT_TRUE(dib.AttachMemory(std::span(file).subspan(14)));
  EXPECT_EQ(dib.PixelColour(0, 1), Rgb(0, 255, 7));
  EXPECT_FALSE(dib.AttachMemory(std::span(file).subspan(14, 100)));
  EXPECT_EQ(dib.AttachMemory(std::span(file).subspan(14, 100)).error(), "AttachMemory error");
  EXPECT_TRUE(dib.IsEmpty());
}

TEST(CDib, DamagedFilesAreRefusedAndLeaveItEmpty) {
  const std::vector<std::uint8_t> good = MakeBmp(4, 4, 8);
  struct Case {
    const char* what;
    std::size_t at;  // byte to overwrite, or the length to cut to when value < 0
    int value;
  } cases[] = {
      {"cut inside the pixels", good.size() - 1, -1},
      {"cut inside the table", 100, -1},
      {"not BM", 0, 'X'},
      {"bits offset beyond the end", 13, 0x7F},
      {"zero width", 18, 0},
      {"unknown bit count", 28, 7},
      {"compressed", 30, 1},
      {"huge colour count", 47, 0x10},
      {"huge height", 25, 0x7F},
  };
  // Offsets follow MakeBmp's layout: 13 is the top byte of the bits offset, 18 the width's low
  // byte, 25 the height's top byte, 28 the bit count, 30 compression and 47 makes the colour count
  // 4096.
  for (const Case& c : cases) {
    std::vector<std::uint8_t> bytes = good;
    if (c.value < 0) {
      bytes.resize(c.at);
    } else {
      bytes[c.at] = static_cast<std::uint8_t>(c.value);
    }
    CDib dib;
    // Loading a good file first shows that a refused Read also discards the earlier picture.
    ASSERT_TRUE(dib.Read(good));
    auto r = dib.Read(bytes);
    ASSERT_FALSE(r) << c.what;
    EXPECT_EQ(r.error(), "Read error") << c.what;
    EXPECT_TRUE(dib.IsEmpty()) << c.what;
    EXPECT_EQ(dib.GetDimensions(), (Extent{0, 0})) << c.what;
  }
}

TEST(CDib, DrawStretchesOntoTheRectangleAndNothingWhenEmpty) {
  RecordingDc dc;
  CDib dib;
  EXPECT_FALSE(dib.Draw(dc, 0, 0, 10, -10));
  EXPECT_TRUE(dc.items().empty());
  ASSERT_TRUE(dib.Read(MakeBmp(3, 2, 8)));
  // Draw records one item whose points are the origin and the origin plus the extent.
  EXPECT_TRUE(dib.Draw(dc, 200, -200, 3 * 7, 2 * -7));
  ASSERT_EQ(dc.items().size(), 1u);
  EXPECT_EQ(dc.items()[0].kind, Drawn::Kind::Dib);
  EXPECT_EQ(dc.items()[0].points, (std::vector<Point>{{200, -200}, {221, -214}}));
}

}  // namespace
}  // namespace ktr
