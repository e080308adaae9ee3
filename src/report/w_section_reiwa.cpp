// The W section of the Reiwa rule sets: W1 to W8 with the items the rules
// score, each group's points, and the sum of the parts with the factor that
// turns it into W. An item the rules do not have (the insurance items after
// 2026-07-01, the self-declaration before) has no row.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "data/input_data.h"
#include "platform/cp932.h"
#include "report/draw_toolkit.h"
#include "report/table_cells.h"
#include "report/w_section.h"
#include "scoring/rules.h"
#include "scoring/score_sheet.h"
#include "scoring/staff_social_scores.h"

namespace ktr {
namespace {

// The column pitch. Each column edge in kWHeader is a whole multiple of it, and item labels are
// indented by one pitch more than group labels.
constexpr int p = kWPitch;
// The inset from a cell's edges. Labels start hp inside the left line, and right-aligned values
// end hp/2 before the next column line.
constexpr int hp = 82;
// rowTop moves down the sheet by subtracting kRow, so every height below is a negative multiple of
// it.
constexpr int kRow = 180;  // one row, downward

// One entry per printable item row. ValueOf maps each entry to the value shown in the 数値等 column.
enum class Item {
  EmploymentInsurance,
  HealthInsurance,
  PensionInsurance,
  RetirementMutualAid,
  RetirementPlan,
  ExtraAccidentInsurance,
  YoungStaffShare,
  NewYoungStaffShare,
  Knowledge,
  WorkLifeBalance,
  Ccus,
  SelfDeclaration,
  YearsInBusiness,
  Rehabilitation,
  DisasterAgreement,
  BusinessSuspension,
  InstructionOrder,
  AuditPoints,
  Accountants,
  Bookkeepers,
  ResearchCost,
  Machines,
  Iso9001,
  Iso14001,
  EcoAction21,
};

enum class Part { W1, W2, W3, W4, W5, W6, W7, W8 };

// A rule set whose insuranceUnenrolled penalty is zero has no insurance rows. Likewise, zero
// selfDeclaration points means no self-declaration row.
bool HasInsuranceItems(const Rules& rules) { return rules.social.insuranceUnenrolled != 0; }
bool HasSelfDeclaration(const Rules& rules) { return rules.social.selfDeclaration != 0; }

// The table's rows come from these entries in array order. When scored is set and returns false
// for the current rules, the row takes no space.
struct ItemRow {
  const char* label;  // UTF-8
  Item item;
  bool (*scored)(const Rules&) = nullptr;  // nullptr: under every Reiwa rule set
};

// items views one of the constexpr arrays below, so the span stays valid for the program's whole
// run.
struct Group {
  const char* label;  // UTF-8
  Part part;
  std::span<const ItemRow> items;
};

constexpr ItemRow kW1Items[] = {
    {"雇用保険加入の有無", Item::EmploymentInsurance, HasInsuranceItems},
    {"健康保険加入の有無", Item::HealthInsurance, HasInsuranceItems},
    {"厚生年金保険加入の有無", Item::PensionInsurance, HasInsuranceItems},
    {"建設業退職金共済制度加入の有無", Item::RetirementMutualAid},
    {"退職一時金制度若しくは企業年金制度導入の有無", Item::RetirementPlan},
    {"法定外労働災害補償制度加入の有無", Item::ExtraAccidentInsurance},
    {"若年技術職員の継続的な育成及び確保", Item::YoungStaffShare},
    {"新規若年技術職員の育成及び確保", Item::NewYoungStaffShare},
    {"知識及び技術又は技能の向上に関する取組", Item::Knowledge},
    {"ワーク・ライフ・バランスに関する取組", Item::WorkLifeBalance},
    {"就業履歴を蓄積するために必要な措置", Item::Ccus},
    {"建設技能者を大切にする企業の自主宣言", Item::SelfDeclaration, HasSelfDeclaration},
};
constexpr ItemRow kW2Items[] = {
    {"営業年数", Item::YearsInBusiness},
    {"民事再生法又は会社更生法の適用の有無", Item::Rehabilitation},
};
constexpr ItemRow kW3Items[] = {{"防災協定の締結の有無", Item::DisasterAgreement}};
constexpr ItemRow kW4Items[] = {
    {"営業停止処分の有無", Item::BusinessSuspension},
    {"指示処分の有無", Item::InstructionOrder},
};
constexpr ItemRow kW5Items[] = {
    {"監査の受審状況", Item::AuditPoints},
    {"公認会計士等の数", Item::Accountants},
    {"二級登録経理試験合格者の数", Item::Bookkeepers},
};
constexpr ItemRow kW6Items[] = {{"研究開発費", Item::ResearchCost}};
constexpr ItemRow kW7Items[] = {{"建設機械の保有台数", Item::Machines}};
constexpr ItemRow kW8Items[] = {
    {"ＩＳＯ９００１の登録の有無", Item::Iso9001},
    {"ＩＳＯ１４００１の登録の有無", Item::Iso14001},
    {"エコアクション２１の認証の有無", Item::EcoAction21},
};

// Sets the printed order of the groups. RowCount and DrawReiwaWSection both walk this array with
// the same Scored filter, so the frame height always matches the rows drawn.
constexpr std::array<Group, 8> kGroups{{
    {"担い手の育成及び確保に関する取組の状況", Part::W1, kW1Items},
    {"建設業の営業継続の状況", Part::W2, kW2Items},
    {"防災活動への貢献の状況", Part::W3, kW3Items},
    {"法令遵守の状況", Part::W4, kW4Items},
    {"建設業の経理の状況", Part::W5, kW5Items},
    {"研究開発の状況", Part::W6, kW6Items},
    {"建設機械の保有状況", Part::W7, kW7Items},
    {"国際標準化機構が定めた規格による登録の状況", Part::W8, kW8Items},
}};

bool Scored(const ItemRow& row, const Rules& rules) { return !row.scored || row.scored(rules); }

// The final return is reached only by a Part value outside the eight enumerators.
std::int32_t PartPoints(const SocialScores& parts, Part part) {
  switch (part) {
    case Part::W1:
      return parts.w1;
    case Part::W2:
      return parts.w2;
    case Part::W3:
      return parts.w3;
    case Part::W4:
      return parts.w4;
    case Part::W5:
      return parts.w5;
    case Part::W6:
      return parts.w6;
    case Part::W7:
      return parts.w7;
    case Part::W8:
      return parts.w8;
  }
  return 0;
}

// The audit part of W5 in the rules' points.
std::int32_t AuditPoints(const Rules& rules, const SocialItems& s) {
  if (s.accountingAuditor == kChoiceYes) return rules.social.accountingAuditor;
  if (s.accountingAdvisor == kChoiceYes) return rules.social.accountingAdvisor;
  if (s.internalAudit == kChoiceYes) return rules.social.internalAudit;
  return 0;
}

// A yes/no item, a share reached or a certificate held: 有 or 無; or a number.
struct ItemValue {
  bool isNumber = false;
  bool yes = false;
  std::int64_t number = 0;
};

// w1 comes from the caller, which computes CalcW1Items once for all the rows.
ItemValue ValueOf(const PageState& state, const W1Items& w1, Item item) {
  const ScoreInputs& in = state.inputs;
  const SocialItems& s = in.social;
  const auto choice = [](std::int32_t c) { return ItemValue{.yes = c == kChoiceYes}; };
  const auto flag = [](bool b) { return ItemValue{.yes = b}; };
  const auto number = [](std::int64_t n) { return ItemValue{.isNumber = true, .number = n}; };
  switch (item) {
    case Item::EmploymentInsurance:
      return choice(s.employmentInsurance);
    case Item::HealthInsurance:
      // When insuranceSplit is false, the health and pension rows both show the single combined
      // healthPensionInsurance answer.
      return choice(s.insuranceSplit ? s.healthInsurance : s.healthPensionInsurance);
    case Item::PensionInsurance:
      return choice(s.insuranceSplit ? s.pensionInsurance : s.healthPensionInsurance);
    case Item::RetirementMutualAid:
      return choice(s.retirementMutualAid);
    case Item::RetirementPlan:
      return choice(s.retirementPlan);
    case Item::ExtraAccidentInsurance:
      return choice(s.extraAccidentInsurance);
    case Item::YoungStaffShare:
      // A share is shown as 有 only when CalcW1Items gave it positive points.
      return flag(w1.youngStaffShare > 0);
    case Item::NewYoungStaffShare:
      return flag(w1.newYoungStaffShare > 0);
    case Item::Knowledge:
      return number(w1.knowledge);
    case Item::WorkLifeBalance:
      return number(w1.workLifeBalance);
    case Item::Ccus:
      return number(w1.ccus);
    case Item::SelfDeclaration:
      return flag(w1.selfDeclaration > 0);
    case Item::YearsInBusiness:
      return number(in.yearsInBusiness);
    case Item::Rehabilitation:
      return flag(s.rehabilitation);
    case Item::DisasterAgreement:
      return choice(s.disasterAgreement);
    case Item::BusinessSuspension:
      return choice(s.businessSuspension);
    case Item::InstructionOrder:
      return choice(s.instructionOrder);
    case Item::AuditPoints:
      return number(AuditPoints(*state.scores.rules, s));
    case Item::Accountants:
      return number(in.accountantCount);
    case Item::Bookkeepers:
      return number(in.bookkeeperCount);
    case Item::ResearchCost:
      return number(in.researchCost);
    case Item::Machines:
      return number(s.machineCount);
    case Item::Iso9001:
      return flag(s.iso9001);
    case Item::Iso14001:
      return flag(s.iso14001);
    case Item::EcoAction21:
      return flag(s.ecoAction21);
  }
  // Reached only by an Item value outside the enumerators. The default ItemValue prints as 無.
  return {};
}

// Counts two header rows, one row per group, one total row and every scored item. For example,
// with the insurance rows and without the self-declaration row there are 24 items, giving 11 + 24
// = 35 rows.
int RowCount(const Rules& rules) {
  int rows = 2 + static_cast<int>(kGroups.size()) + 1;  // header, group rows, total
  for (const Group& g : kGroups) {
    rows += static_cast<int>(std::count_if(g.items.begin(), g.items.end(),
                                           [&](const ItemRow& r) { return Scored(r, rules); }));
  }
  return rows;
}

// A group label as wide as it needs, from eleven pitches up to the label column.
int GroupLabelBox(const std::string& cp932) {
  return std::clamp(static_cast<int>(cp932.size() / 2) * p, 11 * p, kWValue - 2 * hp);
}

}  // namespace

// Draws the header, then each group row followed by its scored items, then the total row. The
// outer frame, the header rule and the column lines are drawn last, over the row lines.
void DrawReiwaWSection(Dc& dc, PageState& state, AveragingYears years) {
  const LayoutValues& v = state.layout;
  const Rules& rules = *state.scores.rules;
  const ScoreSheet& sheet = state.scores;
  // W5 is taken for the same averaging years as sheet.W(years), so the parts and the printed W
  // come from one basis.
  const SocialScores parts =
      WParts(sheet, years == AveragingYears::Two ? sheet.w5TwoYear : sheet.w5ThreeYear);
  const W1Items w1 = CalcW1Items(rules, state.inputs.social);
  const int x0 = v.detailRightLeft;
  const int y0 = v.detailTop2;
  const int valueRight = x0 + kWPoints - hp / 2;
  const int pointsRight = x0 + kWScore - hp / 2;

  DrawHeaderCells(dc, state, x0, y0, kWHeader);
  // The body starts two rows below y0, because the header's 評点 and （Ｗ） take two lines.
  int rowTop = y0 - 2 * kRow;
  for (const Group& g : kGroups) {
    const std::string& label = Sjis(g.label);
    PutRowLabel(dc, state, label, x0 + hp, rowTop, GroupLabelBox(label));
    PutRowTextRight(dc, state, Format("% 4d", PartPoints(parts, g.part)), pointsRight, rowTop);
    // The group's rule stops at kWScore: the W column holds a value only on the total row.
    DrawHLine(dc, x0, rowTop, kWScore, 1);
    rowTop -= kRow;
    for (const ItemRow& item : g.items) {
      // Skipped exactly as RowCount skips it, so the frame height stays right.
      if (!Scored(item, rules)) continue;
      PutRowLabel(dc, state, Sjis(item.label), x0 + p + hp, rowTop, kWValue - p - 2 * hp);
      const ItemValue value = ValueOf(state, w1, item.item);
      if (value.isNumber) {
        PutRowInteger(dc, state, value.number, valueRight, rowTop, kWPoints - kWValue - hp);
      } else {
        // YesNoText is given 0 for a yes and 1 for a no.
        PutRowTextRight(dc, state, Format("%4s", YesNoText(value.yes ? 0 : 1).c_str()), valueRight,
                        rowTop);
      }
      // The rule starts one pitch in, leaving the group's indent column unruled. It stops at
      // kWPoints because item rows have no points.
      DrawHLine(dc, x0 + p, rowTop, kWPoints - p, 1);
      rowTop -= kRow;
    }
  }
  // The parts' sum and the factor that gives W, which stands beside them.
  const std::int64_t sum = std::int64_t{parts.w1} + parts.w2 + parts.w3 + parts.w4 + parts.w5 +
                           parts.w6 + parts.w7 + parts.w8;
  DrawHLine(dc, x0, rowTop, kWWidth, v.mediumPen);
  PutRowLabel(dc, state, Sjis("合計"), x0 + hp, rowTop, 3 * p);
  // Prints as × followed by numerator/denominator. The casts match the %lld conversions.
  const std::string factor =
      Sjis("×") + Format("%lld/%lld", static_cast<long long>(rules.w.numerator),
                         static_cast<long long>(rules.w.denominator));
  PutRowTextRight(dc, state, factor, x0 + kWValue - hp / 2, rowTop);
  PutRowInteger(dc, state, sum, pointsRight, rowTop, kWScore - kWPoints - hp);
  // W is read from the sheet for the chosen years, not derived from sum on this page.
  PutRowInteger(dc, state, sheet.W(years), x0 + kWWidth - hp, rowTop, kWWidth - kWScore - 2 * hp);

  const int rows = RowCount(rules);
  DrawBox(dc, x0, y0, kWWidth, -rows * kRow, v.heavyPen, kBlack);
  DrawHLine(dc, x0, y0 - 2 * kRow, kWWidth, v.mediumPen);
  // The line before the W column is drawn with the medium pen; the others are one unit wide.
  for (int x : {kWValue, kWPoints, kWScore}) {
    DrawVLine(dc, x0 + x, y0, -rows * kRow, x == kWScore ? v.mediumPen : 1);
  }
}

}  // namespace ktr
