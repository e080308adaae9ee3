// The introduction page (page id 0): picture, title block, services list.
#pragma once

#include "platform/dc.h"
#include "report/page_state.h"

namespace ktr {

void DrawIntroPage(Dc& dc, PageState& state);

}  // namespace ktr
