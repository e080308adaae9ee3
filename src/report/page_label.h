// The underlined sheet label printed at the top right of advice sheets.
#pragma once

#include <string_view>

#include "platform/dc.h"

namespace ktr {

// Draws "ページ " + label (CP932) at (x, −200) in the heavy gothic face at
// size 100 and underlines it. The label ignores the print position
// adjustment. size is accepted for the callers' sake and not used.
void PutPageLabel(Dc& dc, int x, int size, std::string_view label);

}  // namespace ktr
