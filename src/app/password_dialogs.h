// The four password dialogs, asked through PasswordPrompts.
#pragma once

#include <memory>

#include "app/password_lock.h"

class QDialog;
class QWidget;

namespace ktr {

// The dialog of one form, its boxes named passwordBox1 and passwordBox2.
std::unique_ptr<QDialog> MakePasswordDialog(PasswordPrompts::Form form, QWidget* parent);

class DialogPasswordPrompts : public PasswordPrompts {
 public:
  explicit DialogPasswordPrompts(QWidget* parent) : parent_(parent) {}
  std::optional<std::array<std::string, 2>> Ask(Form form) override;
  void Inform(const std::string& text) override;
  void Warn(const std::string& text) override;

 private:
  QWidget* parent_;
};

}  // namespace ktr
