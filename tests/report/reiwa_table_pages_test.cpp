// The table pages under the Reiwa rule sets on the recording device: the
// rules named under the heading, 解体 in its row, the six staff grades in
// their narrower cells, the W section of today, the sections that moved,
// and nothing outside its cell or the sheet, also with 10-digit figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/cp932.h"
#include "platform/recording_dc.h"
#include "report/layout_values.h"
#include "view/report_view.h"

namespace ktr {
namespace {

std::string S(const char* utf8) { return Sjis(utf8); }
std::string Cell(const char* utf8) { return Sjis(utf8) + " "; }

std::string WithoutBlanks(std::string s) {
  std::erase(s, ' ');
  return s;
}

// A vertical stretch of a rule: x, and y from top down to bottom.
struct VerticalRule {
  int x, top, bottom;
};

std::vector<VerticalRule> VerticalRules(const RecordingDc& dc) {
  std::vector<VerticalRule> rules;
  for (const Drawn& d : dc.items()) {
    if (d.kind != Drawn::Kind::Polyline) continue;
    for (std::size_t i = 1; i < d.points.size(); ++i) {
      const Point a = d.points[i - 1];
      const Point b = d.points[i];
      if (a.x == b.x && a.y != b.y) rules.push_back({a.x, std::max(a.y, b.y), std::min(a.y, b.y)});
    }
  }
  return rules;
}

// The inked extent of a text: its blanks lead or trail it unseen.
struct Ink {
  int left, right, top, bottom;
};

Ink InkOf(const Drawn& d) {
  const std::size_t first = d.text.find_first_not_of(' ');
  const std::size_t last = d.text.find_last_not_of(' ');
  const std::string_view all(d.text);
  const int lead = FixedMetricsExtent(all.substr(0, first), d.font.size).width;
  const int ink = FixedMetricsExtent(all.substr(first, last - first + 1), d.font.size).width;
  const int height = FixedMetricsExtent(all, d.font.size).height;
  return {d.at().x + lead, d.at().x + lead + ink, d.at().y, d.at().y - height};
}

// Texts that a vertical rule runs through at their middle, or that leave
// the printable part of the A4 sheet.
std::vector<std::string> Misplaced(const RecordingDc& dc) {
  const std::vector<VerticalRule> rules = VerticalRules(dc);
  std::vector<std::string> bad;
  for (const Drawn& d : dc.Texts()) {
    if (d.text.find_first_not_of(' ') == std::string::npos) continue;
    const Ink ink = InkOf(d);
    const int middle = (ink.top + ink.bottom) / 2;
    const bool onSheet = ink.left >= 0 && ink.right <= 11906 && ink.bottom >= kPrintableBottom;
    const bool crossed = std::any_of(rules.begin(), rules.end(), [&](const VerticalRule& r) {
      return r.top >= middle && middle >= r.bottom && ink.left < r.x && r.x < ink.right;
    });
    if (!onSheet || crossed) {
      bad.push_back(Cp932ToUtf8Lossy(d.text) + " at " + std::to_string(d.at().x) + "," +
                    std::to_string(d.at().y));
    }
  }
  return bad;
}

class ReiwaTablePageTest : public ::testing::Test {
 protected:
  ReiwaTablePageTest() {
    record.nameEntered = record.socialEntered = record.financeEntered = 1;
    record.companyName = S("見本解体株式会社");
    record.extension.ruleSet = RuleSetId::Reiwa5;
    Enter(0, "100,000", "3");
    Enter(1, "50,000", "0");  // a sub-type with its parent: dashes
    DemolitionWorkType& d = record.extension.demolition;
    d.entered = 1;
    d.permitKind = 1;
    d.completedWorkBase = d.completedWorkPrior1 = d.completedWorkPrior2 = "80,000";
    d.primeWorkBase = d.primeWorkPrior1 = "40,000";
    d.staffGrade1Lecture = "1";
    d.staffGrade1 = "2";
    d.staffAssistant = "3";
    d.staffCoreSkilled = "4";
    d.staffGrade2 = "5";
    d.staffOther = "6";
  }

