// The 前期比較 and 推移 sheets on the recording device: everything inside the
// sheet, every work type once over the sheets, and the chart's axes, points
// and labels where the values put them.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>

#include "platform/cp932.h"
#include "platform/recording_dc.h"
#include "report/comparison_page.h"
#include "report/period_page.h"
#include "report/trend_page.h"

namespace ktr {
namespace {

// Converts a UTF-8 literal to the CP932 text that the device records, so the test can compare
// against drawn text.
std::string S(const char* utf8) { return Sjis(utf8); }

// Enters workTypes consecutive slots from slot 0, each with its own completed amount (1000, 2000,
// …) and one grade-1 staff member, so every slot has a row to draw.
CInputData Company(const char* name, const char* baseDate, int workTypes) {
  CInputData r;
  r.companyName = Sjis(name);
  r.reviewBaseDate = Sjis(baseDate);
  r.sales = "500,000";
  r.equityBase = "100,000";
  for (int slot = 0; slot < workTypes; ++slot) {
    const auto s = static_cast<std::size_t>(slot);
    r.workTypeEntered[s] = 1;
    r.completedWorkBase[s] = std::to_string(1000 * (slot + 1));
    r.staffGrade1[s] = "1";
  }
  return r;
}

void ExpectInsideTheSheet(const RecordingDc& dc, const std::string& what) {
  for (const Drawn& d : dc.Texts()) {
    const Extent e = FixedMetricsExtent(d.text, d.font.size);
    EXPECT_GE(d.at().x, 0) << what << Cp932ToUtf8Lossy(d.text);
    EXPECT_LE(d.at().x + e.width, kPeriodSheetWidth) << what << Cp932ToUtf8Lossy(d.text);
    EXPECT_LE(d.at().y, 0) << what << Cp932ToUtf8Lossy(d.text);
    EXPECT_GE(d.at().y - e.height, kPeriodBottom) << what << Cp932ToUtf8Lossy(d.text);
  }
}

TEST(ComparisonSheets, EveryWorkTypeOnceAndEverythingInsideTheSheets) {
  struct Case {
    int workTypes;
    int sheets;
  };
  // 31 work types need a second sheet, while 1 and 3 fit on one.
  for (const Case c : {Case{1, 1}, Case{3, 1}, Case{31, 2}}) {
    const ComparisonPage page =
        MakeComparisonPage(Company("甲建設", "R6.3.31", c.workTypes),
                           Company("甲建設", "R7.3.31", c.workTypes), Rules2008());
    ASSERT_EQ(ComparisonSheetCount(page), c.sheets) << c.workTypes;
    std::map<std::string, int> seen;
    for (int sheet = 1; sheet <= c.sheets; ++sheet) {
      RecordingDc dc(true);
      DrawComparisonSheet(dc, page, sheet);
      ExpectInsideTheSheet(dc, std::to_string(c.workTypes) + "/" + std::to_string(sheet) + " ");
      // Texts are counted over all sheets, so a work-type label repeated on a second sheet would
      // count 2.
      for (const Drawn& d : dc.Texts()) ++seen[d.text];
      // The Y heading appears on the first sheet and on no other.
      EXPECT_EQ(dc.FindText(S("経営状況（Ｙ）")) != nullptr, sheet == 1);
    }
    for (int slot = 0; slot < c.workTypes; ++slot) {
      // The table label is converted so that it matches the recorded CP932 text.
      EXPECT_EQ(seen[S(ScoredWorkType(slot).tableLabel.data())], 1) << slot;
    }
  }
}

// The largest averages a document can hold, grouped, still leave every
// figure of a work-type row clear of its neighbours.
TEST(ComparisonSheets, LargestAmountsKeepTheirColumns) {
  CInputData before = Company("甲建設", "R6.3.31", 1);
  CInputData after = Company("甲建設", "R7.3.31", 1);
  // The int32 extremes in each year's slot push the averaged figures to their widest.
  before.completedWorkBase[0] = before.completedWorkPrior1[0] = "-2147483648";
  after.completedWorkBase[0] = after.completedWorkPrior1[0] = after.completedWorkPrior2[0] =
      "2147483647";
  const ComparisonPage page = MakeComparisonPage(before, after, Rules2008());
  RecordingDc dc(true);
  DrawComparisonSheet(dc, page, 1);
  ExpectInsideTheSheet(dc, "largest ");
  EXPECT_NE(dc.FindText("2,147,483,647"), nullptr);
  const auto texts = dc.Texts();
  // Every pair of texts on the same baseline must have fixed-metric spans that do not overlap;
  // texts at different y are skipped.
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Drawn& a = texts[i];
      const Drawn& b = texts[j];
      if (a.at().y != b.at().y) continue;
      const int aRight = a.at().x + FixedMetricsExtent(a.text, a.font.size).width;
      const int bRight = b.at().x + FixedMetricsExtent(b.text, b.font.size).width;
      EXPECT_TRUE(aRight <= b.at().x || bRight <= a.at().x)
          << Cp932ToUtf8Lossy(a.text) << " / " << Cp932ToUtf8Lossy(b.text);
    }
  }
}

