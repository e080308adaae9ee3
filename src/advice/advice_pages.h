// The advice pages (page ids 11–27), one drawing per page family. Each
// draws the sheet state.sheet of its page and may set state.sheetCount.
#pragma once

#include <string_view>

#include "platform/dc.h"
#include "report/page_state.h"

namespace ktr {

void DrawSocialAdvice(Dc& dc, PageState& state);           // 11
void DrawReiwaSocialAdvice(Dc& dc, PageState& state);      // 11 under the Reiwa rule sets
void DrawProfitabilityAdvice(Dc& dc, PageState& state);    // 12
void DrawReceivablesAdvice(Dc& dc, PageState& state);      // 13
void DrawInterestAdvice(Dc& dc, PageState& state);         // 14
void DrawEquityAdvice(Dc& dc, PageState& state);           // 15
void DrawIndicatorExplanations(Dc& dc, PageState& state);  // 17

// Pages 18–27: the 4-k.1 / 4-k.2 page for the k-th advice work type. Prints
// the 4-k.2 sheet label, then draws DrawScaleAdvice or DrawStaffAdvice.
void DrawWorkTypeAdvicePage(Dc& dc, PageState& state);

// heading is "４－１" … "４－５" (CP932); workType the slot, or −1 when
// fewer work types are listed than the page's k.
void DrawScaleAdvice(Dc& dc, PageState& state, std::string_view heading, int workType);
void DrawStaffAdvice(Dc& dc, PageState& state, std::string_view heading, int workType);

}  // namespace ktr
