// The four password dialogs, asked through PasswordPrompts.
#pragma once

#include "app/password_lock.h"

class QWidget;

namespace ktr {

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
