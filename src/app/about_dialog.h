// The about box: the product, its version and the systems it runs on.
#pragma once

class QWidget;

namespace ktr {

void ShowAboutDialog(QWidget* parent);

}  // namespace ktr
