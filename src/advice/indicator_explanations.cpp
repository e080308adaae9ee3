#include "advice/advice_frame.h"
#include "advice/advice_pages.h"
#include "platform/cp932.h"

namespace ktr {

void DrawIndicatorExplanations(Dc& dc, PageState& state) {
  PutSheetLabel(dc, state);
  DrawAdvicePageFrame(dc, state, Sjis("３－５．経営状況の各分析指標について"));
}

}  // namespace ktr
