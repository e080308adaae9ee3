/*
 * Tries each proposable social item that is still 無, and is the next rung where audits are
 * concerned, on a copy of the items. W1, W3 and W5 are recalculated from the copy, W is rebuilt
 * from them, and an item is kept when DeltaP is positive. For the accountant advice, the count of
 * persons needed to close the W5 shortfall is a ceiling division by each kind's per-person weight.
 * One proposal is then scored per kind. SocialItemStem trims an item name to the stem that the
 * sentence uses.
 */
#include "advice/social_proposals.h"

#include <algorithm>
#include <limits>

#include "advice/advice_formats.h"
#include "advice/what_if.h"
#include "platform/cp932.h"
#include "scoring/staff_social_scores.h"

namespace ktr {
namespace {

// The social item fields hold 0 for 有 and 1 for 無, as these constants are compared.
constexpr std::int32_t kYes = 0;
constexpr std::int32_t kNo = 1;

// Clamps a 64-bit result into the int32 range, so huge shortfalls or counts stay representable.
std::int32_t Saturate(std::int64_t v) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// The partial score of an item's group, computed from the given items. W5 uses the company's
// current accountant and bookkeeper counts.
std::int32_t GroupScore(SocialGroup group, const SocialItems& social, const ScoreInputs& in,
                        const ScoreSheet& s) {
  switch (group) {
    case SocialGroup::Welfare:
      return CalcW1(*s.rules, social);
    case SocialGroup::Disaster:
      return CalcW3(*s.rules, social);
    case SocialGroup::Audit:
      return CalcW5(*s.rules, social, s.totals.twoYearAverage, in.accountantCount,
                    in.bookkeeperCount)
          .score;
  }
  return 0;
}

// The accountant points alone: W5 of the same counts with no audit at all.
std::int32_t AccountantPoints(const ScoreInputs& in, const ScoreSheet& s, std::int32_t accountants,
                              std::int32_t bookkeepers) {
  // All three audit items are set to 無, so the resulting W5 holds only the accountant points.
  SocialItems noAudit = in.social;
  noAudit.internalAudit = kNo;
  noAudit.accountingAdvisor = kNo;
  noAudit.accountingAuditor = kNo;
  return CalcW5(*s.rules, noAudit, s.totals.twoYearAverage, accountants, bookkeepers).score;
}

}  // namespace

// The group's enumerator value is the index, so kSocialGroupForms must keep the order Welfare,
// Disaster, Audit.
const SocialGroupForms& FormsOf(SocialGroup group) {
  return kSocialGroupForms[static_cast<std::size_t>(group)];
}

std::string_view SocialItemStem(std::string_view nameCp932, SocialGroup group) {
  const SocialGroupForms& forms = FormsOf(group);
  std::vector<std::size_t> starts;
  // Steps over CP932 character boundaries with Cp932CharLength, so a double-byte character is
  // never split.
  for (std::size_t i = 0; i < nameCp932.size(); i += Cp932CharLength(nameCp932, i)) {
    starts.push_back(i);
  }
  const auto count = static_cast<int>(starts.size());
  // Either keepChars, capped at the character count, or the count less dropChars, floored at 0.
  // For example, Audit keeps 4 of a 7-character name. Welfare, dropping 5, keeps 4 of a
  // 9-character name and nothing of a 4-character one.
  const int keep =
      forms.keepChars > 0 ? std::min(forms.keepChars, count) : std::max(count - forms.dropChars, 0);
  // When keep equals the count there is no starts[keep], so the whole name is returned.
  return nameCp932.substr(0,
                          keep < count ? starts[static_cast<std::size_t>(keep)] : nameCp932.size());
}

bool SocialItemExamined(std::size_t item, const SocialItems& social) {
  const SocialItemEntry& entry = kProposableItems[item];
  // An item already 有 is never proposed.
  if (social.*entry.field == kYes) return false;
  // The audit items form a ladder, and only the next rung is examined. With 自主監査 有 and the other
  // two 無, only 会計参与 passes.
  if (&SocialItems::internalAudit == entry.field) {
    return social.accountingAuditor != kYes && social.accountingAdvisor != kYes;
  }
  if (&SocialItems::accountingAdvisor == entry.field) {
    return social.accountingAuditor != kYes && social.internalAudit == kYes;
  }
  if (&SocialItems::accountingAuditor == entry.field) {
    return social.internalAudit == kYes && social.accountingAdvisor == kYes;
  }
  return true;
}

std::vector<SocialItemProposal> ProposeSocialItems(const ScoreInputs& in, const ScoreSheet& s) {
  std::vector<SocialItemProposal> proposals;
  for (std::size_t i = 0; i < kProposableItems.size(); ++i) {
    if (!SocialItemExamined(i, in.social)) continue;
    const SocialItemEntry& entry = kProposableItems[i];
    SocialItems changed = in.social;
    changed.*entry.field = kYes;
    const Rules& rules = *s.rules;
    // The parts come from the sheet, and only W1, W3 and W5 are overwritten from the changed
    // items. Every other part stays as the sheet has it.
    SocialScores parts = WParts(s, s.w5TwoYear);
    parts.w1 = CalcW1(rules, changed);
    parts.w3 = CalcW3(rules, changed);
    parts.w5 =
        CalcW5(rules, changed, s.totals.twoYearAverage, in.accountantCount, in.bookkeeperCount)
            .score;
    const std::int32_t w = CalcW(rules, parts);
    // Compared with the sheet's two-year W; the difference is formed in 64 bits.
    const PIncrease deltaP = DeltaP(rules, {.w = std::int64_t{w} - s.wTwoYear});
    if (deltaP <= PIncrease{}) continue;
    // groupNow is scored from the current items and groupAfter from the changed ones.
    proposals.push_back({i, GroupScore(entry.group, in.social, in, s),
                         GroupScore(entry.group, changed, in, s), s.wTwoYear, w, deltaP});
  }
  return proposals;
}

std::int32_t AccountantShortfall(const ScoreSheet& s) {
  // A missing next step or a negative value counts as no shortfall.
  return std::max<std::int32_t>(s.w5TwoYear.nextStep.value_or(0), 0);
}

std::vector<AccountantProposal> ProposeAccountants(const ScoreInputs& in, const ScoreSheet& s) {
  std::vector<AccountantProposal> proposals;
  const std::int64_t shortfall = AccountantShortfall(s);
  if (shortfall <= 0) return proposals;
  for (std::size_t k = 0; k < kAccountantKinds.size(); ++k) {
    const AccountantKindEntry& entry = kAccountantKinds[k];
    const bool accountant = entry.kind == AccountantKind::Accountant;
    AccountantProposal p;
    p.kind = k;
    const std::int64_t value = s.rules->social.*entry.value;
    // Ceiling division, so the extra persons always cover the shortfall. For example, a shortfall
    // of 7 with a weight of 3 gives (7 + 2) / 3 = 3 persons.
    p.extra = Saturate((shortfall + value - 1) / value);
    p.countNow = accountant ? in.accountantCount : in.bookkeeperCount;
    p.countAfter = Saturate(std::int64_t{p.countNow} + p.extra);
    // Only the kind being tried changes; the other count stays as the company has it.
    const std::int32_t accountants = accountant ? p.countAfter : in.accountantCount;
    const std::int32_t bookkeepers = accountant ? in.bookkeeperCount : p.countAfter;
    const TableScore w5 =
        CalcW5(*s.rules, in.social, s.totals.twoYearAverage, accountants, bookkeepers);
    p.wNow = s.wTwoYear;
    p.wAfter = CalcW(*s.rules, WParts(s, w5));
    p.deltaP = DeltaP(*s.rules, {.w = std::int64_t{p.wAfter} - p.wNow});
    // The accountant points are computed only for proposals that are kept.
    if (p.deltaP <= PIncrease{}) continue;
    p.pointsNow = AccountantPoints(in, s, in.accountantCount, in.bookkeeperCount);
    p.pointsAfter = AccountantPoints(in, s, accountants, bookkeepers);
    proposals.push_back(p);
  }
  return proposals;
}

}  // namespace ktr
