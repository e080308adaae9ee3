#include "report/number_drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/recording_dc.h"

namespace ktr {
namespace {

TEST(PutInteger, RightAlignsShrinksAndShiftsForCommas) {
  constexpr int kRight = 5000;
  constexpr int kY = -1000;
  constexpr int kHeight = 200;
  struct Case {
    std::int32_t value;
    int maxWidth;
    int size;
    const char* text;
    int size_reached;
    int x;
  } cases[] = {
      // Fits at 80 (9 bytes × 80 = 720 ≤ 990); two commas shift it left by 160 ÷ 3.
      {1234567, 6 * 165, 80, "1,234,567", 80, kRight - 53 - 720},
      {0, 990, 80, "0", 80, kRight - 80},
      {123, 990, 80, "123", 80, kRight - 240},
      // One comma: (80 ÷ 2) ÷ 3 = 26.
      {-1234, 990, 80, "-1,234", 80, kRight - 26 - 480},
      // 13 bytes and the shift of three commas (half a cell) in 500 twips:
      // size 35 (13 × 35 + 35 = 490; at 36, 504 would not fit).
      {2147483647, 500, 80, "2,147,483,647", 35, kRight - 35 - 455},
      // 14 bytes: size 33 (14 × 33 + 33 = 495).
      {std::numeric_limits<std::int32_t>::min(), 500, 80, "-2,147,483,648", 33, kRight - 33 - 462},
      // Two commas fit at 80 without their shift (720 ≤ 730) but not with it
      // (720 + 53): size 75 (675 + 50; at 76, 684 + 50 = 734).
      {1234567, 730, 80, "1,234,567", 75, kRight - 50 - 675},
      // One comma: 6 × 80 + 26 = 506 in 506 twips keeps its size.
      {-1234, 506, 80, "-1,234", 80, kRight - 26 - 480},
      // No room at all: the smallest size, never an endless loop.
      {99999, 0, 80, "99,999", 1, kRight - 0 - 6},
      {99999, -100, 80, "99,999", 1, kRight - 0 - 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RecordingDc dc;
    PutInteger(dc, c.value, kRight, kY, c.maxWidth, kHeight, c.size);
    const std::vector<Drawn> texts = dc.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, c.text);
    EXPECT_EQ(texts[0].font, (Font{FaceMincho, c.size_reached}));
    // The drop into the row uses the cell height of the size asked for.
    EXPECT_EQ(texts[0].at(), (Point{c.x, 2 * c.size - kHeight + kY}));
  }
}

TEST(PutDecimal, SetsTheFractionSmallerAndAQuarterCellBeforeTheEdge) {
  constexpr int kRight = 8000;
  struct Case {
    double value;
    int decimals;
    int maxWidth;
    const char* integerPart;
    const char* fraction;
    int size_reached;
    int integerX;
    int fractionX;
  } cases[] = {
      // "1,234." and "567": G = 9 cells of 80 plus a quarter cell (40).
      {1234.567, 3, 2000, "1,234.", "567 ", 80, kRight - 760, kRight - 40 - 240},
      {-12.3, 1, 2000, "-12.", "3 ", 80, kRight - 440, kRight - 40 - 80},
      // Only one separator, as the text forms have it.
      {1234567.5, 1, 2000, "1234,567.", "5 ", 80, kRight - 840, kRight - 40 - 80},
      // 9 cells and a quarter in 400 twips: at size 42, 378 + 21 = 399 fits.
      {1234.567, 3, 400, "1,234.", "567 ", 42, kRight - 399, kRight - 21 - 126},
      {1234.567, 3, 0, "1,234.", "567 ", 1, kRight - 9, kRight - 0 - 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.integerPart);
    RecordingDc dc;
    PutDecimal(dc, c.value, c.decimals, kRight, -500, c.maxWidth, 100, 80);
    const std::vector<Drawn> texts = dc.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, c.integerPart);
    EXPECT_EQ(texts[0].at(), (Point{c.integerX, 160 - 100 - 500}));
    EXPECT_EQ(texts[0].font.size, c.size_reached);
    EXPECT_EQ(texts[1].text, c.fraction);
    EXPECT_EQ(texts[1].at(), (Point{c.fractionX, 160 - 100 - 500}));
    EXPECT_EQ(texts[1].font.size, std::max(c.size_reached - 2, 1));
  }
}

TEST(PutDecimal, DrawsNothingForDecimalsOutsideOneToSeven) {
  for (int decimals : {0, 8, -1}) {
    RecordingDc dc;
    PutDecimal(dc, 1.5, decimals, 1000, 0, 1000, 0, 80);
    EXPECT_TRUE(dc.items().empty()) << decimals;
  }
}

TEST(PutDecimal, NonFiniteValuesDrawWhole) {
  RecordingDc dc;
  PutDecimal(dc, std::numeric_limits<double>::infinity(), 3, 1000, 0, 1000, 0, 80);
  PutDecimal(dc, std::nan(""), 3, 1000, 0, 1000, 0, 80);
  const std::vector<Drawn> texts = dc.Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "inf");
  EXPECT_EQ(texts[1].text.find("nan"), 0u);
}

}  // namespace
}  // namespace ktr
