// Comma- or tab-separated text as spreadsheets and accounting software write
// it: the encoding (UTF-8 with or without BOM, or CP932) and the separator are
// found from the text itself, cells come back as UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/expected.h"

namespace ktr {

struct CsvRow {
  int line = 0;  // 1-based line of the file the row starts on
  std::vector<std::string> cells;
};

struct CsvError {
  int line = 0;         // where the text stops being readable
  std::string message;  // Japanese
};

// Far more than any statement; a larger file is not one.
inline constexpr std::size_t kMaxCsvBytes = 4u << 20;

// Splits `bytes` into rows. A file with a tab anywhere is tab-separated, else
// comma-separated; cells may be quoted ("" for a quote inside) and span lines.
// Fails on bytes that are neither UTF-8 nor CP932.
Expected<std::vector<CsvRow>, CsvError> ReadCsvRows(std::string_view bytes);

// The whole file, or a message naming it.
Expected<std::string, std::string> ReadCsvFile(const std::string& path);

// A field to write, quoted when it holds a comma, quote or line break.
std::string CsvField(std::string_view text);

}  // namespace ktr
