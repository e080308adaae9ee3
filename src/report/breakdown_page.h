// The breakdown of the business-condition items (page id 9).
#pragma once

#include "platform/dc.h"
#include "report/page_state.h"

namespace ktr {

void DrawBreakdownPage(Dc& dc, PageState& state);

}  // namespace ktr
