/*
 * Proposer holds the company's current figures and their W parts. Each Propose function copies
 * those figures, changes one item, describes the change in a ReiwaSocialProposal and passes both
 * to Try. Try rescores all eight parts of the copy, forms W and DeltaP against the sheet's
 * two-year W, and keeps the proposal only when P rises. Every try starts from the current figures,
 * so proposals are alternatives, not cumulative steps. ProposeReiwaSocialItems calls them in page
 * order and collects the result once with Results.
 */
#include "advice/social_proposals_reiwa.h"

#include <algorithm>
#include <array>
#include <limits>

#include "advice/what_if.h"
#include "scoring/arithmetic.h"
#include "scoring/staff_social_scores.h"

namespace ktr {
namespace {

// Certifications of ⑨ by WorkLifeBalance, as the page names them.
constexpr std::array<std::string_view, 9> kCertificationNames{"",
                                                              "えるぼし（１段階目）",
                                                              "えるぼし（２段階目）",
                                                              "えるぼし（３段階目）",
                                                              "プラチナえるぼし",
                                                              "くるみん",
                                                              "トライくるみん",
                                                              "プラチナくるみん",
                                                              "ユースエール"};

// Where ⑩'s measure is taken, by CcusMeasure.
constexpr std::array<std::string_view, 3> kCcusReach{"", "全ての公共工事", "全ての建設工事"};

// An item that becomes 有 and the words of its "もし…" sentence.
struct TakenItem {
  std::string_view subject;  // a table's name column holds 15 characters, more are set smaller
  // The sentence is "もし" + before + action + after. Only action is emphasised, and it is copied
  // into the proposal as a std::string.
  std::string_view before;
  std::string_view action;
  std::string_view after;
  // The part whose points the block reports: W1 for the schemes and the declaration, W3 for the
  // agreement, W5 for the audits, W8 for the registrations.
  WPart part;
};

constexpr TakenItem kMutualAid{"建設業退職金共済制度加入の有無", "建設業退職金共済制度に", "加入",
                               "すれば、", WPart::W1};
constexpr TakenItem kRetirementPlan{"退職一時金・企業年金制度の有無",
                                    "退職一時金制度若しくは企業年金制度を", "導入", "すれば、",
                                    WPart::W1};
constexpr TakenItem kExtraAccident{"法定外労働災害補償制度の有無", "法定外労働災害補償制度に",
                                   "加入", "すれば、", WPart::W1};
constexpr TakenItem kDeclaration{"建設技能者を大切にする企業の自主宣言",
                                 "審査基準日までに元請又は下請として", "自主宣言", "を行えば、",
                                 WPart::W1};
constexpr TakenItem kDisasterAgreement{"防災協定締結の有無", "防災協定を", "締結", "すれば、",
                                       WPart::W3};
constexpr TakenItem kInternalAudit{"自主監査の有無", "自主監査を", "実施", "すれば、", WPart::W5};
constexpr TakenItem kAccountingAdvisor{"会計参与の設置の有無", "会計参与を", "設置", "すれば、",
                                       WPart::W5};
constexpr TakenItem kAccountingAuditor{"会計監査人の設置の有無", "会計監査人を", "設置", "すれば、",
                                       WPart::W5};
constexpr TakenItem kIso9001{"ＩＳＯ９００１の登録の有無", "ＩＳＯ９００１の認証を", "取得",
                             "すれば、", WPart::W8};
constexpr TakenItem kIso14001{"ＩＳＯ１４００１の登録の有無", "ＩＳＯ１４００１の認証を", "取得",
                              "すれば、", WPart::W8};
constexpr TakenItem kEcoAction21{"エコアクション２１の認証の有無", "エコアクション２１の認証を",
                                 "取得", "すれば、", WPart::W8};

// The figures W is made of, on a copy of which a proposal is tried.
struct SocialFigures {
  // The accountant and bookkeeper counts live beside the items, because W5 takes them as separate
  // arguments.
  SocialItems items;
  std::int32_t accountants = 0;
  std::int32_t bookkeepers = 0;
};

// All eight parts in the field order of SocialScores. W2 also needs the years in business, W5 the
// two-year average and the counts, and W6 the research cost.
SocialScores PartsOf(const ScoreInputs& in, const ScoreSheet& s, const SocialFigures& f) {
  const Rules& r = *s.rules;
  return {CalcW1(r, f.items),
          CalcW2(r, f.items, in.yearsInBusiness),
          CalcW3(r, f.items),
          CalcW4(r, f.items),
          CalcW5(r, f.items, s.totals.twoYearAverage, f.accountants, f.bookkeepers).score,
          CalcW6(r, f.items, in.researchCost),
          CalcW7(r, f.items),
          CalcW8(r, f.items)};
}

// Only the five parts a proposal can name are returned; any other value gives 0.
std::int32_t PartOf(const SocialScores& parts, WPart part) {
  switch (part) {
    case WPart::W1:
      return parts.w1;
    case WPart::W3:
      return parts.w3;
    case WPart::W5:
      return parts.w5;
    case WPart::W7:
      return parts.w7;
    case WPart::W8:
      return parts.w8;
  }
  return 0;
}

class Proposer {
 public:
  // now_ is declared before partsNow_, so it is initialised first and partsNow_ is computed from
  // it once.
  Proposer(const ScoreInputs& in, const ScoreSheet& s)
      : in_(in),
        s_(s),
        now_{in.social, in.accountantCount, in.bookkeeperCount},
        partsNow_(PartsOf(in, s, now_)) {}

