// Dates as a user types them and as the record keeps them (YYYYMMDD, 0 for
// none). Typed: 2026/07/01, 2026-7-1, 2026.7.1 or 20260701, or in the
// Japanese era: R8/7/1, R8.7.1, H30.4.1, 令和8年7月1日, 令和元年5月1日.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/expected.h"

namespace ktr {

enum class DateTextError {
  Malformed,   // not a date in any of the forms above
  Impossible,  // a form we read, but no such day (2月30日, 令和0年, 平成32年 …)
};

// Reads a UTF-8 text; blanks around it are ignored and an empty text gives 0.
Expected<std::int32_t, DateTextError> ParseDateText(std::string_view utf8);

// "2026/07/01"; empty for 0.
std::string FormatDateText(std::int32_t yyyymmdd);

bool IsValidDate(std::int32_t year, std::int32_t month, std::int32_t day);

}  // namespace ktr
