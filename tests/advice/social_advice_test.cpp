// Page 2, the social-item advice: what it proposes and how it lays it out.
#include <gtest/gtest.h>

#include <algorithm>

#include "advice/advice_formats.h"
#include "advice/advice_pages.h"
#include "advice/advice_text.h"
#include "advice/social_proposals.h"
#include "advice_test_support.h"
#include "report/layout_values.h"
#include "scoring/staff_social_scores.h"

namespace ktr {
namespace {

using advice_test::DrawnText;
using advice_test::S;
using advice_test::Shows;

constexpr std::int32_t Y = 0;  // 有
constexpr std::int32_t N = 1;  // 無

// The three audit items set to 有; the other social items keep the defaults of SocialItems.
SocialItems AllInPlace() {
  SocialItems s;
  s.internalAudit = Y;
  s.accountingAdvisor = Y;
  s.accountingAuditor = Y;
  return s;
}

// Draws page 11, the social advice, under the 2008 rules; each test fills inputs, recomputes and
// draws.
class SocialAdviceTest : public ::testing::Test {
 protected:
  SocialAdviceTest() {
    state.record = &record;
    state.layout = MakeLayoutValues(0, 0);
    state.pageId = 11;
  }
  void Recompute() { RecomputeScores(state.inputs, Rules2008(), state.scores); }
  // printing picks the paper device and sheet the printed sheet to draw; the text frame is reset
  // so each draw lays out from the top.
  const RecordingDc& Draw(bool printing = false, int sheet = 1) {
    dc = RecordingDc(printing);
    state.textFrame.Reset();
    state.sheet = sheet;
    DrawSocialAdvice(dc, state);
    return dc;
  }
  // Counts every occurrence, overlapping ones included, in the drawn text with blanks removed from
  // both sides, so spacing in the layout does not matter.
  int Count(const char* utf8) const {
    const std::string all = DrawnText(dc);
    const std::string needle = advice_test::WithoutBlanks(S(utf8));
    int n = 0;
    for (std::size_t at = all.find(needle); at != std::string::npos;
         at = all.find(needle, at + 1)) {
      ++n;
    }
    return n;
  }

