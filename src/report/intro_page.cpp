#include "report/intro_page.h"

namespace ktr {

// The picture and texts of the introduction are laid out relative to the
// window's size, which the window hands over with the introduction work;
// until then the page is its frame alone.
void DrawIntroPage(Dc&, PageState&) {}

}  // namespace ktr
