#include "advice/advice_formats.h"

#include <gtest/gtest.h>

#include <limits>

#include "advice_test_support.h"

namespace ktr {
namespace {

using advice_test::S;

TEST(AdviceFormatsTest, DeltaPIsTruncatedInTheLeadAndRoundedElsewhere) {
  struct Case {
    double deltaP;
    const char* lead;
    const char* oneDecimal;
  } cases[] = {
      {1.96, " 1点以上", " 2.0"},
      {22.5, "22点以上", "22.5"},
      {0.6, " 0点以上", " 0.6"},
      {12.0, "12点以上", "12.0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PointsOrMore(c.deltaP), S(c.lead)) << c.deltaP;
    EXPECT_EQ(DeltaPText(c.deltaP), c.oneDecimal) << c.deltaP;
  }
  EXPECT_EQ(DeltaPCell(1.96), S(" 2.0点　　↑"));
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
  for (const Case& c : cases) EXPECT_EQ(AmountText(c.value), c.text) << c.value;
  EXPECT_EQ(RatioText(5.1), " 5.100");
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
  EXPECT_FALSE(ContainsText(tricky, S("ア")));
}

}  // namespace
}  // namespace ktr