TEST(ComparisonSheets, NamesTheRulesAndWarnsOfAnotherCompanyOrAReversedOrder) {
  struct Case {
    const char* before;
    const char* beforeDate;
    const char* after;
    const char* afterDate;
    std::vector<const char*> warnings;
  };
  const Case cases[] = {
      {"甲建設", "R6.3.31", "甲建設", "R7.3.31", {}},
      {"甲建設", "R6.3.31", "乙工業", "R7.3.31", {"商号が異なります"}},
      {"甲建設", "R7.3.31", "甲建設", "R6.3.31", {"前期の審査基準日が今期と同じか後です"}},
      {"甲建設", "", "甲建設", "R6.3.31", {}},  // an unreadable date is no reason to warn
  };
  for (const Case& c : cases) {
    const ComparisonPage page =
        MakeComparisonPage(Company(c.before, c.beforeDate, 1), Company(c.after, c.afterDate, 1),
                           RulesFor(RuleSetId::Reiwa5));
    RecordingDc dc;
    DrawComparisonSheet(dc, page, 1);
    const std::string all = Cp932ToUtf8Lossy(dc.AllText());
    // The rule set's label is drawn whatever companies are compared.
    EXPECT_NE(all.find(std::string(RulesFor(RuleSetId::Reiwa5).label)), std::string::npos);
    // The number of warnings must equal the number expected, and each expected warning must appear
    // in the drawn text.
    EXPECT_EQ(ComparisonWarnings(page).size(), c.warnings.size()) << c.after;
    for (const char* warning : c.warnings) EXPECT_NE(all.find(warning), std::string::npos);
  }
}

TEST(ChangeText, ArrowAndSize) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {12, "↑12"}, {-3, "↓3"}, {0, "→0"}, {-4294967296LL, "↓4294967296"}};
  // A positive change gets ↑, a negative one ↓ with its sign dropped, and zero gets →. -4294967296
  // checks a magnitude beyond int32.
  for (const auto& [change, text] : cases) EXPECT_EQ(Cp932ToUtf8Lossy(ChangeText(change)), text);
  const std::pair<std::int64_t, const char*> grouped[] = {
      {1234567, "↑1,234,567"}, {-999, "↓999"}, {-4294967296LL, "↓4,294,967,296"}};
  for (const auto& [change, text] : grouped) {
    // With true as the second argument, the digits are grouped in threes with commas.
    EXPECT_EQ(Cp932ToUtf8Lossy(ChangeText(change, true)), text);
  }
  EXPECT_EQ(GroupedAmount(-1000), "-1,000");
  // Given two doubles, the text shows the change from the first to the second with three decimals,
  // so 0.5 to 0.25 gives ↓0.250.
  EXPECT_EQ(ChangeText(1.2345, 1.2345), S("→0.000"));
  EXPECT_EQ(Cp932ToUtf8Lossy(ChangeText(0.5, 0.25)), "↓0.250");
}

