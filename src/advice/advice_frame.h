// What every advice page draws first: its sheet label (on paper) and its
// title centred at the top over a double rule.
#pragma once

#include <string_view>

#include "platform/dc.h"
#include "report/page_state.h"

namespace ktr {

inline constexpr int kAdviceTitleRulePen = 15;

// The title (CP932) centred at the top over a double rule.
void DrawAdvicePageFrame(Dc& dc, const PageState& state, std::string_view title);

// "ページ " + the sheet's label at the top right, only when printing.
void PutSheetLabel(Dc& dc, const PageState& state);

}  // namespace ktr
