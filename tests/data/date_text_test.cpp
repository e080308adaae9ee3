/*
 * Checks ParseDateText, which turns typed date text into a yyyymmdd integer or a Malformed or
 * Impossible error, and FormatDateText, which turns such an integer back into the zero-padded
 * slash form. Blank text reads as 0 and 0 formats as empty, so an empty box and no date are the
 * same value. The forms covered are slash, dash and dot separators, eight plain digits, kanji
 * year-month-day, full-width digits, and the 令和 and 平成 eras by name or letter, each converted to
 * the Western year.
 */
#include "data/date_text.h"

#include <gtest/gtest.h>

namespace ktr {
namespace {

TEST(DateText, ReadsEveryTypedForm) {
  struct Row {
    const char* text;
    std::int32_t date;
  };
  // Era years count from 1, so R8 gives 2026, R1 gives 2019 and H1 gives 1989; 2000/2/29 is
  // accepted because 2000 is a multiple of 400.
  const Row rows[] = {
      {"", 0},
      {"   ", 0},
      {"2026/07/01", 20260701},
      {"2026/7/1", 20260701},
      {" 2026-7-1 ", 20260701},
      {"2026.07.01", 20260701},
      {"20260701", 20260701},
      {"2026年7月1日", 20260701},
      {"２０２６／７／１", 20260701},  // pasted full-width
      {"R8/7/1", 20260701},
      {"r8.7.1", 20260701},
      {"令和8年7月1日", 20260701},
      {"令和8/7/1", 20260701},
      {"R8年7月1日", 20260701},
      {"令和元年5月1日", 20190501},
      {"R1.5.1", 20190501},
      {"H31.4.30", 20190430},
      {"平成30年3月31日", 20180331},
      {"H1.1.8", 19890108},
      {"2024/02/29", 20240229},
      {"2000/2/29", 20000229},
  };
  for (const Row& r : rows) {
    const auto date = ParseDateText(r.text);
    ASSERT_TRUE(date) << r.text;
    EXPECT_EQ(*date, r.date) << r.text;
  }
}

TEST(DateText, RefusesWhatIsNoDate) {
  struct Row {
    const char* text;
    DateTextError error;
  };
  constexpr auto kMalformed = DateTextError::Malformed;
  constexpr auto kImpossible = DateTextError::Impossible;
  // Malformed means the wrong shape: a missing or extra part, a two-digit year, seven digits, an
  // era letter other than R or H, or trailing text. Impossible means a well-formed date that does
  // not exist: a month or day out of range, 29 February in a non-leap year such as 1900 or 2025, a
  // year below 1000, or a day outside its era's span.
  const Row rows[] = {
      {"2026/07", kMalformed},     {"2026/07/01/3", kMalformed}, {"26/7/1", kMalformed},
      {"2026071", kMalformed},     {"R8..7.1", kMalformed},      {"令和", kMalformed},
      {"S60.1.1", kMalformed},     {"2026/7/1x", kMalformed},    {"abc", kMalformed},
      {"2026/02/30", kImpossible}, {"2025/02/29", kImpossible},  {"1900/02/29", kImpossible},
      {"2026/13/01", kImpossible}, {"2026/00/10", kImpossible},  {"2026/04/31", kImpossible},
      {"20261301", kImpossible},   {"0999/01/01", kImpossible},  {"R0.5.1", kImpossible},
      {"R1.4.30", kImpossible},  // 令和 began on 5月1日
      {"H31.5.1", kImpossible},    {"H1.1.7", kImpossible},      {"H32.1.1", kImpossible},
  };
  for (const Row& r : rows) {
    const auto date = ParseDateText(r.text);
    // The message is built only when the assertion fails, which is when date holds a value, so the
    // dereference is reached only then.
    ASSERT_FALSE(date) << r.text << " read as " << *date;
    EXPECT_EQ(date.error(), r.error) << r.text;
  }
}

TEST(DateText, FormatsAsTheBoxesShowIt) {
  EXPECT_EQ(FormatDateText(0), "");
  EXPECT_EQ(FormatDateText(20260701), "2026/07/01");
  EXPECT_EQ(FormatDateText(20231231), "2023/12/31");
  // What is shown reads back as the same date.
  for (std::int32_t d : {20190501, 20260701, 20240229})
    EXPECT_EQ(*ParseDateText(FormatDateText(d)), d);
}

}  // namespace
}  // namespace ktr
