/*
 * Converts between the core's strings and Qt's. CP932 reaches QString by way of UTF-8, and QString
 * returns to CP932 through its UTF-8 std::string.
 */
#include "platform/qt/qt_text.h"

#include <QFile>

namespace ktr {

QString Utf8ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString Cp932ToQString(std::string_view cp932) { return Utf8ToQString(Cp932ToUtf8Lossy(cp932)); }

Expected<std::string, Cp932Error> QStringToCp932(const QString& text) {
  return Utf8ToCp932(text.toStdString());
}

// Paths go through Qt's file name encoding rather than UTF-8, so the core gets the same bytes the
// system uses.
std::string PathFromQString(const QString& path) {
  const QByteArray bytes = QFile::encodeName(path);
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString PathToQString(std::string_view path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

}  // namespace ktr
