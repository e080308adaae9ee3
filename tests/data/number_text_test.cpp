/*
 * Pins the exact texts of CProStr's number formatting and how grouped digit strings are parsed,
 * both by free functions and by CProStr members that leave their result in text. Parsing drops
 * commas anywhere, stops at the first other non-digit and saturates at the 32-bit limits.
 */
#include "data/number_text.h"

#include <gtest/gtest.h>

#include <climits>

namespace ktr {
namespace {

// Positive numbers get a leading blank where negatives carry the minus sign, digits group by
// threes, and INT_MIN still shows its full magnitude.
TEST(NumberText, FormatInt) {
  struct Case {
    std::int32_t value;
    const char* text;
  };
  const Case cases[] = {
      {0, " 0"},
      {-5, "-5"},
      {123, " 123"},
      {-123, "-123"},
      {1234, " 1,234"},
      {-1234, "-1,234"},
      {123456, " 123,456"},
      {1234567, " 1,234,567"},
      {-1234567, "-1,234,567"},
      {123456789, " 123,456,789"},
      {INT_MAX, " 2,147,483,647"},
      {INT_MIN, "-2,147,483,648"},
  };
  for (const auto& c : cases) {
    CProStr p;
    p.FormatInt(c.value);
    EXPECT_EQ(p.text, c.text) << c.value;
  }
}

// Decimals outside 1 to 7 leave the text empty, and an integer part of a million or more gets one
// comma only, before its last three digits.
TEST(NumberText, FormatReal) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {0.5, 1, " 0.5"},
      {1234.56, 2, "1,234.56"},
      {-12.3, 1, " -12.3"},
      {-1234.5, 1, "-1,234.5"},
      {-123.45, 2, " -123.45"},
      {999.5, 1, " 999.5"},
      {1000000.0, 1, "1000,000.0"},
      {1234567.5, 1, "1234,567.5"},
      {2.0 / 3.0, 3, " 0.667"},
      {1.25, 7, " 1.2500000"},
      {1.5, 0, ""},
      {1.5, 8, ""},
  };
  for (const auto& c : cases) {
    CProStr p;
    p.FormatReal(c.value, c.decimals);
    EXPECT_EQ(p.text, c.text) << c.value << " with " << c.decimals;
  }
}

TEST(NumberText, ParsingFollowsTheCLibraryAndSaturates) {
  struct Case {
    const char* text;
    std::int32_t parsed;  // ParseIntText
    // ToInt also removes blanks, so "1 234" gives 1234 and "- 5" gives -5, where ParseIntText
    // stops at the blank and reads 1 and 0.
    std::int32_t toInt;   // CProStr::ToInt (blanks removed too)
  };
  const Case cases[] = {
      {"", 0, 0},
      {"0", 0, 0},
      {"1,234,567", 1234567, 1234567},
      {" 1,234", 1234, 1234},
      {"-5,000", -5000, -5000},
      {"+42", 42, 42},
      {"12abc", 12, 12},
      {"abc", 0, 0},
      {"1 234", 1, 1234},
      {"- 5", 0, -5},
      {"2,147,483,647", INT_MAX, INT_MAX},
      {"2,147,483,648", INT_MAX, INT_MAX},
      {"99999999999999999999", INT_MAX, INT_MAX},
      {"-2,147,483,648", INT_MIN, INT_MIN},
      {"-2,147,483,649", INT_MIN, INT_MIN},
      {"-99999999999999999999", INT_MIN, INT_MIN},
      {"12.9", 12, 12},
      {",-,1,2", -12, -12},
      {", 7", 7, 7},
      {"1,2 3", 12, 123},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseIntText(c.text), c.parsed) << c.text;
    CProStr p;
    EXPECT_EQ(p.ToInt(c.text), c.toInt) << c.text;
  }
}

// Commas are ignored when judging the range, so only a leading integer beyond the int32 limits
// counts, and empty text is in range.
TEST(NumberText, OutOfRangeDetection) {
  EXPECT_FALSE(LeadingIntOutOfRange("2,147,483,647"));
  EXPECT_TRUE(LeadingIntOutOfRange("2,147,483,648"));
  EXPECT_FALSE(LeadingIntOutOfRange("-2,147,483,648"));
  EXPECT_TRUE(LeadingIntOutOfRange("-2147483649"));
  EXPECT_FALSE(LeadingIntOutOfRange(""));
}

TEST(NumberText, ParseRealText) {
  EXPECT_EQ(ParseRealText(""), 0.0);
  EXPECT_DOUBLE_EQ(ParseRealText("1,234.5"), 1234.5);
  EXPECT_DOUBLE_EQ(ParseRealText(" -0.25x"), -0.25);
  EXPECT_EQ(ParseRealText("x"), 0.0);
}

TEST(NumberText, RemoveSeparators) {
  CProStr p;
  p.RemoveSpaces(" 1 2,3 ");
  EXPECT_EQ(p.text, "12,3");
  p.RemoveCommas("1,2,,3");
  EXPECT_EQ(p.text, "123");
  EXPECT_EQ(RemoveCommas(" 1,234"), " 1234");
  EXPECT_EQ(RemoveSpaces(" 1,234"), "1,234");
}

}  // namespace
}  // namespace ktr