// Three periods of two work types; 020 is missing from the middle one.
ScoreTrend ThreePeriods() {
  // Slots 0 and 2 are the charted work types. Slot 2 is not entered in period 1, so its 0 there is
  // no value. Y rises 700, 720, 740; X2 falls 760, 750, 740; W rises 1000, 1150, 1300.
  ScoreTrend trend;
  const std::int32_t dates[] = {20230331, 20240331, 20250331};
  const std::int32_t civil[] = {700, 820, 760};
  const std::int32_t building[] = {650, 0, 900};
  for (int i = 0; i < 3; ++i) {
    TrendPeriod p;
    p.name = std::to_string(i);
    p.baseDate = dates[i];
    p.companyName = S("甲建設");
    p.y = 700 + 20 * i;
    p.x2BaseDate = 760 - 10 * i;
    p.wTwoYear = 1000 + 150 * i;
    p.entered[0] = true;
    p.bestP[0] = civil[i];
    p.entered[2] = i != 1;
    p.bestP[2] = building[i];
    trend.periods.push_back(p);
  }
  trend.workTypes = {0, 2};
  return trend;
}

TEST(TrendSheet, AxisCoversEveryValueInWholeSteps) {
  // The axis must reach from 650 or lower to 900 or higher, with both ends multiples of the step.
  const TrendAxis axis = TrendAxisFor(ThreePeriods());
  EXPECT_LE(axis.low, 650);
  EXPECT_GE(axis.high, 900);
  EXPECT_EQ(axis.low % axis.step, 0);
  EXPECT_EQ(axis.high % axis.step, 0);
  // An empty trend still gets a range with some width.
  EXPECT_EQ(TrendAxisFor(ScoreTrend{}).high > TrendAxisFor(ScoreTrend{}).low, true);
  ScoreTrend flat = ThreePeriods();
  // With every best P at zero, the axis still has width and reaches down to 0.
  for (TrendPeriod& p : flat.periods) p.bestP = {};
  const TrendAxis flatAxis = TrendAxisFor(flat);
  EXPECT_GT(flatAxis.high, flatAxis.low);
  EXPECT_LE(flatAxis.low, 0);
}

