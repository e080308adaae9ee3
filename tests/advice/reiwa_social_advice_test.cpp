// Page ２ under the Reiwa rule sets: which steps of the social items it
// proposes, what each gives (worked by hand from the rules' points and
// W = trunc(sum × 1750 / 200)), and how the blocks flow over the sheets.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "advice/advice_formats.h"
#include "advice/advice_pages.h"
#include "advice/social_proposals.h"
#include "advice/social_proposals_reiwa.h"
#include "advice_test_support.h"
#include "report/layout_values.h"
#include "report/page_ids.h"

namespace ktr {
namespace {

using advice_test::DrawnText;
using advice_test::S;
using advice_test::Shows;
using advice_test::WithoutBlanks;

// Short names for the yes and no choices the social items take.
constexpr std::int32_t Y = kChoiceYes;
constexpr std::int32_t N = kChoiceNo;

// A company whose every part of W is 0: insured, but nothing else.
SocialItems Nothing() {
  SocialItems s;
  // Only these four items are set to no. The other social items keep their defaults.
  s.retirementMutualAid = s.retirementPlan = s.extraAccidentInsurance = N;
  s.disasterAgreement = N;
  return s;
}

class ReiwaSocialAdviceTest : public ::testing::Test {
 protected:
  ReiwaSocialAdviceTest() {
    state.record = &record;
    state.layout = MakeLayoutValues(0, 0);
    state.pageId = kPageSocialAdvice;
    state.inputs.social = Nothing();
    // 1億–10億 a year: without accountants W5 is 0, two give its top 10.
    state.inputs.workTypes[0].entered = true;
    state.inputs.workTypes[0].completedWorkBase = 500'000;
    state.inputs.workTypes[0].completedWorkPrior1 = 500'000;
  }
  // Scores are recomputed into state.scores, which both the proposals and the drawing read, so it
  // must be called after any change to the inputs.
  void Recompute(const Rules& rules = RulesReiwa5()) {
    RecomputeScores(state.inputs, rules, state.scores);
  }
  std::vector<ReiwaSocialProposal> Proposals() {
    return ProposeReiwaSocialItems(state.inputs, state.scores);
  }
  const RecordingDc& Draw(bool printing = false, int sheet = 1) {
    dc = RecordingDc(printing);
    state.textFrame.Reset();
    state.sheet = sheet;
    // Drawing sets sheetCount, so it is reset first to keep a value from an earlier call from
    // carrying over.
    state.sheetCount = 1;
    DrawSocialAdvice(dc, state);
    return dc;
  }
  // Counts every occurrence of the text over all drawn items. Blanks are removed from the text
  // first, and the search restarts one byte after each hit, so overlapping hits count too.
  int Count(const char* utf8) const {
    const std::string all = DrawnText(dc);
    const std::string needle = WithoutBlanks(S(utf8));
    int n = 0;
    for (auto at = all.find(needle); at != std::string::npos; at = all.find(needle, at + 1)) ++n;
    return n;
  }

