// Text between the core's strings and Qt's: the program's UTF-8 texts and
// the record's CP932 bytes to QString for widgets and painting, and what a
// user typed back to CP932. Built on platform/cp932.h, which does the
// converting.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "platform/cp932.h"
#include "platform/expected.h"

namespace ktr {

QString Utf8ToQString(std::string_view utf8);

// Bytes that are not CP932 show as U+FFFD; never fails.
QString Cp932ToQString(std::string_view cp932);

// Fails on the first character CP932 cannot hold, naming it.
Expected<std::string, Cp932Error> QStringToCp932(const QString& text);

// File paths are bytes to the system and to the core; Qt's dialogs and
// widgets take and give them as QString, in the system's file name encoding.
std::string PathFromQString(const QString& path);
QString PathToQString(std::string_view path);

}  // namespace ktr
