// The toolbar's buttons and the application's icon, drawn here rather than
// loaded: small, crisp shapes on a 17 × 17 grid.
#pragma once

#include <QIcon>

namespace ktr {

inline constexpr int kToolbarIconSize = 17;

QIcon ToolbarIcon(int commandId);
QIcon ApplicationIcon();

}  // namespace ktr
