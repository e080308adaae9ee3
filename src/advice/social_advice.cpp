#include "advice/advice_frame.h"
#include "advice/advice_pages.h"
#include "platform/cp932.h"

namespace ktr {

// The social-item simulation decides whether the page takes a second sheet.
void DrawSocialAdvice(Dc& dc, PageState& state) {
  PutSheetLabel(dc, state);
  DrawAdvicePageFrame(dc, state, Sjis("２．社会性等に関するアドバイス"));
}

}  // namespace ktr
