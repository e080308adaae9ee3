// The trend's periods: ordered by 審査基準日 read in 和暦 or 西暦, equal dates
// in the order given, unreadable dates left out with the reason, six kept.
#include "scoring/score_trend.h"

#include <gtest/gtest.h>

#include "platform/cp932.h"

namespace ktr {
namespace {

// Builds a document whose 審査基準日 is the given UTF-8 text, converted by Sjis, with work type 0
// entered and a completed-work base, so every test's documents share work type 0.
TrendDocument Dated(const std::string& name, const char* baseDateUtf8) {
  TrendDocument d{name, {}};
  d.record.companyName = "A";
  d.record.reviewBaseDate = Sjis(baseDateUtf8);
  d.record.workTypeEntered[0] = 1;
  d.record.completedWorkBase[0] = "100,000";
  return d;
}

std::vector<std::string> Names(const ScoreTrend& trend) {
  std::vector<std::string> names;
  for (const TrendPeriod& p : trend.periods) names.push_back(p.name);
  return names;
}

TEST(ReviewBaseDateOf, TheTextInEitherCalendarOrTheRuleSetDate) {
  struct Case {
    const char* text;
    std::int32_t extensionDate;
    std::int32_t expected;  // 0: unreadable
  };
  // A blank or full-width-space text falls back to extension.baseDate, but a text that is present
  // and lacks the day stays unreadable even when an extension date is set.
  const Case cases[] = {
      {"令和７年３月３１日", 0, 20250331},
      {"R6.3.31", 0, 20240331},
      {"2023/03/31", 0, 20230331},
      {"平成31年3月31日", 0, 20190331},
      {"", 20250630, 20250630},
      {"　", 20250630, 20250630},
      {"令和７年３月", 20250331, 0},
      {"", 0, 0},
      {"平成32年1月1日", 0, 0},  // 平成 ended in its 31st year
  };
  for (const Case& c : cases) {
    CInputData r;
    r.reviewBaseDate = Sjis(c.text);
    r.extension.baseDate = c.extensionDate;
    const auto date = ReviewBaseDateOf(r);
    // An empty optional is compared as 0, the table's mark for unreadable.
    EXPECT_EQ(date ? *date : 0, c.expected) << c.text;
  }
}

TEST(ScoreTrend, OrderedByDateWhateverTheCalendarAndTheOrderGiven) {
  const std::vector<TrendDocument> documents{
      Dated("r7", "令和７年３月３１日"), Dated("2023", "2023/03/31"),
      Dated("h31", "平成31年3月31日"), Dated("r6", "R6.3.31")};
  const ScoreTrend trend = MakeScoreTrend(documents, nullptr);
  // Given in mixed order and calendars, the dates 2019-03-31, 2023-03-31, 2024-03-31 and
  // 2025-03-31 come out ascending whatever calendar each was written in.
  EXPECT_EQ(Names(trend), (std::vector<std::string>{"h31", "2023", "r6", "r7"}));
  EXPECT_EQ(trend.periods.front().baseDate, 20190331);
  EXPECT_TRUE(trend.leftOut.empty());
  EXPECT_EQ(trend.workTypes, std::vector<int>{0});
}

TEST(ScoreTrend, EqualDatesKeepTheOrderGiven) {
  const std::vector<TrendDocument> documents{Dated("second", "令和６年３月３１日"),
                                             Dated("first", "2024/03/31"),
                                             Dated("earlier", "R5.3.31")};
  // 令和６年３月３１日 and 2024/03/31 are the same day, so "second" stays ahead of "first" as given, which
  // shows the sort is stable; R5.3.31 is a year earlier and goes first.
  EXPECT_EQ(Names(MakeScoreTrend(documents, nullptr)),
            (std::vector<std::string>{"earlier", "second", "first"}));
}

TEST(ScoreTrend, UnreadableDatesAreLeftOutWithTheirReason) {
  const std::vector<TrendDocument> documents{Dated("blank", ""), Dated("good", "R6.3.31"),
                                             Dated("typo", "令和６年１３月１日")};
  const ScoreTrend trend = MakeScoreTrend(documents, nullptr);
  EXPECT_EQ(Names(trend), std::vector<std::string>{"good"});
  ASSERT_EQ(trend.leftOut.size(), 2u);
  EXPECT_EQ(trend.leftOut[0].name, "blank");
  // A blank text with no extension date is reported as missing, while a 13th month is reported
  // with the offending text quoted in the reason.
  EXPECT_EQ(trend.leftOut[0].reason, "審査基準日がありません");
  EXPECT_EQ(trend.leftOut[1].name, "typo");
  EXPECT_NE(trend.leftOut[1].reason.find("令和６年１３月１日"), std::string::npos);
}

TEST(ScoreTrend, TheLatestSixPeriodsAreKept) {
  std::vector<TrendDocument> documents;
  // Eight years are given newest first; only the latest six are kept, and the two oldest go to
  // leftOut with 2019 listed first.
  for (int year = 2026; year >= 2019; --year) {
    documents.push_back(Dated(std::to_string(year), (std::to_string(year) + "/3/31").c_str()));
  }
  const ScoreTrend trend = MakeScoreTrend(documents, nullptr);
  EXPECT_EQ(Names(trend),
            (std::vector<std::string>{"2021", "2022", "2023", "2024", "2025", "2026"}));
  ASSERT_EQ(trend.leftOut.size(), 2u);
  EXPECT_EQ(trend.leftOut[0].name, "2019");
}

TEST(ScoreTrend, EveryPeriodUnderTheLatestDocumentsRulesUnlessGiven) {
  std::vector<TrendDocument> documents{Dated("old", "R5.3.31"), Dated("new", "R7.3.31")};
  // Only the later-dated document names a rule set, and it governs every period unless a Rules
  // pointer is passed, which wins, as the next call shows.
  documents[1].record.extension.ruleSet = RuleSetId::Reiwa5;
  EXPECT_EQ(MakeScoreTrend(documents, nullptr).rules, &RulesFor(RuleSetId::Reiwa5));
  EXPECT_EQ(MakeScoreTrend(documents, &Rules2008()).rules, &Rules2008());
  // The order of the files does not decide: the later date does.
  std::swap(documents[0], documents[1]);
  const ScoreTrend trend = MakeScoreTrend(documents, nullptr);
  EXPECT_EQ(trend.rules, &RulesFor(RuleSetId::Reiwa5));
  ScoreInputs in;
  ScoreSheet sheet;
  // After the swap index 1 holds the older document; scoring it alone under the trend's rules must
  // match the trend's earliest period, so old periods are scored under the latest rules.
  RecomputeScores(documents[1].record, *trend.rules, in, sheet);
  EXPECT_EQ(trend.periods[0].bestP[0], sheet.workTypes[0].bestP);
  EXPECT_EQ(trend.periods[0].y, sheet.y);
}

TEST(ScoreTrend, WorkTypesOfAnyPeriodInCodeOrder) {
  std::vector<TrendDocument> documents{Dated("old", "R5.3.31"), Dated("new", "R6.3.31")};
  // Index 31 is entered only in the older period and 5 only in the newer: the union comes out in
  // index order, and each period keeps its own entered flags.
  documents[0].record.workTypeEntered[31] = 1;  // その他, listed last
  documents[1].record.workTypeEntered[5] = 1;
  const ScoreTrend trend = MakeScoreTrend(documents, nullptr);
  EXPECT_EQ(trend.workTypes, (std::vector<int>{0, 5, 31}));
  EXPECT_FALSE(trend.periods[0].entered[5]);
  EXPECT_TRUE(trend.periods[1].entered[5]);
}

}  // namespace
}  // namespace ktr