  CInputData record;
  PageState state;
  RecordingDc dc;
};

TEST_F(ReiwaSocialAdviceTest, EveryStepOfACompanyWithNothing) {
  struct Step {
    const char* subject;
    // Each step is worked from W 0 alone. 15 points give trunc(131.25) = 131, and 20 give 175.
    std::int32_t wAfter;  // from W 0: trunc(points × 8.75)
  };
  const std::vector<Step> reiwa5 = {
      {"建設業退職金共済制度加入の有無", 131},
      {"退職一時金・企業年金制度の有無", 131},
      {"法定外労働災害補償制度の有無", 131},
      {"若年技術職員の継続的な育成及び確保", 8},     // one under 35: 1 point
      {"新規若年技術職員の育成及び確保", 17},        // one new under 35 reaches both shares
      {"ワーク・ライフ・バランスに関する取組", 17},  // えるぼし 1段階目: 2
      {"就業履歴を蓄積するために必要な措置", 87},    // 全ての公共工事: 10
      {"防災協定締結の有無", 175},
      {"自主監査の有無", 17},
      {"建設機械の保有台数", 43},
      {"ＩＳＯ９００１の登録の有無", 43},
      {"ＩＳＯ１４００１の登録の有無", 43},
      {"エコアクション２１の認証の有無", 26},
  };
  std::vector<Step> reiwa8 = reiwa5;
  // Reiwa 8 halves the first CCUS reach to 5 points (43) and adds the self-declaration as the
  // eighth step, so the order is otherwise that of Reiwa 5.
  reiwa8[6].wAfter = 43;  // 全ての公共工事: 5
  reiwa8.insert(reiwa8.begin() + 7, {"建設技能者を大切にする企業の自主宣言", 43});
  for (const Rules* rules : {&RulesReiwa5(), &RulesReiwa8()}) {
    SCOPED_TRACE(rules->key);
    Recompute(*rules);
    ASSERT_EQ(state.scores.wTwoYear, 0);
    const auto proposals = Proposals();
    const std::vector<Step>& steps = rules == &RulesReiwa5() ? reiwa5 : reiwa8;
    ASSERT_EQ(proposals.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE(steps[i].subject);
      EXPECT_EQ(proposals[i].subject, steps[i].subject);
      EXPECT_EQ(proposals[i].wNow, 0);
      EXPECT_EQ(proposals[i].wAfter, steps[i].wAfter);
      // P rises by 0.15 for each point of W: 131 gives 1965 hundredths.
      EXPECT_EQ(proposals[i].deltaP.hundredths, steps[i].wAfter * 15);
    }
  }
}

TEST_F(ReiwaSocialAdviceTest, SocialInsuranceIsNeverProposed) {
  state.inputs.social.employmentInsurance = N;
  state.inputs.social.insuranceSplit = true;
  state.inputs.social.healthInsurance = state.inputs.social.pensionInsurance = N;
  Recompute();
  // All three insurances missing costs 120 in W1, yet no proposal suggests joining any of them.
  ASSERT_EQ(state.scores.w1, -120);
  for (const ReiwaSocialProposal& p : Proposals()) {
    EXPECT_EQ(std::string(p.subject).find("保険加入"), std::string::npos) << p.subject;
  }
}

TEST_F(ReiwaSocialAdviceTest, WorkLifeBalanceProposesTheNextLevel) {
  struct Case {
    WorkLifeBalance now;
    const char* certifications;  // nullptr: nothing higher
    std::int32_t points;
  } cases[] = {
      {WorkLifeBalance::None, "えるぼし（１段階目）", 2},
      {WorkLifeBalance::Eruboshi1, "えるぼし（２段階目）又はくるみん又はトライくるみん", 3},
      {WorkLifeBalance::Kurumin, "えるぼし（３段階目）又はユースエール", 4},
      {WorkLifeBalance::YouthYell, "プラチナえるぼし又はプラチナくるみん", 5},
      {WorkLifeBalance::PlatinumKurumin, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.now));
    state.inputs.social.workLifeBalance = c.now;
    Recompute();
    const auto proposals = Proposals();
    const auto wlb = std::find_if(proposals.begin(), proposals.end(), [](const auto& p) {
      return p.kind == ReiwaProposalKind::WorkLifeBalance;
    });
    ASSERT_EQ(wlb != proposals.end(), c.certifications != nullptr);
    if (!c.certifications) continue;
    EXPECT_EQ(wlb->action, c.certifications);
    EXPECT_EQ(wlb->itemAfter, c.points);
    EXPECT_EQ(wlb->partAfter - wlb->partNow, wlb->itemAfter - wlb->itemNow);
  }
}

TEST_F(ReiwaSocialAdviceTest, CcusProposesTheNextReachByRuleSet) {
  struct Case {
    const Rules* rules;
    CcusMeasure now;
    const char* reach;  // nullptr: nothing further
    std::int32_t gain;
  } cases[] = {
      {&RulesReiwa5(), CcusMeasure::None, "全ての公共工事", 10},
      {&RulesReiwa5(), CcusMeasure::AllPublicWorks, "全ての建設工事", 5},
      {&RulesReiwa5(), CcusMeasure::AllConstructionWorks, nullptr, 0},
      {&RulesReiwa8(), CcusMeasure::None, "全ての公共工事", 5},
      {&RulesReiwa8(), CcusMeasure::AllPublicWorks, "全ての建設工事", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rules->key << " " << static_cast<int>(c.now));
    state.inputs.social.ccus = c.now;
    Recompute(*c.rules);
    const auto proposals = Proposals();
    const auto ccus = std::find_if(proposals.begin(), proposals.end(),
                                   [](const auto& p) { return p.kind == ReiwaProposalKind::Ccus; });
    ASSERT_EQ(ccus != proposals.end(), c.reach != nullptr);
    if (!c.reach) continue;
    EXPECT_EQ(ccus->action, c.reach);
    EXPECT_EQ(ccus->partAfter - ccus->partNow, c.gain);
  }
}

TEST_F(ReiwaSocialAdviceTest, AuditGoesOneLevelUpAndTheAuditorBringsResearch) {
  // Research cost only scores with an accounting auditor, so proposing the auditor gains 10 for
  // the auditor and 2 for research.
  state.inputs.researchCost = 150'000;  // 1億5千万円: 2 points, with an auditor only
  struct Case {
    std::int32_t internalAudit, advisor, auditor;
    const char* proposed;   // nullptr: no audit step left
    std::int32_t wGainRaw;  // parts gained: W5 (and W6)
  } cases[] = {
      {N, N, N, "自主監査の有無", 2},
      {Y, N, N, "会計参与の設置の有無", 8},
      {N, Y, N, "会計監査人の設置の有無", 10 + 2},
      {Y, Y, N, "会計監査人の設置の有無", 10 + 2},
      {N, N, Y, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.proposed ? c.proposed : "none");
    state.inputs.social.internalAudit = c.internalAudit;
    state.inputs.social.accountingAdvisor = c.advisor;
    state.inputs.social.accountingAuditor = c.auditor;
    Recompute();
    const auto proposals = Proposals();
    const auto audit = std::find_if(proposals.begin(), proposals.end(),
                                    [](const auto& p) { return p.part == WPart::W5; });
    ASSERT_EQ(audit != proposals.end(), c.proposed != nullptr);
    if (!c.proposed) continue;
    EXPECT_EQ(audit->subject, c.proposed);
    // W of the parts now (W5 and the rest) and with the step.
    const std::int32_t raw = state.scores.w5TwoYear.score + state.scores.w6;
    // W after the step is (raw + gain) × 1750 / 200 with integer truncation, where raw is the
    // two-year W5 score plus W6.
    EXPECT_EQ(audit->wAfter, (raw + c.wGainRaw) * 1750 / 200);
  }
}

TEST_F(ReiwaSocialAdviceTest, OneMoreMachineOnlyWhereTheTableRises) {
  struct Case {
    std::int32_t machines;
    std::int32_t pointsAfter;  // 0: not proposed
  } cases[] = {{0, 5}, {-3, 5}, {7, 12}, {8, 0}, {9, 13}, {13, 15}, {14, 0}, {40, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.machines);
    state.inputs.social.machineCount = c.machines;
    Recompute();
    const auto proposals = Proposals();
    const auto machine = std::find_if(proposals.begin(), proposals.end(), [](const auto& p) {
      return p.kind == ReiwaProposalKind::Machines;
    });
    ASSERT_EQ(machine != proposals.end(), c.pointsAfter != 0);
    if (machine == proposals.end()) continue;
    EXPECT_EQ(machine->partAfter, c.pointsAfter);
    EXPECT_EQ(machine->countAfter, std::max(c.machines, 0) + 1);
  }
}

TEST_F(ReiwaSocialAdviceTest, StandardsProposedByWhatIsHeld) {
  struct Case {
    bool iso9001, iso14001, eco;
    std::vector<std::string_view> proposed;
  };
  const Case cases[] = {
      {false,
       false,
       false,
       {"ＩＳＯ９００１の登録の有無", "ＩＳＯ１４００１の登録の有無",
        "エコアクション２１の認証の有無"}},
      {true, false, true, {"ＩＳＯ１４００１の登録の有無"}},  // 3 → 5
      {false, true, false, {"ＩＳＯ９００１の登録の有無"}},
      {true, true, false, {}},
  };
  for (const Case& c : cases) {
    state.inputs.social.iso9001 = c.iso9001;
    state.inputs.social.iso14001 = c.iso14001;
    state.inputs.social.ecoAction21 = c.eco;
    Recompute();
    std::vector<std::string_view> proposed;
    for (const ReiwaSocialProposal& p : Proposals()) {
      if (p.part == WPart::W8) proposed.push_back(p.subject);
    }
    EXPECT_EQ(proposed, c.proposed);
  }
}

TEST_F(ReiwaSocialAdviceTest, SelfDeclarationUntilItCounts) {
  struct Case {
    SelfDeclaration made;
    std::int32_t declared, baseDate;
    bool proposed;
  } cases[] = {
      {SelfDeclaration::None, 0, 20260930, true},
      {SelfDeclaration::AsPrime, 20260801, 20260930, false},         // counts already
      {SelfDeclaration::AsSubcontractor, 20261001, 20260930, true},  // after the base date
      {SelfDeclaration::None, 0, 0, true},                           // no base date yet
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.declared);
    state.inputs.social.selfDeclaration = c.made;
    state.inputs.social.declarationDate = c.declared;
    state.inputs.social.baseDate = c.baseDate;
    for (const Rules* rules : {&RulesReiwa5(), &RulesReiwa8()}) {
      Recompute(*rules);
      const auto proposals = Proposals();
      const auto declaration = std::find_if(proposals.begin(), proposals.end(), [](const auto& p) {
        return p.subject == std::string_view("建設技能者を大切にする企業の自主宣言");
      });
      const bool expected = c.proposed && rules == &RulesReiwa8();
      ASSERT_EQ(declaration != proposals.end(), expected) << rules->key;
      if (expected) {
        EXPECT_EQ(declaration->partAfter - declaration->partNow, 5);
      }
    }
  }
}

