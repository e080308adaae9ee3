// The fixed texts of the business-condition pages 3-1 to 3-4 and the
// closing every one of them ends with.
#pragma once

#include <array>

#include "advice/business_what_if.h"
#include "platform/dc.h"
#include "report/page_state.h"

namespace ktr {

struct BusinessPageTexts {
  const char* title;
  const char* sectionHeading;
  const char* subject;      // of the appropriate and lowest messages
  const char* lowestItems;  // the items the lowest message asks to review
};

enum BusinessPage { kProfitabilityPage, kReceivablesPage, kInterestPage, kEquityPage };

inline constexpr std::array<BusinessPageTexts, 4> kBusinessPageTexts{{
    {"３－１．経営状況に関するアドバイス", "収益性・効率性について、ランクをもう少しあげるために",
     "売上高経常利益率", "売上高、営業利益、経常利益"},
    {"３－２．経営状況に関するアドバイス", "絶対的力量について、ランクをもう少しあげるために",
     "営業キャッシュフロー", "受取手形、完成工事未収入金"},
    {"３－３．経営状況に関するアドバイス", "支払利息について", "支払利息",
     "支払利息、受取利息配当金等、経常利益、利益剰余金"},
    {"３－４．自己資本に関するアドバイス", "自己資本について", "自己資本",
     "総資本、自己資本、負債等"},
}};

// The sheet label, the title over its double rule, and the cursor at the
// top of the text area.
void OpenBusinessPage(Dc& dc, PageState& state, BusinessPage page);
// The page's section heading, before its first block.
void PutBusinessSectionHeading(Dc& dc, PageState& state, BusinessPage page);
// The notes, the appropriate message or the lowest message.
void CloseBusinessPage(Dc& dc, PageState& state, BusinessPage page, AdviceClosing closing);

}  // namespace ktr
