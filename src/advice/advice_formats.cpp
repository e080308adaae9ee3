#include "advice/advice_formats.h"

#include <cmath>
#include <cstdlib>

#include "data/number_text.h"
#include "platform/cp932.h"

namespace ktr {

std::string AmountText(std::int64_t value) {
  // Digits of the magnitude, taken unsigned so that the lowest value has one.
  std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  // The sign goes in first: inserting it afterwards trips GCC 12's bogus
  // -Wrestrict once this function is inlined.
  std::string grouped = value < 0 ? "-" : "";
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i != 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return EvenLength(grouped);
}

std::string DecimalText(double value, int decimals) {
  CProStr s;
  s.FormatReal(value, decimals);
  return s.text;
}

std::string PointsOrMore(PIncrease deltaP) {
  return AmountText(deltaP.WholePoints()) + Sjis("点以上");
}

const TableUnitForms& FormsOf(TableUnit unit) {
  return kTableUnitForms[static_cast<std::size_t>(unit)];
}

std::string AmountCell(std::int64_t value) {
  return AmountText(value) + Sjis(FormsOf(TableUnit::Amount).plain);
}
std::string RatioCell(double value) {
  return RatioText(value) + Sjis(FormsOf(TableUnit::Ratio).plain);
}
std::string ScoreCell(std::int64_t value) {
  return ScoreText(value) + Sjis(FormsOf(TableUnit::Score).plain);
}
std::string StaffCell(std::int64_t value) {
  return AmountText(value) + Sjis(FormsOf(TableUnit::Staff).plain);
}

std::string DeltaCell(std::int64_t after, std::int64_t current, TableUnit unit) {
  const std::int64_t difference = after - current;
  const TableUnitForms& forms = FormsOf(unit);
  const std::string number = unit == TableUnit::Ratio ? RatioText(static_cast<double>(difference))
                                                      : AmountText(difference);
  return number + Sjis(difference >= 0 ? forms.up : forms.down);
}

std::string RatioDeltaCell(double after, double current) {
  // Indicators carry three decimals; rounding the difference there keeps a
  // change of nothing from showing as "-0.000" with a falling arrow.
  double difference = std::round((after - current) * 1000.0) / 1000.0;
  if (difference == 0.0) difference = 0.0;
  const TableUnitForms& forms = FormsOf(TableUnit::Ratio);
  return RatioText(difference) + Sjis(difference >= 0 ? forms.up : forms.down);
}

std::string DeltaPCell(PIncrease deltaP) {
  return DeltaPText(deltaP) + Sjis(FormsOf(TableUnit::Score).up);
}

bool ContainsText(std::string_view cp932, std::string_view needle) {
  if (needle.empty()) return true;
  for (std::size_t i = 0; i < cp932.size(); i += Cp932CharLength(cp932, i)) {
    if (cp932.substr(i).starts_with(needle)) return true;
  }
  return false;
}

}  // namespace ktr
