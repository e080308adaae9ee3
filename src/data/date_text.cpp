/*
 * Turns dates typed by a user into YYYYMMDD integers and back. ParseDateText first narrows
 * full-width digits and separators to ASCII and trims ASCII and ideographic blanks. It then tries
 * each entry of kEras by its name or letter, and with no era prefix it reads eight bare digits or
 * a four-digit year. Scanner consumes the text from the front, and MonthAndDay finishes both
 * paths, so the text must end right after the day. Unreadable shapes give Malformed, while
 * readable shapes that name no real day, or a day outside their era, give Impossible.
 */
#include "data/date_text.h"

#include <cstdio>
#include <optional>

namespace ktr {
namespace {

struct Era {
  std::string_view letter, lowerLetter, name;
  std::int32_t firstYear;  // the western year of its year 1
  // The western year is firstYear + era year − 1, so R8 gives 2019 + 8 − 1 = 2026.
  std::int32_t firstDay;   // YYYYMMDD of its first and last day
  std::int32_t lastDay;
};

// Once an era's prefix matches, any later failure returns at once instead of trying the next era.
constexpr Era kEras[] = {
    {"R", "r", "令和", 2019, 20190501, 99991231},
    {"H", "h", "平成", 1989, 19890108, 20190430},
};

// Full-width digits and separators (pasted text) become ASCII; the rest stays.
std::string Narrow(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size(); ++i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    // U+FF10 to U+FF19 are EF BC 90 to EF BC 99 in UTF-8; the bound check keeps all three bytes
    // inside the text.
    if (i + 2 < s.size() && b(i) == 0xEF && b(i + 1) == 0xBC) {
      const unsigned char c = b(i + 2);
      if (c >= 0x90 && c <= 0x99) {
        out += static_cast<char>('0' + (c - 0x90));
        // Together with the loop's ++i this skips the whole three-byte sequence.
        i += 2;
        continue;
      }
      if (c == 0x8F || c == 0x8E || c == 0x8D) {  // ／ ． －
        out += c == 0x8F ? '/' : c == 0x8E ? '.' : '-';
        i += 2;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

std::string_view Trim(std::string_view s) {
  // The length in bytes of the blank at `at`: 1 for a space or tab, 3 for the ideographic space,
  // and 0 otherwise.
  const auto blank = [](std::string_view t, std::size_t at) {
    if (t.substr(at, 1) == " " || t.substr(at, 1) == "\t") return std::size_t{1};
    return t.substr(at, 3) == "　" ? std::size_t{3} : std::size_t{0};
  };
  for (std::size_t n; !s.empty() && (n = blank(s, 0)) > 0;) s.remove_prefix(n);
  for (bool trimmed = true; trimmed && !s.empty();) {
    trimmed = false;
    if (s.back() == ' ' || s.back() == '\t') {
      s.remove_suffix(1);
      trimmed = true;
    } else if (s.size() >= 3 && s.substr(s.size() - 3) == "　") {
      s.remove_suffix(3);
      trimmed = true;
    }
  }
  return s;
}

class Scanner {
 public:
  explicit Scanner(std::string_view s) : s_(s) {}

  bool AtEnd() const { return s_.empty(); }
  bool Take(std::string_view token) {
    if (s_.substr(0, token.size()) != token) return false;
    s_.remove_prefix(token.size());
    return true;
  }
  // Up to maxDigits decimal digits; none gives nothing.
  std::optional<std::int32_t> Number(std::size_t maxDigits, std::size_t* digits = nullptr) {
    std::size_t n = 0;
    std::int32_t v = 0;
    // At most eight digits are read, so v stays below 10^8 and fits in int32.
    while (n < s_.size() && n < maxDigits && s_[n] >= '0' && s_[n] <= '9') {
      v = v * 10 + (s_[n] - '0');
      ++n;
    }
    if (n == 0) return std::nullopt;
    if (digits) *digits = n;
    s_.remove_prefix(n);
    return v;
  }
  bool TakeAny(std::initializer_list<std::string_view> tokens) {
    for (std::string_view t : tokens) {
      if (Take(t)) return true;
    }
    return false;
  }

 private:
  std::string_view s_;
};

struct Parts {
  std::int32_t year, month, day;
};

// "/", "." or "-" between the parts, or 年 and 月 (and 日 at the end).
bool Separator(Scanner& in, std::string_view kanji) { return in.TakeAny({"/", ".", "-", kanji}); }

// Month, separator, day and nothing after: the part after the year.
std::optional<Parts> MonthAndDay(Scanner& in, std::int32_t year) {
  const auto month = in.Number(2);
  // Any separator may follow the month, so "2026年7/1" reads as well as "2026/7/1".
  if (!month || !Separator(in, "月")) return std::nullopt;
  const auto day = in.Number(2);
  if (!day) return std::nullopt;
  // 日 is optional, and nothing may follow the day.
  in.Take("日");
  if (!in.AtEnd()) return std::nullopt;
  return Parts{year, *month, *day};
}

}  // namespace

bool IsValidDate(std::int32_t year, std::int32_t month, std::int32_t day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  constexpr std::int32_t kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Gregorian rule: 2000 is a leap year, 1900 is not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

Expected<std::int32_t, DateTextError> ParseDateText(std::string_view utf8) {
  const std::string narrow = Narrow(utf8);
  const std::string_view text = Trim(narrow);
  // A blank or empty text means no date, not an error.
  if (text.empty()) return 0;
  const auto malformed = MakeUnexpected(DateTextError::Malformed);
  const auto impossible = MakeUnexpected(DateTextError::Impossible);

  for (const Era& era : kEras) {
    Scanner in(text);
    if (!in.TakeAny({era.name, era.letter, era.lowerLetter})) continue;
    const std::optional<std::int32_t> eraYear =
        in.Take("元") ? std::optional<std::int32_t>(1) : in.Number(2);
    if (!eraYear) return malformed;
    if (!Separator(in, "年")) return malformed;
    // The year is derived before the era year is checked, so R0 reaches the check below and is
    // Impossible, not Malformed.
    const auto parts = MonthAndDay(in, era.firstYear + *eraYear - 1);
    if (!parts) return malformed;
    if (*eraYear < 1 || !IsValidDate(parts->year, parts->month, parts->day)) return impossible;
    const std::int32_t date = parts->year * 10000 + parts->month * 100 + parts->day;
    // H31/5/1 is 20190501, past Heisei's last day, so it is Impossible.
    if (date < era.firstDay || date > era.lastDay) return impossible;
    return date;
  }

  Scanner in(text);
  std::size_t digits = 0;
  const auto year = in.Number(8, &digits);
  if (!year) return malformed;
  std::optional<Parts> parts;
  // The digit count chooses the form: 20260701 splits into 2026, 7 and 1; 2026 followed by a
  // separator reads on as a year; a two-digit "26/7/1" is Malformed.
  if (digits == 8 && in.AtEnd()) {
    parts = Parts{*year / 10000, *year / 100 % 100, *year % 100};
  } else if (digits == 4 && Separator(in, "年")) {
    parts = MonthAndDay(in, *year);
  }
  if (!parts) return malformed;
  // Only four-digit years pass: 00010101 reads as year 1 and is Impossible.
  if (parts->year < 1000 || !IsValidDate(parts->year, parts->month, parts->day)) return impossible;
  return parts->year * 10000 + parts->month * 100 + parts->day;
}

std::string FormatDateText(std::int32_t d) {
  if (d == 0) return {};
  char text[40];
  // 40 bytes hold the three ints at their widest, so the text is never cut; the value itself is
  // not checked.
  std::snprintf(text, sizeof text, "%04d/%02d/%02d", d / 10000, d / 100 % 100, d % 100);
  return text;
}

}  // namespace ktr
