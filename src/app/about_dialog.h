// The about box: the product, its version and the systems it runs on.
#pragma once

#include <memory>

class QDialog;
class QWidget;

namespace ktr {

std::unique_ptr<QDialog> MakeAboutDialog(QWidget* parent);
void ShowAboutDialog(QWidget* parent);

}  // namespace ktr
