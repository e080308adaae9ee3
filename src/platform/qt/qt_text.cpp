#include "platform/qt/qt_text.h"

namespace ktr {

QString Utf8ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QString Cp932ToQString(std::string_view cp932) { return Utf8ToQString(Cp932ToUtf8Lossy(cp932)); }

Expected<std::string, Cp932Error> QStringToCp932(const QString& text) {
  return Utf8ToCp932(text.toStdString());
}

}  // namespace ktr
