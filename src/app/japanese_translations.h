// Qt's own dialogs and buttons (file dialogs, print dialog, page set-up, print
// preview, OK / キャンセル / はい / いいえ) in Japanese, whatever the user's
// locale: the program's own texts are Japanese only, and a window that mixes
// in English buttons confuses the office users it is made for.
#pragma once

class QCoreApplication;

namespace ktr {

// Loads Qt's Japanese translations (qtbase_ja.qm, from Debian's
// qt6-translations-l10n) into the application and makes Japanese the
// default locale. False when the translations are not installed; the
// dialogs then stay in Qt's English.
bool InstallJapaneseTranslations(QCoreApplication& app);

}  // namespace ktr
