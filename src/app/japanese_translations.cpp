#include "app/japanese_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ktr {
namespace {

// Qt's Japanese translations lack the file dialog's type of a folder (and of
// a drive, a file, a shortcut): the column read "Folder" among Japanese texts.
class FileTypeTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char*, int) const override {
    if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
    static const struct {
      const char* source;
      const char* japanese;
    } kTexts[] = {{"Folder", "フォルダー"},
                  {"Drive", "ドライブ"},
                  {"File", "ファイル"},
                  {"Shortcut", "ショートカット"}};
    for (const auto& t : kTexts) {
      if (qstrcmp(sourceText, t.source) == 0) return QString::fromUtf8(t.japanese);
    }
    return {};
  }
};

}  // namespace

bool InstallJapaneseTranslations(QCoreApplication& app) {
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);
  QLocale::setDefault(japanese);
  auto* translator = new QTranslator(&app);
  if (!translator->load(japanese, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  if (!QCoreApplication::installTranslator(translator)) return false;
  return QCoreApplication::installTranslator(new FileTypeTexts(&app));
}

}  // namespace ktr
