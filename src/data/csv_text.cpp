/*
 * Decodes CSV bytes as UTF-8 (with or without a BOM) or else as CP932, then splits them into rows
 * of cells, each tagged with its starting line, and drops blank rows. A decoding failure reports
 * the line that holds the bad byte. ReadCsvFile reads a whole file in binary up to kMaxCsvBytes,
 * and CsvField quotes one value for output.
 */
#include "data/csv_text.h"

#include <algorithm>
#include <fstream>

#include "platform/cp932.h"

namespace ktr {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool IsUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto lead = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length, for example 0xE3 gives 3. Any other lead pattern,
    // or a stray continuation byte, gives 0 and fails.
    std::size_t length = lead < 0x80             ? 1
                         : (lead & 0xE0) == 0xC0 ? 2
                         : (lead & 0xF0) == 0xE0 ? 3
                         : (lead & 0xF8) == 0xF0 ? 4
                                                 : 0;
    // Lead bytes 0xC0 and 0xC1 are rejected, as is a sequence cut off by the end of the text.
    if (length == 0 || (length == 2 && lead < 0xC2) || i + length > s.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

int LineOfOffset(std::string_view s, std::size_t offset) {
  offset = std::min(offset, s.size());
  return 1 + static_cast<int>(std::count(s.begin(), s.begin() + static_cast<long>(offset), '\n'));
}

}  // namespace

Expected<std::vector<CsvRow>, CsvError> ReadCsvRows(std::string_view bytes) {
  std::string text;
  if (bytes.starts_with(kUtf8Bom)) {
    bytes.remove_prefix(kUtf8Bom.size());
    if (!IsUtf8(bytes)) return MakeUnexpected(CsvError{1, "UTF-8 として読めない文字があります"});
    text = bytes;
  } else if (IsUtf8(bytes)) {
    text = bytes;
  } else {
    // A CP932 text with Japanese in it is almost never valid UTF-8 as well.
    auto decoded = Cp932ToUtf8(bytes);
    if (!decoded) {
      return MakeUnexpected(
          CsvError{LineOfOffset(bytes, decoded.error().offset),
                   "UTF-8 としても CP932 (シフトJIS) としても読めない文字があります"});
    }
    text = std::move(*decoded);
  }

  // A single tab anywhere makes the whole text tab-separated; otherwise commas separate cells.
  const char separator = text.find('\t') != std::string::npos ? '\t' : ',';
  std::vector<CsvRow> rows;
  CsvRow row;
  std::string cell;
  bool quoted = false;
  bool rowHasContent = false;
  int line = 1;
  // row.line is the line on which the row starts; newlines inside quoted cells advance line
  // without starting a new row.
  row.line = line;
  auto endCell = [&] {
    row.cells.push_back(std::move(cell));
    cell.clear();
  };
  auto endRow = [&] {
    endCell();
    if (rowHasContent) rows.push_back(std::move(row));
    row = CsvRow{};
    row.line = line;
    rowHasContent = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Inside quotes, a doubled quote yields one literal quote, and a single quote closes the
      // quoting.
      if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
        cell += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        if (c == '\n') ++line;
        cell += c;
      }
    } else if (c == '"' && std::all_of(cell.begin(), cell.end(), [](char b) { return b == ' '; })) {
      cell.clear();
      quoted = true;
      rowHasContent = true;
    } else if (c == separator) {
      endCell();
      // A separator counts as content, so ",," starts a row; the erase_if below removes such a row
      // again.
      rowHasContent = true;
    } else if (c == '\r' || c == '\n') {
      // CRLF counts as one line break, and a lone CR also ends a row.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      ++line;
      endRow();
    } else {
      cell += c;
      // Spaces alone do not make a row count as content.
      if (c != ' ') rowHasContent = true;
    }
  }
  // Closes the last row when the text does not end in a newline. After a final newline the row has
  // no content and is not added.
  endRow();
  // A row of empty cells (",,,") carries nothing either.
  std::erase_if(rows, [](const CsvRow& r) {
    return std::all_of(r.cells.begin(), r.cells.end(), [](const std::string& c) {
      return c.find_first_not_of(' ') == std::string::npos;
    });
  });
  return rows;
}

Expected<std::string, std::string> ReadCsvFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return MakeUnexpected(path + ": ファイルを開けません");
  std::string bytes;
  char buffer[65536];
  // The loop also takes the final partial read at end of file. It stops as soon as the collected
  // bytes exceed kMaxCsvBytes.
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxCsvBytes) {
      return MakeUnexpected(path + ": 決算書のファイルとしては大きすぎます(4 MiB まで)");
    }
  }
  if (in.bad()) return MakeUnexpected(path + ": 読み込みに失敗しました");
  return bytes;
}

std::string CsvField(std::string_view text) {
  // Text without a comma, quote or newline is returned unchanged. Otherwise it is wrapped in
  // quotes with each quote doubled, so a"b becomes "a""b".
  if (text.find_first_of(",\"\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

}  // namespace ktr
