// Number text: the grouped display form of amounts and the lenient parsing of
// what the entry boxes hold. Texts are CP932 bytes; digits, signs, commas and
// blanks are single bytes there as in ASCII.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ktr {

// Decimal digits of value with a "," every three digits (no padding).
// Returns the number of commas put in through `commas` when given.
std::string GroupDigits(std::int32_t value, int* commas = nullptr);

// The integer part of a fixed-point text with at most one separator, as the
// pages and FormatReal show it: "1234567.5" → "1234,567." (the "." included).
// `negative` is the sign of the value the text was made from.
std::string GroupRealIntegerPart(std::string_view integerPartWithPoint, bool negative);

// printf("%17.nf") of value with the blanks removed; empty for n outside 1…7.
std::string FixedPoint(double value, int decimals);

// Pads with one leading blank when the length is odd, so a half-width number
// fills whole character cells.
std::string EvenLength(std::string s);

class CProStr {
 public:
  virtual ~CProStr() = default;

  std::string text;

  void FormatInt(std::int32_t value);
  void FormatReal(double value, int decimals);
  std::int32_t ToInt(std::string_view s);
  void RemoveSpaces(std::string_view s);
  void RemoveCommas(std::string_view s);
};

std::string RemoveCommas(std::string_view s);
std::string RemoveSpaces(std::string_view s);

// The C library's atol, saturating at the 32-bit limits instead of wrapping:
// leading white space, an optional sign, then the leading digits; else 0.
std::int32_t LeadingInt(std::string_view s);

// Entry-box text → amount: empty gives 0, commas are ignored.
std::int32_t ParseIntText(std::string_view s);
// Entry-box text → real: empty gives 0.0, commas are ignored (atof rules).
double ParseRealText(std::string_view s);

// Whether LeadingInt would have to saturate: the text's leading number lies
// outside the signed 32-bit range. Entry dialogs refuse such amounts.
bool LeadingIntOutOfRange(std::string_view s);

}  // namespace ktr