TEST(TrendSheet, PointsWhereTheValuesPutThemInsideTheChart) {
  const ScoreTrend trend = ThreePeriods();
  RecordingDc dc(true);
  DrawTrendSheet(dc, trend);
  ExpectInsideTheSheet(dc, "trend ");

  // The markers: each series' values, then its legend entry; the chart of
  // best P first, then the one of Y, X2 and W (three values of three).
  std::vector<Drawn> markers;
  for (const Drawn& d : dc.items()) {
    // Markers are told apart from wider rectangles on the sheet by a width under 200 twips.
    if (d.kind == Drawn::Kind::Rectangle && d.points[1].x - d.points[0].x < 200) {
      markers.push_back(d);
    }
  }
  // Best P has five values (three civil, two building) and two legend entries; then Y, X2 and W
  // each have three values and one legend entry.
  ASSERT_EQ(markers.size(), 5u + 2u + 3u * (3u + 1u));
  const auto centre = [](const Drawn& d) {
    return Point{(d.points[0].x + d.points[1].x) / 2, (d.points[0].y + d.points[1].y) / 2};
  };
  // The chart lies below the heading; the markers of values within its edges.
  const Drawn* firstDate = dc.FindText("2023/03/31");
  ASSERT_NE(firstDate, nullptr);
  int chartTop = 0;
  // The first date label lies below the chart, so its y bounds the chart from below, and 0 bounds
  // it from above.
  int chartBottom = firstDate->at().y;
  // Indices 0 to 2 are civil's values, 3 is its legend and 4 to 5 are building's values. The
  // legend is left out because it sits beside the chart.
  for (std::size_t k : {0, 1, 2, 4, 5}) {
    const Point c = centre(markers[k]);
    EXPECT_LT(c.y, chartTop);
    EXPECT_GT(c.y, chartBottom);
  }
  // 土木一式 700 → 820 → 760: the middle period highest, later periods further right.
  const Point civil[] = {centre(markers[0]), centre(markers[1]), centre(markers[2])};
  EXPECT_LT(civil[0].x, civil[1].x);
  EXPECT_LT(civil[1].x, civil[2].x);
  // A larger value sits higher, at a larger y, so 820 is above 760 and 760 is above 700.
  EXPECT_GT(civil[1].y, civil[2].y);
  EXPECT_GT(civil[2].y, civil[0].y);
  // 建築一式 has no value in the middle: two markers and no line across the gap.
  EXPECT_EQ(centre(markers[4]).x, civil[0].x);
  EXPECT_EQ(centre(markers[5]).x, civil[2].x);
  EXPECT_GT(centre(markers[3]).x, civil[2].x);  // the legend, right of the chart
  std::vector<Drawn> seriesLines;
  for (const Drawn& d : dc.items()) {
    // Series lines are the polylines drawn with a pen of width 20.
    if (d.kind == Drawn::Kind::Polyline && d.pen.width == 20) seriesLines.push_back(d);
  }
  ASSERT_EQ(seriesLines.size(), 1u + 3u);  // 土木一式 alone, then Y, X2 and W
  // Civil's line joins its three points and passes through the centre of the middle marker.
  EXPECT_EQ(seriesLines[0].points.size(), 3u);
  EXPECT_EQ(seriesLines[0].points[1], civil[1]);

  // Each value is labelled beside its point, each period below the axis.
  for (const char* value : {"700", "820", "760", "650", "900"}) {
    EXPECT_NE(dc.FindText(value), nullptr) << value;
  }
  for (const char* date : {"2023/03/31", "2024/03/31", "2025/03/31"}) {
    const Drawn* label = dc.FindText(date);
    ASSERT_NE(label, nullptr) << date;
    // Each date lies below civil's first marker, and so below the chart.
    EXPECT_LT(label->at().y, centre(markers[0]).y);
  }
}

TEST(TrendSheet, AbsurdValuesStayOnTheChart) {
  ScoreTrend trend = ThreePeriods();
  // The int32 extremes must be kept on the chart: every best-P marker stays below the top at 0 and
  // above the first date.
  trend.periods[0].bestP[0] = std::numeric_limits<std::int32_t>::max();
  trend.periods[2].bestP[0] = std::numeric_limits<std::int32_t>::min();
  RecordingDc dc(true);
  DrawTrendSheet(dc, trend);
  ExpectInsideTheSheet(dc, "absurd ");
  const Drawn* firstDate = dc.FindText("2023/03/31");
  ASSERT_NE(firstDate, nullptr);
  int markers = 0;
  for (const Drawn& d : dc.items()) {
    if (d.kind != Drawn::Kind::Rectangle || d.points[1].x - d.points[0].x >= 200) continue;
    if (++markers > 5 + 2) break;  // the best P's; Y, X2 and W follow in their own chart
    EXPECT_LT(d.points[0].y, 0);
    EXPECT_GT(d.points[1].y, firstDate->at().y);
  }
}

TEST(TrendSheet, WarnsOfAnotherCompanyAndNamesWhatWasLeftOut) {
  ScoreTrend trend = ThreePeriods();
  // Every period names 甲建設, so there is no warning yet; one changed name and one left-out file
  // must both then show in the drawn text.
  EXPECT_FALSE(HasOtherCompanies(trend));
  trend.periods[0].companyName = S("乙工業");
  trend.leftOut.push_back({"/data/old.ktr", "審査基準日がありません"});
  RecordingDc dc;
  DrawTrendSheet(dc, trend);
  const std::string all = Cp932ToUtf8Lossy(dc.AllText());
  // HasOtherCompanies reads the trend itself, so it turns true once one period's name differs.
  EXPECT_TRUE(HasOtherCompanies(trend));
  EXPECT_NE(all.find("商号が異なる文書があります"), std::string::npos);
  EXPECT_NE(all.find("/data/old.ktr"), std::string::npos);
}

}  // namespace
}  // namespace ktr