  void Enter(int slot, const char* completed, const char* staff) {
    const auto s = static_cast<std::size_t>(slot);
    record.workTypeEntered[s] = 1;
    record.completedWorkBase[s] = record.completedWorkPrior1[s] = completed;
    record.staffGrade1[s] = staff;
  }

  const RecordingDc& Draw(int page) {
    dc = RecordingDc(true);
    view.SetRecord(&record);
    view.SelectPage(page);
    view.OnDraw(dc);
    return dc;
  }

  std::vector<Point> Where(const std::string& cp932) const {
    std::vector<Point> at;
    for (const Drawn& d : dc.Texts()) {
      if (d.text == cp932) at.push_back(d.at());
    }
    return at;
  }

  bool Shows(const std::string& cp932) const {
    return WithoutBlanks(dc.AllText()).find(WithoutBlanks(cp932)) != std::string::npos;
  }

  CInputData record;
  ReportView view;
  RecordingDc dc;
};

// Rows are 180 twips apart from −2954; labels are drawn half a row lower
// and lifted 82, numbers 20 below the row's line.
constexpr int RowY(int row) { return -2954 - 180 * row; }

TEST_F(ReiwaTablePageTest, HeadingNamesTheRules) {
  struct Case {
    RuleSetId rules;
    const char* shown;  // nullptr: no line under the heading
  } cases[] = {
      {RuleSetId::Heisei20, nullptr},
      {RuleSetId::Reiwa5, "（令和5年8月14日以降の審査基準日）"},
      {RuleSetId::Reiwa8, "（令和8年7月改正）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rules));
    record.extension.ruleSet = c.rules;
    Draw(2);
    const std::vector<std::string> labels{S("（令和5年8月14日以降の審査基準日）"),
                                          S("（令和8年7月改正）")};
    for (const std::string& label : labels) {
      const std::vector<Point> at = Where(label);
      if (c.shown && label == S(c.shown)) {
        ASSERT_EQ(at.size(), 1u);
        // Centred under the heading's 3300 twips from 4455, on the row of 許可番号.
        const int width = static_cast<int>(label.size()) * 80;
        EXPECT_EQ(at[0], (Point{4455 + (3300 - width) / 2, -720}));
      } else {
        EXPECT_TRUE(at.empty());
      }
    }
  }
}

TEST_F(ReiwaTablePageTest, DemolitionHasItsRowBetween280AndOther) {
  Draw(1);
  EXPECT_EQ(Where("290 "), (std::vector<Point>{{475 + 124, RowY(31) - 8}}));
  EXPECT_EQ(Where(Cell("解")).at(0), (Point{887, RowY(31) - 8}));
  EXPECT_EQ(Where("280 ").at(0).y, RowY(30) - 8);
  EXPECT_EQ(Where(Cell("そ")).at(0), (Point{475 + 165, RowY(32) - 8}));
  EXPECT_EQ(Where(S("特")), (std::vector<Point>{{303, RowY(31)}}));
  const WorkTypeScores& ws = view.state().scores.workTypes[kDemolitionSlot];
  const std::string p = std::to_string(ws.p[0]);
  const std::vector<Point> pAt = Where(p);
  EXPECT_NE(std::find(pAt.begin(), pAt.end(),
                      Point{3218 - 80 * static_cast<int>(p.size()), RowY(31) - 20}),
            pAt.end());
  // The totals, 合計 and the frame move down one row; the totals count 解体.
  EXPECT_EQ(Where(S("計")).at(0), (Point{1237 + 1237, -8714 - 180}));
  EXPECT_NE(dc.FindText("180,000"), nullptr);  // 100,000 + 80,000
  EXPECT_EQ(dc.FindText("180,000")->at().y, -9074 + 340 - 180);

  record.extension.ruleSet = RuleSetId::Heisei20;  // entered, but not a work type of 2008
  Draw(1);
  EXPECT_TRUE(Where("290 ").empty());
  EXPECT_EQ(Where(S("計")).at(0).y, -8714);
}

TEST_F(ReiwaTablePageTest, SixStaffGradesInNarrowerCells) {
  Draw(1);
  // Cells of 550 from the 元請 | 一級 rule at 6848; the counts of 解体 end 60
  // inside them, the dashes of 011 stand centred.
  const char* grades[] = {"一級", "講習受講", "監理補佐", "基幹", "二級", "その他"};
  const char* counts[] = {"2", "1", "3", "4", "5", "6"};  // as the fixture enters them
  for (int k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    const int left = 6848 + 550 * k;
    const Drawn* heading = dc.FindText(S(grades[k]));
    ASSERT_NE(heading, nullptr);
    const Ink ink = InkOf(*heading);
    EXPECT_GE(ink.left, left);
    EXPECT_LE(ink.right, left + 550);
    EXPECT_EQ((ink.left - left) - (left + 550 - ink.right), 0);  // centred
    const std::vector<Point> count = Where(counts[k]);
    EXPECT_NE(std::find(count.begin(), count.end(), Point{left + 490 - 80, RowY(31) - 20}),
              count.end());
    const std::vector<Point> dashes = Where(S("―"));
    ASSERT_EQ(dashes.size(), 6u);
    EXPECT_EQ(dashes[static_cast<std::size_t>(k)], (Point{left + 195, RowY(1) - 37}));
  }
  // Five thin rules between the six grades, down through the extra row.
  for (int x : {7398, 7948, 8498, 9048, 9598}) {
    bool found = false;
    for (const VerticalRule& r : VerticalRules(dc)) {
      found |= r.x == x && r.top == -2774 && r.bottom == -2774 - 6112 - 180;
    }
    EXPECT_TRUE(found) << x;
  }
}

TEST_F(ReiwaTablePageTest, NothingLeavesItsCellOrTheSheet) {
  struct Case {
    const char* what;
    const char* figure;
  } cases[] = {
      {"ordinary", "12,345"}, {"ten digits", "2,147,483,647"}, {"negative", "-999,999,999"}};
  for (RuleSetId rules : {RuleSetId::Reiwa5, RuleSetId::Reiwa8}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << static_cast<int>(rules) << " " << c.what);
      record.extension.ruleSet = rules;
      for (int slot = 0; slot < kWorkTypeCount; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        record.workTypeEntered[s] = 1;
        record.completedWorkBase[s] = record.completedWorkPrior1[s] = c.figure;
        record.primeWorkBase[s] = record.primeWorkPrior1[s] = c.figure;
        record.staffGrade1[s] = record.staffGrade1Lecture[s] = record.staffCoreSkilled[s] =
            record.staffGrade2[s] = record.staffOther[s] = c.figure;
        record.extension.staffAssistant[s] = c.figure;
      }
      DemolitionWorkType& d = record.extension.demolition;
      d.staffGrade1 = d.staffAssistant = d.staffOther = d.completedWorkBase = c.figure;
      record.capital = record.sales = record.equityBase = record.researchCost = c.figure;
      record.yearsInBusiness = record.accountantCount = record.bookkeeperCount = c.figure;
      record.extension.machineCount = record.extension.knowledgePoints = c.figure;
      record.fixedAssets = record.interestPaid = c.figure;
      for (int page = 1; page <= 4; ++page) {
        Draw(page);
        EXPECT_EQ(Misplaced(dc), std::vector<std::string>{}) << "table " << page;
      }
    }
  }
}

TEST_F(ReiwaTablePageTest, WSectionListsTheItemsOfTheRules) {
  record.extension.insuranceSplit = 1;
  record.extension.pensionInsurance = kChoiceNo;
  record.extension.workLifeBalance = WorkLifeBalance::Eruboshi3;
  record.extension.ccus = CcusMeasure::AllPublicWorks;
  record.extension.selfDeclaration = SelfDeclaration::AsSubcontractor;
  record.extension.declarationDate = 20260401;
  record.extension.baseDate = 20260630;
  record.extension.machineCount = "7";
  record.extension.iso14001 = 1;
  record.yearsInBusiness = "40";
  struct Case {
    RuleSetId rules;
    const char* row;  // a label followed by what its row shows; in the section or not
    bool shown;
  } cases[] = {
      {RuleSetId::Reiwa5, "厚生年金保険加入の有無無", true},
      {RuleSetId::Reiwa8, "厚生年金保険加入の有無", false},
      {RuleSetId::Reiwa5, "建設技能者を大切にする企業の自主宣言", false},
      {RuleSetId::Reiwa8, "建設技能者を大切にする企業の自主宣言有", true},
      {RuleSetId::Reiwa5, "ワーク・ライフ・バランスに関する取組4", true},
      {RuleSetId::Reiwa5, "就業履歴を蓄積するために必要な措置10", true},
      {RuleSetId::Reiwa8, "就業履歴を蓄積するために必要な措置5", true},
      {RuleSetId::Reiwa5, "建設業の営業継続の状況60営業年数40", true},
      {RuleSetId::Reiwa5, "建設機械の保有状況11建設機械の保有台数7", true},
      {RuleSetId::Reiwa5,
       "規格による登録の状況5ＩＳＯ９００１の登録の有無無ＩＳＯ１４００１の登録の有無有", true},
      // W1 45 − 40 + 4 + 10 = 19, or 45 + 4 + 5 + 5 = 59; W2 to W8 60 + 20 + 11 + 5;
      // W = trunc(115 × 8.75) or trunc(155 × 8.75).
      {RuleSetId::Reiwa5, "合計×1750/2001151,006", true},
      {RuleSetId::Reiwa8, "合計×1750/2001551,356", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    record.extension.ruleSet = c.rules;
    Draw(1);
    EXPECT_EQ(Shows(S(c.row)), c.shown);
  }
}

TEST_F(ReiwaTablePageTest, BusinessSectionMovesLeftUnderTheLongerW) {
  record.extension.ruleSet = RuleSetId::Heisei20;
  Draw(1);
  const Point of2008 = Where(Cell("科")).at(0);  // 科目, the section's first header
  EXPECT_EQ(of2008.x, 6518 + 412);
  record.extension.ruleSet = RuleSetId::Reiwa5;
  Draw(1);
  // From the right column at −13926 to the left one, 14 rows below the X2 section.
  EXPECT_EQ(Where(Cell("科")).at(0),
            (Point{of2008.x - 6518 + 247, of2008.y + 13926 - 9606 - 14 * 180}));
}

TEST_F(ReiwaTablePageTest, BreakdownShowsTheCapitalLoansInTheEquity) {
  record.equityBase = "100,000";
  record.extension.baseDate = 20250630;
  record.extension.capitalLoans = {{"50,000", 60}, {"10,000", 30}};  // all, and 40 %
  struct Case {
    RuleSetId rules;
    const char* equity;
    const char* loans;  // nullptr: no row
  } cases[] = {
      {RuleSetId::Heisei20, "100,000", nullptr},
      {RuleSetId::Reiwa5, "154,000", "54,000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rules));
    record.extension.ruleSet = c.rules;
    Draw(9);
    EXPECT_NE(dc.FindText(c.equity), nullptr);
    const Drawn* label = dc.FindText(S("　うち資本性借入金"));
    EXPECT_EQ(label != nullptr, c.loans != nullptr);
    if (!label || !c.loans) continue;
    const Drawn* value = dc.FindText(c.loans);
    ASSERT_NE(value, nullptr);
    EXPECT_NEAR(value->at().y, label->at().y, 40);
  }
}

}  // namespace
}  // namespace ktr