  const SocialFigures& Now() const { return now_; }
  const SocialScores& PartsNow() const { return partsNow_; }
  const Rules& rules() const { return *s_.rules; }

  // Tries the changed figures; keeps the proposal when it raises P.
  void Try(ReiwaSocialProposal p, const SocialFigures& changed) {
    const SocialScores after = PartsOf(in_, s_, changed);
    p.partNow = PartOf(partsNow_, p.part);
    p.partAfter = PartOf(after, p.part);
    // wNow is the sheet's two-year W, not CalcW of partsNow_, so every DeltaP is measured against
    // the W the page reports.
    p.wNow = s_.wTwoYear;
    p.wAfter = CalcW(rules(), after);
    p.deltaP = DeltaP(rules(), {.w = std::int64_t{p.wAfter} - p.wNow});
    if (p.deltaP > PIncrease{}) proposals_.push_back(std::move(p));
  }

  void TryTaking(const TakenItem& item, const SocialFigures& changed) {
    ReiwaSocialProposal p;
    p.kind = ReiwaProposalKind::Take;
    p.part = item.part;
    p.subject = item.subject;
    p.before = item.before;
    p.action = std::string(item.action);
    p.after = item.after;
    Try(std::move(p), changed);
  }

  // Moves the list out, so call it once, after every proposal has been tried.
  std::vector<ReiwaSocialProposal> Results() { return std::move(proposals_); }

