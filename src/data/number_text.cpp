/*
 * Formats amounts as comma-grouped text padded to an even length, and reads entry-box text back as
 * numbers. ReadLeadingNumber is the one parser behind all three readers. LeadingInt stops at a
 * comma, while ParseIntText and LeadingIntOutOfRange skip commas, and all of them saturate at the
 * 32-bit limits. CProStr leaves each result in its text member, and ToInt uses that member as
 * scratch, overwriting it.
 */
#include "data/number_text.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace ktr {
namespace {

std::string Without(std::string_view s, char drop) {
  std::string out;
  out.reserve(s.size());
  for (char c : s) {
    if (c != drop) out += c;
  }
  return out;
}

struct LeadingNumber {
  std::int64_t value = 0;  // saturated to the 32-bit range
  bool outOfRange = false;
};

// atol's reading of s; with ignoreCommas the text reads as if its commas had
// been removed first (what the entry boxes' grouping needs), without copying it.
LeadingNumber ReadLeadingNumber(std::string_view s, bool ignoreCommas) {
  std::size_t i = 0;
  // Called after each blank and each digit, so with ignoreCommas "1,234" reads as 1234; without
  // it, reading stops at the comma and gives 1.
  auto skipCommas = [&] {
    while (ignoreCommas && i < s.size() && s[i] == ',') ++i;
  };
  for (skipCommas(); i < s.size() && std::isspace(static_cast<unsigned char>(s[i])); skipCommas())
    ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    negative = s[i++] == '-';
    skipCommas();
  }
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int64_t kMinMagnitude = kMax + 1;
  // The negative side allows one more, so "-2147483648" reads exactly. magnitude never exceeds
  // limit before the multiply, so the 64-bit arithmetic cannot overflow.
  const std::int64_t limit = negative ? kMinMagnitude : kMax;
  std::int64_t magnitude = 0;
  LeadingNumber r;
  // E.g. "3000000000" passes 2147483647 at the tenth digit, so value becomes 2147483647 with
  // outOfRange set. Text with no digits gives 0 and is not out of range.
  for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; skipCommas()) {
    magnitude = magnitude * 10 + (s[i++] - '0');
    if (magnitude > limit) {
      magnitude = limit;
      r.outOfRange = true;
      break;
    }
  }
  r.value = negative ? -magnitude : magnitude;
  return r;
}

}  // namespace

// Commas go in from the right at len-3k of the unchanged length, each one left of the one before.
// E.g. "-1234567" has 7 digits and n=2, giving "-1234,567" and then "-1,234,567". The sign is not
// counted, so "-123" gets no comma.
std::string GroupDigits(std::int32_t value, int* commas) {
  std::string s = std::to_string(value);
  const std::size_t len = s.size();
  const std::size_t digits = value < 0 ? len - 1 : len;
  int n = digits > 9 ? 3 : digits > 6 ? 2 : digits > 3 ? 1 : 0;
  for (int k = 1; k <= n; ++k) {
    s.insert(len - 3 * static_cast<std::size_t>(k), ",");
  }
  if (commas) *commas = n;
  return s;
}

std::string GroupRealIntegerPart(std::string_view p, bool negative) {
  // p ends with the "."; d is its index.
  const std::size_t d = p.size() - 1;
  // Only one comma goes in, before the last three integer digits. The sign takes a place, hence 5
  // for negatives: "-1234." becomes "-1,234.", while "-123." stays as it is.
  if (d < (negative ? 5u : 4u)) return std::string(p);
  std::string out(p.substr(0, d - 3));
  out += ',';
  out += p.substr(d - 3);
  return out;
}

std::string FixedPoint(double value, int decimals) {
  if (decimals < 1 || decimals > 7) return {};
  char buffer[400];
  // Width 17 pads short numbers with blanks, which Without removes. The buffer holds even the
  // longest finite double at 7 decimals.
  std::snprintf(buffer, sizeof buffer, "%17.*f", decimals, value);
  return Without(buffer, ' ');
}

std::string EvenLength(std::string s) {
  if (s.size() % 2 != 0) s.insert(0, " ");
  return s;
}

void CProStr::FormatInt(std::int32_t value) { text = EvenLength(GroupDigits(value)); }

void CProStr::FormatReal(double value, int decimals) {
  std::string s = FixedPoint(value, decimals);
  const std::size_t d = s.find('.');
  if (s.empty() || d == std::string::npos) {  // out-of-range decimals, or inf/nan
    text = s.empty() ? s : EvenLength(s);
    return;
  }
  text = EvenLength(GroupRealIntegerPart(std::string_view(s).substr(0, d + 1), value < 0) +
                    s.substr(d + 1));
}

// Empty input returns 0 and leaves text as it was. Otherwise text ends as s without blanks or
// commas, e.g. " 1, 234" leaves "1234" in text and returns 1234.
std::int32_t CProStr::ToInt(std::string_view s) {
  if (s.empty()) return 0;
  RemoveSpaces(s);
  RemoveCommas(text);
  return LeadingInt(text);
}

void CProStr::RemoveSpaces(std::string_view s) { text = Without(s, ' '); }
void CProStr::RemoveCommas(std::string_view s) { text = Without(s, ','); }

std::string RemoveCommas(std::string_view s) { return Without(s, ','); }
std::string RemoveSpaces(std::string_view s) { return Without(s, ' '); }

std::int32_t LeadingInt(std::string_view s) {
  return static_cast<std::int32_t>(ReadLeadingNumber(s, false).value);
}

bool LeadingIntOutOfRange(std::string_view s) { return ReadLeadingNumber(s, true).outOfRange; }

// Runs on every field of every repaint: no copy of the text.
std::int32_t ParseIntText(std::string_view s) {
  return static_cast<std::int32_t>(ReadLeadingNumber(s, true).value);
}

double ParseRealText(std::string_view s) {
  if (s.empty()) return 0.0;
  char buffer[128];
  std::size_t n = 0;
  for (char c : s) {
    if (c == ',') continue;
    // Once 127 bytes are stored, the last place is needed for the terminator, so a longer text
    // falls back to a heap copy without commas.
    if (n + 1 == sizeof buffer) return std::atof(RemoveCommas(s).c_str());
    buffer[n++] = c;
  }
  buffer[n] = '\0';
  return std::atof(buffer);
}

}  // namespace ktr
