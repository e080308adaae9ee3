/*
 * Builds the about box as a grid. The application icon, at 32 by 32, fills the first column across
 * the four text rows. The text lines sit beside it, and an OK button spans both columns beneath.
 */
#include "app/about_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/toolbar_icons.h"

namespace ktr {

std::unique_ptr<QDialog> MakeAboutDialog(QWidget* parent) {
  // Widgets and layout are created with the dialog as parent, so Qt deletes them with it; only the
  // dialog itself is returned owned.
  auto owned = std::make_unique<QDialog>(parent);
  QDialog& dialog = *owned;
  dialog.setObjectName(QStringLiteral("aboutDialog"));
  dialog.setWindowTitle(QStringLiteral("経営事項審査のﾊﾞｰｼﾞｮﾝ情報"));
  auto* layout = new QGridLayout(&dialog);
  auto* icon = new QLabel(&dialog);
  icon->setPixmap(ApplicationIcon().pixmap(32, 32));
  layout->addWidget(icon, 0, 0, 4, 1, Qt::AlignTop);
  const QStringList lines = {
      QStringLiteral("経営事項審査ー測点　(Linux, Qt %1)").arg(QLatin1String(QT_VERSION_STR)),
      QStringLiteral("Version 8.02"),
      QStringLiteral("企画・開発：測点 開発チーム"),
      QStringLiteral("経審の事前試算と改善のための助言をお届けします"),
  };
  for (int i = 0; i < lines.size(); ++i) {
    auto* label = new QLabel(lines[i], &dialog);
    label->setObjectName(QStringLiteral("aboutLine%1").arg(i + 1));
    layout->addWidget(label, i, 1);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  layout->addWidget(buttons, static_cast<int>(lines.size()), 0, 1, 2);
  return owned;
}

// Shown modally; the returned pointer destroys the dialog as soon as exec returns.
void ShowAboutDialog(QWidget* parent) { MakeAboutDialog(parent)->exec(); }

}  // namespace ktr
