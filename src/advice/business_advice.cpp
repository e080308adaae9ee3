// The business-condition advice pages 3-1 to 3-4.
#include "advice/advice_frame.h"
#include "advice/advice_pages.h"
#include "platform/cp932.h"

namespace ktr {

void DrawProfitabilityAdvice(Dc& dc, PageState& state) {
  PutSheetLabel(dc, state);
  DrawAdvicePageFrame(dc, state, Sjis("３－１．経営状況に関するアドバイス"));
}

void DrawReceivablesAdvice(Dc& dc, PageState& state) {
  PutSheetLabel(dc, state);
  DrawAdvicePageFrame(dc, state, Sjis("３－２．経営状況に関するアドバイス"));
}

void DrawInterestAdvice(Dc& dc, PageState& state) {
  PutSheetLabel(dc, state);
  DrawAdvicePageFrame(dc, state, Sjis("３－３．経営状況に関するアドバイス"));
}

void DrawEquityAdvice(Dc& dc, PageState& state) {
  PutSheetLabel(dc, state);
  DrawAdvicePageFrame(dc, state, Sjis("３－４．自己資本に関するアドバイス"));
}

}  // namespace ktr