 private:
  const ScoreInputs& in_;
  const ScoreSheet& s_;
  SocialFigures now_;
  SocialScores partsNow_;
  std::vector<ReiwaSocialProposal> proposals_;
};

void ProposeChoice(Proposer& p, const TakenItem& item, std::int32_t SocialItems::*choice) {
  // An item already at kChoiceYes is skipped.
  if (p.Now().items.*choice == kChoiceYes) return;
  SocialFigures changed = p.Now();
  changed.items.*choice = kChoiceYes;
  p.TryTaking(item, changed);
}

void ProposeFlag(Proposer& p, const TakenItem& item, bool SocialItems::*flag) {
  if (p.Now().items.*flag) return;
  SocialFigures changed = p.Now();
  changed.items.*flag = true;
  p.TryTaking(item, changed);
}

void ProposeYoungStaff(Proposer& p, bool newInTheYear) {
  const SocialItems& s = p.Now().items;
  const SocialPoints& k = p.rules().social;
  // For the new-in-the-year case the counted staff are the new young staff; otherwise they are all
  // young staff.
  const std::int32_t counted = newInTheYear ? s.newYoungStaff : s.youngStaff;
  const std::int32_t n = YoungStaffToReachShare(
      counted, s.technicalStaff, newInTheYear ? k.newYoungSharePercent : k.youngSharePercent);
  if (n <= 0) return;
  SocialFigures changed = p.Now();
  SocialItems& c = changed.items;
  // Each added person is technical staff and young staff, and in the new-in-the-year case new
  // young staff too, so all the counts they belong to rise together.
  c.technicalStaff = SaturateInt32(std::int64_t{c.technicalStaff} + n);
  c.youngStaff = SaturateInt32(std::int64_t{c.youngStaff} + n);
  if (newInTheYear) c.newYoungStaff = SaturateInt32(std::int64_t{c.newYoungStaff} + n);
  ReiwaSocialProposal proposal;
  proposal.kind = newInTheYear ? ReiwaProposalKind::NewYoungStaff : ReiwaProposalKind::YoungStaff;
  proposal.subject =
      newInTheYear ? "新規若年技術職員の育成及び確保" : "若年技術職員の継続的な育成及び確保";
  proposal.countNow = counted;
  proposal.countAfter = newInTheYear ? c.newYoungStaff : c.youngStaff;
  p.Try(std::move(proposal), changed);
}

// ⑨: the certifications worth the fewest points above the company's own.
void ProposeWorkLifeBalance(Proposer& p) {
  const auto& points = p.rules().social.workLifeBalance;
  const auto index = static_cast<std::size_t>(p.Now().items.workLifeBalance);
  // An index outside the points table counts as 0 points now.
  const std::int32_t now = index < points.size() ? points[index] : 0;
  std::int32_t next = std::numeric_limits<std::int32_t>::max();
  // next is the smallest point value above the current one. If none is higher, next stays at the
  // maximum and nothing is proposed.
  for (std::int32_t v : points) {
    if (v > now) next = std::min(next, v);
  }
  if (next == std::numeric_limits<std::int32_t>::max()) return;
  ReiwaSocialProposal proposal;
  proposal.kind = ReiwaProposalKind::WorkLifeBalance;
  proposal.subject = "ワーク・ライフ・バランスに関する取組";
  SocialFigures changed = p.Now();
  // The table is walked backwards, so each certification worth next is prepended with "又は". The
  // lowest such index is the one tried. For example, indices 5 then 2 give action "name2又はname5"
  // and workLifeBalance 2. i also indexes kCertificationNames, so the table must not exceed its
  // nine entries.
  for (std::size_t i = points.size(); i-- > 0;) {
    if (points[i] != next) continue;
    // The first certification of that level is the one tried.
    changed.items.workLifeBalance = static_cast<WorkLifeBalance>(i);
    proposal.action = proposal.action.empty()
                          ? std::string(kCertificationNames[i])
                          : std::string(kCertificationNames[i]) + "又は" + proposal.action;
  }
  proposal.itemNow = now;
  proposal.itemAfter = next;
  p.Try(std::move(proposal), changed);
}

// ⑩: the measure taken one reach further.
void ProposeCcus(Proposer& p) {
  const auto& points = p.rules().social.ccus;
  const auto index = static_cast<std::size_t>(p.Now().items.ccus);
  const std::int32_t now = index < points.size() ? points[index] : 0;
  // The first reach worth more than now is tried, and the function returns, so ⑩ gets at most one
  // proposal.
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (points[i] <= now) continue;
    SocialFigures changed = p.Now();
    changed.items.ccus = static_cast<CcusMeasure>(i);
    ReiwaSocialProposal proposal;
    proposal.kind = ReiwaProposalKind::Ccus;
    proposal.subject = "就業履歴を蓄積するために必要な措置";
    proposal.action = std::string(kCcusReach[i]);
    proposal.itemNow = now;
    proposal.itemAfter = points[i];
    p.Try(std::move(proposal), changed);
    return;
  }
}

void ProposeDeclaration(Proposer& p) {
  // A rule set that gives the declaration no points is skipped, as is a company already scored for
  // it.
  if (p.rules().social.selfDeclaration == 0) return;
  if (CalcW1Items(p.rules(), p.Now().items).selfDeclaration > 0) return;
  SocialFigures changed = p.Now();
  SocialItems& c = changed.items;
  c.selfDeclaration = SelfDeclaration::AsPrime;
  // Declared on the base date; a record without one is taken to have one.
  c.baseDate = std::max(c.baseDate, 1);
  c.declarationDate = c.baseDate;
  p.TryTaking(kDeclaration, changed);
}

// W5: the audit one level above the company's.
void ProposeAudit(Proposer& p) {
  const SocialItems& s = p.Now().items;
  // With 会計監査人 already 有, the audit ladder is complete and nothing is proposed.
  if (s.accountingAuditor == kChoiceYes) return;
  if (s.accountingAdvisor == kChoiceYes) {
    ProposeChoice(p, kAccountingAuditor, &SocialItems::accountingAuditor);
  } else if (s.internalAudit == kChoiceYes) {
    ProposeChoice(p, kAccountingAdvisor, &SocialItems::accountingAdvisor);
  } else {
    ProposeChoice(p, kInternalAudit, &SocialItems::internalAudit);
  }
}

void ProposeMachine(Proposer& p) {
  SocialFigures changed = p.Now();
  // A negative machine count is taken as 0, and exactly one machine is added.
  const std::int32_t now = std::max(changed.items.machineCount, 0);
  changed.items.machineCount = SaturateInt32(std::int64_t{now} + 1);
  ReiwaSocialProposal proposal;
  proposal.kind = ReiwaProposalKind::Machines;
  proposal.part = WPart::W7;
  proposal.subject = "建設機械の保有台数";
  proposal.countNow = now;
  proposal.countAfter = changed.items.machineCount;
  p.Try(std::move(proposal), changed);
}

}  // namespace

