// The what-ifs of the social-item advice (page 2): each social item the
// company could still introduce, and more accountants, tried one at a time
// on a copy of the social items with the W operations. W is the one the
// two-year completed-work averages give.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "scoring/p_increase.h"
#include "scoring/score_inputs.h"
#include "scoring/score_sheet.h"

namespace ktr {

enum class SocialGroup { Welfare, Disaster, Audit };

struct SocialItemEntry {
  std::int32_t SocialItems::*field;
  std::string_view name;  // UTF-8, as the page names the item
  SocialGroup group;
};

// The items the page may propose, in the order it examines them. 営業停止
// and 指示処分 are never proposed.
inline constexpr std::array<SocialItemEntry, 9> kProposableItems{{
    {&SocialItems::employmentInsurance, "雇用保険加入の有無", SocialGroup::Welfare},
    {&SocialItems::healthPensionInsurance, "健康保険及び厚生年金保険加入の有無",
     SocialGroup::Welfare},
    {&SocialItems::retirementMutualAid, "建設業退職金共済組合加入の有無", SocialGroup::Welfare},
    {&SocialItems::retirementPlan, "退職一時金・企業年金制度導入の有無", SocialGroup::Welfare},
    {&SocialItems::extraAccidentInsurance, "法定外労働災害補償制度の有無", SocialGroup::Welfare},
    {&SocialItems::disasterAgreement, "防災協定締結の有無", SocialGroup::Disaster},
    {&SocialItems::internalAudit, "自主監査の有無", SocialGroup::Audit},
    {&SocialItems::accountingAdvisor, "会計参与の設置の有無", SocialGroup::Audit},
    {&SocialItems::accountingAuditor, "会計監査人の設置の有無", SocialGroup::Audit},
}};

struct SocialGroupForms {
  std::string_view scoreName;  // the partial score the group changes
  std::string_view particle;
  std::string_view verb;
  // The sentence's stem: the name less its last dropChars characters, or
  // its first keepChars characters.
  int dropChars;
  int keepChars;
};

inline constexpr std::array<SocialGroupForms, 3> kSocialGroupForms{{
    {"労働福祉状況の点数", "に", "加入", 5, 0},
    {"防災活動状況の点数", "に", "加入", 5, 0},
    {"経理状況の点数", "を", "設置", 0, 4},
}};

const SocialGroupForms& FormsOf(SocialGroup group);

// The stem of an item name (CP932) in the "もし…" sentence.
std::string_view SocialItemStem(std::string_view nameCp932, SocialGroup group);

struct SocialItemProposal {
  std::size_t item = 0;  // into kProposableItems
  std::int32_t groupNow = 0;
  std::int32_t groupAfter = 0;
  std::int32_t wNow = 0;
  std::int32_t wAfter = 0;
  PIncrease deltaP;
};

// Whether the page looks at item (into kProposableItems) at all: it must
// be 無, and the audit items form a ladder 自主監査 → 会計参与 → 会計監査人.
bool SocialItemExamined(std::size_t item, const SocialItems& social);

// The items whose introduction raises P, in page order.
std::vector<SocialItemProposal> ProposeSocialItems(const ScoreInputs& in, const ScoreSheet& s);

enum class AccountantKind { Accountant, Bookkeeper };

struct AccountantKindEntry {
  AccountantKind kind;
  std::string_view title;             // UTF-8: the lead's subject
  std::string_view rowName;           // UTF-8: the table's first row
  std::int32_t SocialPoints::*value;  // accountant value one person adds, in the rules
};

inline constexpr std::array<AccountantKindEntry, 2> kAccountantKinds{{
    {AccountantKind::Accountant, "公認会計士等", "公認会計士等の数",
     &SocialPoints::accountantWeight},
    {AccountantKind::Bookkeeper, "二級登録経理試験合格者", "二級登録経理試験合格者の数",
     &SocialPoints::bookkeeperWeight},
}};

struct AccountantProposal {
  std::size_t kind = 0;  // into kAccountantKinds
  std::int32_t countNow = 0;
  std::int32_t countAfter = 0;
  std::int32_t extra = 0;
  std::int32_t pointsNow = 0;  // the accountant part of W5, without audit points
  std::int32_t pointsAfter = 0;
  std::int32_t wNow = 0;
  std::int32_t wAfter = 0;
  PIncrease deltaP;
};

// The accountant value still missing for the next level; 0 when none is.
std::int32_t AccountantShortfall(const ScoreSheet& s);

// More accountants or bookkeepers for the shortfall, when it raises P.
std::vector<AccountantProposal> ProposeAccountants(const ScoreInputs& in, const ScoreSheet& s);

}  // namespace ktr