  CInputData record;
  PageState state;
  RecordingDc dc;
};

// The audit items form a ladder: only the first missing rung is examined, and only if every rung
// before it is in place; an advisor without internal audit fits no rung.
TEST_F(SocialAdviceTest, AuditItemsAreOfferedOneRungAtATime) {
  struct Case {
    std::int32_t internalAudit, advisor, auditor;
    const char* offered;  // the one audit item examined, or nullptr
  } cases[] = {
      {N, N, N, "自主監査の有無"},
      {Y, N, N, "会計参与の設置の有無"},
      {Y, Y, N, "会計監査人の設置の有無"},
      {Y, Y, Y, nullptr},
      {N, Y, N, nullptr},  // an advisor without internal audit: no rung fits
  };
  for (const Case& c : cases) {
    SocialItems s;
    s.internalAudit = c.internalAudit;
    s.accountingAdvisor = c.advisor;
    s.accountingAuditor = c.auditor;
    int examined = 0;
    // Only items from index 6 on are examined here, and each examined one must be the case's audit
    // item.
    for (std::size_t i = 6; i < kProposableItems.size(); ++i) {
      if (!SocialItemExamined(i, s)) continue;
      ++examined;
      ASSERT_NE(c.offered, nullptr);
      EXPECT_EQ(kProposableItems[i].name, c.offered);
    }
    // Exactly one audit item is examined when one is offered, none otherwise.
    EXPECT_EQ(examined, c.offered ? 1 : 0) << (c.offered ? c.offered : "none");
  }
}

// The group decides how much of the item name is cut to make the sentence stem: welfare and
// disaster items keep more than audit items, and a bare "有無" leaves nothing.
TEST_F(SocialAdviceTest, SentenceStemsDropOrKeepCharacters) {
  struct Case {
    const char* name;
    SocialGroup group;
    const char* stem;
  } cases[] = {
      {"法定外労働災害補償制度の有無", SocialGroup::Welfare, "法定外労働災害補償"},
      {"雇用保険加入の有無", SocialGroup::Welfare, "雇用保険"},
      {"防災協定締結の有無", SocialGroup::Disaster, "防災協定"},
      {"会計監査人の設置の有無", SocialGroup::Audit, "会計監査"},
      {"有無", SocialGroup::Welfare, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(SocialItemStem(S(c.name), c.group), S(c.stem)) << c.name;
}

// Two proposals, accountants and then bookkeepers, each sized to cover the shortfall: 12 short
// gives 2 accountants or 3 bookkeepers, 40 short gives 4 or 10.
TEST_F(SocialAdviceTest, AccountantsAreProposedForTheShortfall) {
  struct Case {
    std::int32_t shortfall;
    std::int32_t accountants;
    std::int32_t bookkeepers;
  } cases[] = {{3, 1, 1}, {12, 2, 3}, {2, 1, 1}, {40, 4, 10}};
  for (const Case& c : cases) {
    ScoreInputs in;
    ScoreSheet sheet;  // W of nothing: any accountant raises it
    // nextStep is the shortfall the proposals must cover.
    sheet.w5TwoYear.nextStep = c.shortfall;
    const auto proposals = ProposeAccountants(in, sheet);
    ASSERT_EQ(proposals.size(), 2u);
    EXPECT_EQ(proposals[0].extra, c.accountants) << c.shortfall;
    EXPECT_EQ(proposals[1].extra, c.bookkeepers) << c.shortfall;
    // With no bookkeepers before, the count after equals the extra.
    EXPECT_EQ(proposals[1].countAfter, c.bookkeepers);
  }
  ScoreSheet none;
  none.w5TwoYear.nextStep = 0;
  // A shortfall of 0 yields no proposals.
  EXPECT_TRUE(ProposeAccountants(ScoreInputs{}, none).empty());
}

TEST_F(SocialAdviceTest, AccountantBlockShowsCountsPointsAndW) {
  // Size 40–149 (hundred million yen) with 3 bookkeepers: value 12, 12 short of 24.
  state.inputs.social = AllInPlace();
  state.inputs.bookkeeperCount = 3;
  state.inputs.workTypes[0].entered = true;
  state.inputs.workTypes[0].completedWorkBase = 5'000'000;
  state.inputs.workTypes[0].completedWorkPrior1 = 5'000'000;
  Recompute();
  // Shortfall of 12, as the comment above works it out.
  ASSERT_EQ(AccountantShortfall(state.scores), 12);
  Draw();
  const std::int32_t w = state.scores.wTwoYear;
  const std::string wNow = std::to_string(w);
  EXPECT_TRUE(
      Shows(dc,
            "もし公認会計士等の数が2人になれば（2人増加 )、  公認会計士等数の点数は8点になります"
            "（現在は4点 )。"));
  EXPECT_TRUE(Shows(dc, "もし二級登録経理試験合格者の数が6人になれば（3人増加 )、"));
  // W rises by 40, and at the 2008 weight of 0.15 that is 40 × 0.15 = 6.0 points of P.
  EXPECT_TRUE(Shows(dc, ("社会性評点Ｗは" + std::to_string(w + 40) + "点になります（現在は" + wNow +
                         "点 )。　　総合評点Ｐは6.0点増えます！")
                            .c_str()));
  EXPECT_TRUE(Shows(dc, "公認会計士等について、総合評点Ｐを6点以上あげるためには"));
  // Nothing else to introduce: no item block.
  EXPECT_EQ(Count("の有無について"), 0);
  // The closing remark still follows, once.
  EXPECT_EQ(Count("完成工事高を増加する努力より"), 1);
}

// All items in place and the accountants at the top level: W is below its ceiling yet nothing is
// left to propose, so only the heading and the closing remark remain.
TEST_F(SocialAdviceTest, EveryItemInPlaceLeavesTheHeadingAndTheClosingRemark) {
  state.inputs.social = AllInPlace();
  state.inputs.accountantCount = 2;  // value 20: the top level at the smallest size
  Recompute();
  ASSERT_LT(state.scores.wTwoYear, Rules2008().ceilings.w);
  ASSERT_EQ(AccountantShortfall(state.scores), 0);
  Draw();
  EXPECT_TRUE(Shows(dc, "社会性の評点Ｗについて、  ランクをもう少しあげるために"));
  EXPECT_TRUE(Shows(
      dc, "完成工事高を増加する努力より社会性Ｗを考えて、努力する方が点数は大きくあがります。"));
  EXPECT_EQ(Count("について、総合評点Ｐを"), 0);
  EXPECT_EQ(state.sheetCount, 1);
  const Colour red = kRed;
  // The only red text on the page is "社会性Ｗ".
  EXPECT_EQ(DrawnText(dc, &red), S("社会性Ｗ"));
}

// With W at its ceiling only the appropriate message shows, though a shortfall of 10 would
// otherwise bring accountant proposals.
TEST_F(SocialAdviceTest, AtTheCeilingOnlyTheAppropriateMessageShows) {
  state.scores.wTwoYear = Rules2008().ceilings.w;
  state.scores.w5TwoYear.nextStep = 10;
  Draw();
  EXPECT_TRUE(Shows(dc, "２．社会性等に関するアドバイス"));
  EXPECT_TRUE(
      Shows(dc, "現在、我社は社会性に関して、適正ですので、現状を維持できるよう頑張りましょう。"));
  EXPECT_EQ(Count("ランクをもう少しあげるために"), 0);
  EXPECT_EQ(Count("完成工事高を増加する努力より"), 0);
  EXPECT_EQ(state.sheetCount, 1);
}

// One missing welfare item brings a block naming the item, its group 労働福祉状況 and its score W1,
// followed by a table.
TEST_F(SocialAdviceTest, ItemBlockNamesTheItemItsGroupScoreAndW) {
  state.inputs.social = AllInPlace();
  state.inputs.social.extraAccidentInsurance = N;
  state.inputs.accountantCount = 2;
  Recompute();
  Draw();
  const std::int32_t w1 = state.scores.w1;
  const std::string text = DrawnText(dc);
  EXPECT_TRUE(Shows(dc, "法定外労働災害補償制度の有無について、総合評点Ｐを"));
  EXPECT_TRUE(Shows(dc,
                    "もし法定外労働災害補償に加入すれば、法定外労働災害補償制度の有無が有になり、"
                    "労働福祉状況の点数は"));
  EXPECT_NE(text.find(S("（現在は") + std::to_string(w1) + S("点)。")), std::string::npos);
  // The table: item row 有 / 無, the group's score row with its rise.
  EXPECT_NE(dc.FindText(S("有")), nullptr);
  EXPECT_NE(dc.FindText(S("無  ")), nullptr);
  EXPECT_NE(dc.FindText(S("労働福祉状況の点数")), nullptr);
  const SocialItems changed = [&] {
    SocialItems s = state.inputs.social;
    s.extraAccidentInsurance = Y;
    return s;
  }();
  // The rise of the group score is W1 recomputed with the item switched to 有, minus the current
  // W1.
  const std::int32_t rise = CalcW1(Rules2008(), changed) - w1;
  EXPECT_NE(dc.FindText(AmountText(rise) + S("点　　↑")), nullptr);
  // The W row shows ten times the group's rise.
  EXPECT_NE(dc.FindText(AmountText(10 * rise) + S("点  　↑")), nullptr);
}

TEST_F(SocialAdviceTest, PrintedBlocksFlowOverAsManySheetsAsTheyNeed) {
  // Without the insurances W stays at its floor of 0 whatever else is added,
  // so the seven proposals are the other three welfare items, the agreement,
  // the audit and the two accountant counts.
  struct Case {
    const char* what;
    int welfareMissing;  // from 退職金共済 on, in page order
    bool disaster, audit;
    int proposals;  // item and accountant blocks
  } cases[] = {
      {"three welfare items and the accountants", 3, false, false, 5},
      {"all seven proposals", 3, true, true, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state.inputs.social = AllInPlace();
    std::int32_t* welfare[] = {&state.inputs.social.retirementMutualAid,
                               &state.inputs.social.retirementPlan,
                               &state.inputs.social.extraAccidentInsurance};
    // Sets the first welfareMissing of the three welfare items to 無.
    for (int i = 0; i < c.welfareMissing; ++i) *welfare[i] = N;
    if (c.disaster) state.inputs.social.disasterAgreement = N;
    if (c.audit) {
      state.inputs.social.internalAudit = N;
      state.inputs.social.accountingAdvisor = N;
      state.inputs.social.accountingAuditor = N;
    }
    Recompute();  // no accountants at the smallest size: 2 short of the first level
    ASSERT_GT(AccountantShortfall(state.scores), 0);

    // The first printed draw establishes how many sheets the page needs.
    Draw(true, 1);
    const int sheets = state.sheetCount;
    ASSERT_GE(sheets, 2);
    int leads = 0;
    int closings = 0;
    for (int sheet = 1; sheet <= sheets; ++sheet) {
      SCOPED_TRACE(sheet);
      Draw(true, sheet);
      // Every sheet reports the same sheet count as the first.
      EXPECT_EQ(state.sheetCount, sheets);
      EXPECT_TRUE(Shows(dc, ("2." + std::to_string(sheet) + ".").c_str()));
      EXPECT_EQ(Count("２．社会性等に関するアドバイス"), sheet == 1 ? 1 : 0);
      const int onSheet = Count("について、総合評点Ｐを");
      const int closing = Count("完成工事高を増加する努力より");
      EXPECT_GT(onSheet + closing, 0) << "no empty sheets";
      EXPECT_EQ(closing, sheet == sheets ? 1 : 0) << "the remark follows the last block";
      leads += onSheet;
      closings += closing;
      for (const Drawn& d : dc.items()) {
        // Nothing may reach below the printable bottom; a text's lowest extent is taken as two
        // font sizes below its anchor.
        for (const Point& p : d.points) EXPECT_GE(p.y, kPrintableBottom);
        if (d.kind == Drawn::Kind::Text) {
          EXPECT_GE(d.at().y - 2 * d.font.size, kPrintableBottom);
        }
      }
      if (sheet > 1) {  // a further sheet starts at the top of the text area
        int highest = -100000;
        for (const Drawn& t : dc.Texts()) {
          if (t.font.face == FaceMincho) highest = std::max(highest, t.at().y);
        }
        RecordingDc measure;
        // Allows three line steps of slack below the top of the advice text area.
        EXPECT_GT(highest, AdviceTextTop(measure, state) - 3 * state.layout.adviceLineStep);
      }
    }
    EXPECT_EQ(leads, c.proposals);
    EXPECT_EQ(closings, 1);

    Draw();  // on screen everything follows on one page
    EXPECT_EQ(Count("について、総合評点Ｐを"), c.proposals);
    EXPECT_EQ(Count("完成工事高を増加する努力より"), 1);
  }
}

}  // namespace
}  // namespace ktr
