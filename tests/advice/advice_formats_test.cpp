/*
 * Checks the text formatting of advice figures: ΔP held in hundredths of a point, truncated to
 * whole points in the lead and rounded half up to one decimal elsewhere; exact weighted sums;
 * grouped amounts and ratios that fill whole cells; difference cells with an arrow for their sign;
 * and text search by whole double-byte characters. Expected strings go through S, which converts
 * UTF-8 to the CP932 the drawing uses.
 */
#include "advice/advice_formats.h"

#include <gtest/gtest.h>

#include <limits>

#include "advice/what_if.h"
#include "advice_test_support.h"

namespace ktr {
namespace {

using advice_test::S;

TEST(AdviceFormatsTest, DeltaPIsTruncatedInTheLeadAndRoundedHalfUpElsewhere) {
  struct Case {
    std::int64_t hundredths;
    const char* lead;
    const char* oneDecimal;
  } cases[] = {
      {196, " 1点以上", " 2.0"},
      {2250, "22点以上", "22.5"},
      {60, " 0点以上", " 0.6"},
      {1200, "12点以上", "12.0"},
      // x.x5 sums of the weights: every half goes up.
      {5, " 0点以上", " 0.1"},
      {15, " 0点以上", " 0.2"},
      {405, " 4点以上", " 4.1"},
      {685, " 6点以上", " 6.9"},
      {1455, "14点以上", "14.6"},
      {2245, "22点以上", "22.5"},
      {404, " 4点以上", " 4.0"},
  };
  // Example: 196 hundredths is 1.96, so the lead truncates to 1 and the one-decimal text rounds to
  // 2.0; 2245 rounds up to 22.5.
  for (const Case& c : cases) {
    const PIncrease deltaP{c.hundredths};
    EXPECT_EQ(PointsOrMore(deltaP), S(c.lead)) << c.hundredths;
    EXPECT_EQ(DeltaPText(deltaP), c.oneDecimal) << c.hundredths;
  }
  EXPECT_EQ(DeltaPCell(PIncrease{196}), S(" 2.0点　　↑"));
  EXPECT_EQ(DeltaPCell(PIncrease{685}), S(" 6.9点　　↑"));
}

TEST(AdviceFormatsTest, WeightedSumsOfPartialScoresAreExact) {
  // Increases of X2 and W (weight 0.15) and Y (0.20) that a double sums to
  // just below the half.
  struct Case {
    std::int32_t x2, y, w;
    const char* oneDecimal;
  } cases[] = {
      {27, 0, 0, " 4.1"},   // 4.05
      {0, 0, 39, " 5.9"},   // 5.85
      {19, 0, 27, " 6.9"},  // 2.85 + 4.05 = 6.90
      {0, 1, 45, " 7.0"},   // 0.20 + 6.75 = 6.95
      {97, 0, 0, "14.6"},   // 14.55
  };
  for (const Case& c : cases) {
    // Example: an X2 increase of 27 weighted 0.15 is exactly 4.05, which rounds half up to 4.1.
    const PIncrease d = DeltaP(Rules2008(), {.x2 = c.x2, .y = c.y, .w = c.w});
    EXPECT_EQ(DeltaPText(d), c.oneDecimal) << c.x2 << " " << c.y << " " << c.w;
  }
}

TEST(AdviceFormatsTest, FiguresAreGroupedAndFillWholeCells) {
  struct Case {
    std::int64_t value;
    const char* text;
  } cases[] = {
      {0, " 0"},
      {1234, " 1,234"},
      {-1234, "-1,234"},
      {1234567, " 1,234,567"},
      {std::int64_t{3} * 2147483647, " 6,442,450,941"},
      {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
  };
  // A positive amount takes a leading blank where a negative one has its minus, and the int64
  // minimum formats without overflow.
  for (const Case& c : cases) EXPECT_EQ(AmountText(c.value), c.text) << c.value;
  EXPECT_EQ(RatioText(5.1), " 5.100");
  // A negative ratio keeps the leading blank before its minus, unlike an amount.
  EXPECT_EQ(RatioText(-68.6), " -68.600");
  EXPECT_EQ(AmountCell(5000), S(" 5,000千円"));
  EXPECT_EQ(RatioCell(3.492), S(" 3.492％　"));
  EXPECT_EQ(ScoreCell(930), S(" 930点　"));
}

TEST(AdviceFormatsTest, DifferenceCellsCarryTheArrowOfTheirSign) {
  struct Case {
    std::int64_t after;
    std::int64_t current;
    TableUnit unit;
    const char* text;
  } cases[] = {
      {6000, 5000, TableUnit::Amount, " 1,000千円　↑"},
      {4000, 5000, TableUnit::Amount, "-1,000千円↓　"},
      {700, 700, TableUnit::Score, " 0点　　↑"},
      {690, 700, TableUnit::Score, " -10点　↓　"},
      {3, 1, TableUnit::Staff, " 2人　　↑"},
  };
  for (const Case& c : cases) {
    // A zero difference counts as a rise with the up arrow; a fall puts its arrow in the other
    // position.
    EXPECT_EQ(DeltaCell(c.after, c.current, c.unit), S(c.text)) << c.text;
  }
  EXPECT_EQ(RatioDeltaCell(3.5, 3.0), S(" 0.500％　　↑"));
  EXPECT_EQ(RatioDeltaCell(2.0, 3.25), S("-1.250％　↓　"));
  // An unchanged indicator is no fall, whatever the rounding of the subtraction.
  EXPECT_EQ(RatioDeltaCell(0.3, 0.1 + 0.2), S(" 0.000％　　↑"));
}

TEST(AdviceFormatsTest, TextIsFoundOnlyAsWholeCharacters) {
  EXPECT_TRUE(ContainsText(S("経営状況評点Ｙ"), S("評点")));
  EXPECT_TRUE(ContainsText(S("自己資本額の点数"), S("の点数")));
  EXPECT_FALSE(ContainsText(S("自己資本"), S("評点")));
  // "ア" is 83 41: a text ending in a trail byte 0x83 followed by "A" must not match it.
  const std::string tricky = std::string("\x81\x83") + "A";  // "＜" then "A"
  // A match must not begin on the second byte of a double-byte character.
  EXPECT_FALSE(ContainsText(tricky, S("ア")));
}

}  // namespace
}  // namespace ktr
