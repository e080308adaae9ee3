// What the two forms of page ２ share: the W and P sentence, the W row of
// the tables, the accountant block, the closing remark and the flow of the
// blocks over the sheets.
#pragma once

#include <cstdint>
#include <vector>

#include "advice/comparison_table.h"
#include "advice/sheet_flow.h"
#include "advice/social_proposals.h"
#include "platform/dc.h"
#include "report/page_state.h"
#include "scoring/p_increase.h"

namespace ktr {

// "社会性評点Ｗは" W' "点になります（現在は" W "点 )。　　総合評点Ｐは" deltaP "点増えます！"
void PutWAndPSentence(Dc& dc, PageState& state, std::int32_t wAfter, std::int32_t wNow,
                      PIncrease deltaP);

// 社会性評点Ｗ with the difference and deltaUnitUtf8.
ComparisonRow WRow(std::int32_t wAfter, std::int32_t wNow, const char* deltaUnitUtf8);

// More 公認会計士等 or 二級登録経理試験合格者 for the next accountant level.
void PutAccountantAdvice(Dc& dc, PageState& state, const AccountantProposal& p);

// Two line pitches below the cursor: W is worth more effort than completed work.
void PutSocialClosingRemark(Dc& dc, PageState& state);

// The page from its proposal blocks: title and section heading, the blocks,
// then the closing remark, flowed over as many sheets as they need (2.1.,
// 2.2., …). At the W ceiling the appropriate message stands alone.
void DrawSocialAdviceSheets(Dc& dc, PageState& state, std::vector<AdviceBlock> blocks);

}  // namespace ktr