TEST(ReiwaSocialProposals, YoungStaffToReachTheirShare) {
  struct Case {
    std::int32_t young, staff, percent, add;
  } cases[] = {
      {0, 0, 15, 1},     // no staff yet: the first one under 35 makes the share
      {3, 24, 15, 1},    // 4 of 25
      {0, 100, 15, 18},  // 18 of 118 ≥ 15 %, 17 of 117 is not
      {0, 200, 1, 3},    // 3 of 203 ≥ 1 %, 2 of 202 is not
      {20, 100, 15, 1},  // reached already: at least one
      {0, 10, 100, 0},   // a share no one can reach
  };
  for (const Case& c : cases) {
    EXPECT_EQ(YoungStaffToReachShare(c.young, c.staff, c.percent), c.add)
        << c.young << " of " << c.staff << " for " << c.percent << " %";
  }
}

TEST_F(ReiwaSocialAdviceTest, BlockSaysWhatChangesAndItsWAndP) {
  state.inputs.social = Nothing();
  state.inputs.social.retirementMutualAid = state.inputs.social.retirementPlan = Y;
  state.inputs.social.extraAccidentInsurance = Y;
  state.inputs.social.disasterAgreement = Y;
  state.inputs.social.technicalStaff = 30;
  state.inputs.social.youngStaff = 4;  // short of 15 %: one more makes 5 of 31
  state.inputs.social.newYoungStaff = 1;
  state.inputs.social.machineCount = 3;
  state.inputs.accountantCount = 2;
  Recompute();
  // trunc(83 × 8.75) = 726.
  const std::int32_t w = state.scores.wTwoYear;  // 45 + 1 + 20 + 10 (accountants) + 7 = 83
  ASSERT_EQ(w, 726);
  Draw();
  EXPECT_TRUE(
      Shows(dc, "若年技術職員の継続的な育成及び確保について、総合評点Ｐを1点以上あげるためには"));
  // 4 of 30 is 13.3 %, under 15 %, while 5 of 31 is 16.1 %, so one more young staff member lifts
  // the item from 46 to 47.
  EXPECT_TRUE(Shows(dc,
                    "もし35歳未満の技術職員が5人になれば（1人増加 )、担い手の育成及び確保の点数は"
                    "47点になります（現在は46点 )。"));
  // 84 × 8.75 = 735: P rises by 9 × 0.15.
  EXPECT_TRUE(Shows(dc, ("社会性評点Ｗは735点になります（現在は726点 )。　　総合評点Ｐは" +
                         Cp932ToUtf8Lossy(DeltaPText(PIncrease{9 * 15})) + "点増えます！")
                            .c_str()));
  EXPECT_TRUE(
      Shows(dc, "もし建設機械の保有台数が4台になれば（1台増加 )、建設機械の保有状況の点数は8点"));
  EXPECT_NE(dc.FindText(S(" 4台")), nullptr);
  EXPECT_NE(dc.FindText(S(" 1台　　↑")), nullptr);
  EXPECT_TRUE(Shows(dc,
                    "もしえるぼし（１段階目）の認定を受ければ、ワーク・ライフ・バランスに関する"
                    "取組の点数は2点になり（現在は0点 )、"));
}