std::string_view PartScoreName(WPart part) {
  switch (part) {
    case WPart::W1:
      return "担い手の育成及び確保の点数";
    case WPart::W3:
      return "防災活動状況の点数";
    case WPart::W5:
      return "経理状況の点数";
    case WPart::W7:
      return "建設機械の保有状況の点数";
    case WPart::W8:
      return "規格による登録の点数";
  }
  return {};
}

// Returns 0 when percent is 100 or more, where no added young staff can reach the share.
std::int32_t YoungStaffToReachShare(std::int32_t young, std::int32_t staff, std::int32_t percent) {
  if (percent >= 100) return 0;
  // (young + n) × 100 ≥ percent × (staff + n), n ≥ 1 (no share without staff)
  const std::int64_t missing = std::int64_t{percent} * staff - std::int64_t{young} * 100;
  // Each added person raises the left side by 100 and the right by percent, so the gap closes by
  // 100 − percent per person. For example, young 1, staff 20, percent 15: missing 200, per 85, n =
  // 284 / 85 = 3. That gives 400 ≥ 345; with 2 it would be 300 < 330.
  const std::int64_t per = 100 - percent;
  return SaturateInt32(
      std::max<std::int64_t>((std::max<std::int64_t>(missing, 0) + per - 1) / per, 1));
}

std::vector<ReiwaSocialProposal> ProposeReiwaSocialItems(const ScoreInputs& in,
                                                         const ScoreSheet& s) {
  // The call order is the page order. DrawReiwaSocialAdvice relies on the W7 and W8 proposals
  // coming after all the others.
  Proposer p(in, s);
  ProposeChoice(p, kMutualAid, &SocialItems::retirementMutualAid);
  ProposeChoice(p, kRetirementPlan, &SocialItems::retirementPlan);
  ProposeChoice(p, kExtraAccident, &SocialItems::extraAccidentInsurance);
  // Staff are proposed only while the current share earns no points.
  if (CalcW1Items(p.rules(), p.Now().items).youngStaffShare == 0) ProposeYoungStaff(p, false);
  if (CalcW1Items(p.rules(), p.Now().items).newYoungStaffShare == 0) ProposeYoungStaff(p, true);
  ProposeWorkLifeBalance(p);
  ProposeCcus(p);
  ProposeDeclaration(p);
  ProposeChoice(p, kDisasterAgreement, &SocialItems::disasterAgreement);
  ProposeAudit(p);
  ProposeMachine(p);
  ProposeFlag(p, kIso9001, &SocialItems::iso9001);
  ProposeFlag(p, kIso14001, &SocialItems::iso14001);
  // エコアクション２１ is proposed only while ＩＳＯ１４００１ is not held.
  if (!p.Now().items.iso14001) ProposeFlag(p, kEcoAction21, &SocialItems::ecoAction21);
  return p.Results();
}

}  // namespace ktr
