// CPrintCharAdjustDlg (印字調整): shifts the page right (左) and down (上) in
// units of 0.1 mm, on paper and on screen.
#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

namespace ktr {

class Prompts;

class CPrintCharAdjustDlg : public QDialog {
  Q_OBJECT

 public:
  CPrintCharAdjustDlg(int adjustLeft, int adjustTop, Prompts* prompts, QWidget* parent = nullptr);

  int adjustLeft() const { return adjustLeft_; }
  int adjustTop() const { return adjustTop_; }

  // Whole numbers only, as the boxes take them; nothing for anything else.
  static std::optional<int> ParseAdjustment(const QString& text);

  void accept() override;

 private:
  QLineEdit* leftBox_;
  QLineEdit* topBox_;
  Prompts* prompts_;
  int adjustLeft_;
  int adjustTop_;
};

}  // namespace ktr