TEST_F(ReiwaSocialAdviceTest, BlocksFlowOverAsManySheetsAsTheyNeed) {
  // With no accountants, accountant proposals are added to the social ones, so there are enough
  // blocks to fill at least three printed sheets.
  state.inputs.accountantCount = 0;  // accountant blocks too
  Recompute();
  const int proposals =
      static_cast<int>(Proposals().size() + ProposeAccountants(state.inputs, state.scores).size());
  ASSERT_GE(proposals, 12);
  Draw(true, 1);
  const int sheets = state.sheetCount;
  ASSERT_GE(sheets, 3);
  int leads = 0;
  int closings = 0;
  for (int sheet = 1; sheet <= sheets; ++sheet) {
    SCOPED_TRACE(sheet);
    Draw(true, sheet);
    EXPECT_EQ(state.sheetCount, sheets);
    // Each sheet carries its own page number, 2.n, but only sheet 1 carries the title.
    EXPECT_NE(dc.FindText(S("ページ ") + "2." + std::to_string(sheet) + "."), nullptr);
    EXPECT_EQ(Count("２．社会性等に関するアドバイス"), sheet == 1 ? 1 : 0);
    const int onSheet = Count("について、総合評点Ｐを");
    EXPECT_GT(onSheet + Count("完成工事高を増加する努力より"), 0) << "no empty sheets";
    leads += onSheet;
    closings += Count("完成工事高を増加する努力より");
    for (const Drawn& d : dc.items()) {
      // Nothing may reach below the printable bottom. A text's y minus twice its font size stands
      // for the foot of its line.
      for (const Point& p : d.points) EXPECT_GE(p.y, kPrintableBottom);
      if (d.kind == Drawn::Kind::Text) {
        EXPECT_GE(d.at().y - 2 * d.font.size, kPrintableBottom);
      }
    }
  }
  // Across all sheets every proposal has exactly one lead sentence, and the closing remark appears
  // once in all.
  EXPECT_EQ(leads, proposals);
  EXPECT_EQ(closings, 1);
  // dc still holds the last sheet drawn in the loop, so this shows the remark stands on the last
  // sheet.
  EXPECT_EQ(Count("完成工事高を増加する努力より"), 1) << "the remark closes the last sheet";

  Draw();  // on screen every block follows on one page
  EXPECT_EQ(Count("について、総合評点Ｐを"), proposals);
}

TEST_F(ReiwaSocialAdviceTest, AtTheCeilingOnlyTheAppropriateMessageShows) {
  Recompute();
  // With W at the Reiwa 5 ceiling, only the keep-it-up message is drawn, on a single sheet, and no
  // step-up wording appears.
  state.scores.wTwoYear = RulesReiwa5().ceilings.w;
  Draw(true, 1);
  EXPECT_TRUE(
      Shows(dc, "現在、我社は社会性に関して、適正ですので、現状を維持できるよう頑張りましょう。"));
  EXPECT_EQ(Count("ランクをもう少しあげるために"), 0);
  EXPECT_EQ(state.sheetCount, 1);
}

}  // namespace
}  // namespace ktr
